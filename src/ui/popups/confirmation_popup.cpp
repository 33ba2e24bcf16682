/*
 * Asks a question and passes the answer to a callback. Spawn creates the popup under the HUD's
 * object and Init fills it in; OK, Close and the back button then all end in Finish, which
 * destroys the popup and answers. The back button is listened to from Init until OnDisable.
 */
#include "ui/popups/confirmation_popup.h"

#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/navigation/back_input.h"
#include "ui/text/text_hyperlink.h"

namespace tolvane {

ConfirmationPopup* ConfirmationPopup::Spawn(const std::string& text, Answer callback, float okLockedTime,
                                            bool hideCloseButton, const Caption& okTextOverride,
                                            const Caption& closeTextOverride) {
    auto* popup = PrefabManager::Instance()->SpawnPrefab<ConfirmationPopup>(PrefabID::ConfirmationPopup,
                                                                            &HUD::Instance()->GetObject());
    popup->Init(text, std::move(callback), okLockedTime, hideCloseButton, okTextOverride, closeTextOverride);
    return popup;
}

void ConfirmationPopup::OnCreate() {
    // Confirm is virtual, so a derived popup's override runs from this same listener.
    okButton->OnClick.AddListener(this, &ConfirmationPopup::Confirm);
    closeButton->OnClick.AddListener(this, &ConfirmationPopup::Close);
}

void ConfirmationPopup::OnDisable() {
    // During a quit or reload the back input is left alone.
    if (Globals::IsQuittingOrReloading) return;
    if (BackInput* back = BackInput::Instance()) back->RemoveListener(this, &ConfirmationPopup::Close);
}

void ConfirmationPopup::Init(const std::string& text, Answer callback, float okLockedTime, bool hideCloseButton,
                             const Caption& okTextOverride, const Caption& closeTextOverride) {
    // Without a close button the back button is not heard either, which leaves OK as the way to
    // answer.
    if (!hideCloseButton) BackInput::Instance()->AddListener(this, &ConfirmationPopup::Close);
    closeButton->SetActive(!hideCloseButton);
    TextExtensions::SetLocText(*textComponent, text);
    // An override that holds an empty string still counts as given and blanks the caption; the
    // translated default stands in just for an absent one.
    TextExtensions::SetLocText(*okText, okTextOverride ? *okTextOverride : Localization::Translate("Buttons/OK"));
    TextExtensions::SetLocText(*closeText,
                               closeTextOverride ? *closeTextOverride : Localization::Translate("Buttons/Close"));
    callback_ = std::move(callback);
    // Started even for 0 seconds, so OK passes through the locked state each time.
    StartRoutine(LockOk(okLockedTime));
}

Routine ConfirmationPopup::LockOk(float seconds) {
    okButton->SetInteractable(false);
    co_await Seconds(seconds);
    okButton->SetInteractable(true);
}

void ConfirmationPopup::Confirm() {
    Finish(true);
}

void ConfirmationPopup::Close() {
    Finish(false);
}

void ConfirmationPopup::Finish(bool confirmed) {
    // The popup lasts until the end of the frame, and must not answer a second press in it.
    GetObject().Destroy();
    // The callback is moved to a local before the call, so one that leads back into Finish finds
    // nothing left to run. It may be empty from the start, as it is for the input popup, and
    // calling an empty std::function would throw.
    if (const Answer callback = std::exchange(callback_, {})) callback(confirmed);
}

TextHyperlink& ConfirmationPopup::GetHyperlinksComponent() {
    TextHyperlink* links = textComponent->GetObject().Get<TextHyperlink>();
    return links ? *links : AddHyperlinksComponent();
}

TextHyperlink& ConfirmationPopup::AddHyperlinksComponent() {
    // Adds without looking for an existing one; GetHyperlinksComponent does that check first.
    return textComponent->GetObject().Add<TextHyperlink>();
}

}  // namespace tolvane
