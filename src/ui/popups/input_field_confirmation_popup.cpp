/*
 * Adds a filtered input line to the confirmation popup. Typed and pasted text both go through
 * Enter, which applies the limit, the forced case and the accepted characters, and writes the
 * result back to the field. Confirm hands that text to the action and then closes through the
 * base.
 */
#include "ui/popups/input_field_confirmation_popup.h"

#include <algorithm>

#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/scene/services.h"
#include "engine/text/right_to_left.h"
#include "ui/hud/hud.h"

namespace tolvane {

namespace {

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}
bool IsLower(char32_t character) {
    return character >= 'a' && character <= 'z';
}
bool IsUpper(char32_t character) {
    return character >= 'A' && character <= 'Z';
}

}  // namespace

InputFieldConfirmationPopup* InputFieldConfirmationPopup::Spawn(
    const std::string& text, const std::string& placeholderText, InputContentType contentType,
    CharacterValidation characterValidation, InputCharacterValidation inputValidation, int characterLimit,
    InputAction confirmInputAction, bool hideCloseButton, float okLockedTime, const Caption& okTextOverride,
    const Caption& closeTextOverride) {
    auto* popup = PrefabManager::Instance()->SpawnPrefab<InputFieldConfirmationPopup>(
        PrefabID::InputFieldConfirmationPopup, &HUD::Instance()->GetObject());
    // Init takes okLockedTime before hideCloseButton, the reverse of Spawn. Since bool and float
    // convert into each other, swapped arguments would still compile.
    popup->Init(text, placeholderText, contentType, characterValidation, inputValidation, characterLimit,
                std::move(confirmInputAction), okLockedTime, hideCloseButton, okTextOverride, closeTextOverride);
    return popup;
}

void InputFieldConfirmationPopup::Init(const std::string& text, const std::string& placeholderText,
                                       InputContentType contentType, CharacterValidation characterValidation,
                                       InputCharacterValidation inputValidation, int characterLimit,
                                       InputAction confirmInputAction, float okLockedTime, bool hideCloseButton,
                                       const Caption& okTextOverride, const Caption& closeTextOverride) {
    // The base gets an empty callback, because the answer here is the text and goes through
    // confirmInputAction_.
    ConfirmationPopup::Init(text, {}, okLockedTime, hideCloseButton, okTextOverride, closeTextOverride);
    pasteButton->OnClick.AddListener(this, &InputFieldConfirmationPopup::Paste);
    inputValidation_ = inputValidation;
    contentType_ = contentType;
    characterValidation_ = characterValidation;
    inputField->characterLimit = characterLimit;
    // Attached after the rules and the limit are set, so that Enter does not run with the
    // defaults.
    inputField->OnValueChanged.AddListener(this, &InputFieldConfirmationPopup::Enter);
    if (inputField->placeholder) TextExtensions::SetLocText(*inputField->placeholder, placeholderText);
    confirmInputAction_ = std::move(confirmInputAction);
}

void InputFieldConfirmationPopup::Confirm() {
    // Taking the action out of the member keeps a second press in the same frame from sending the
    // line twice.
    if (const InputAction action = std::exchange(confirmInputAction_, {})) action(inputField->GetText());
    // Ends in Finish(false), which reports nothing here, as the base callback is empty.
    Close();
}

void InputFieldConfirmationPopup::Paste() {
    // The clipboard goes after the present text, wherever the cursor is. As Enter keeps characters
    // from the front, a full field stays as it is.
    Enter(inputField->GetText() + Service<Device>().ClipboardText());
}

char32_t InputFieldConfirmationPopup::ToUpperValidation(char32_t character) {
    // Works on a to z alone: 'b' is 98, and 98 - 97 + 65 gives 66, 'B'. Accented letters pass
    // unchanged.
    return IsLower(character) ? character - 'a' + 'A' : character;
}

char32_t InputFieldConfirmationPopup::ToLowerValidation(char32_t character) {
    return IsUpper(character) ? character - 'A' + 'a' : character;
}

bool InputFieldConfirmationPopup::Accepts(char32_t character) const {
    // The digit rule comes first and wins when the two settings differ: an Alphanumeric field with
    // Digit validation takes digits alone. A minus sign is refused even for IntegerNumber.
    if (contentType_ == InputContentType::IntegerNumber || characterValidation_ == CharacterValidation::Digit) {
        return IsDigit(character);
    }
    if (contentType_ == InputContentType::Alphanumeric || characterValidation_ == CharacterValidation::Alphanumeric) {
        return IsDigit(character) || IsLower(character) || IsUpper(character);
    }
    // Drops control characters below the space, such as tabs and line breaks from a paste.
    return character >= ' ';
}

void InputFieldConfirmationPopup::Enter(const std::string& text) {
    std::u32string accepted;
    for (char32_t character : ToCodePoints(text)) {
        // Counts accepted code points, not bytes, and refused ones use up no room. With a limit of
        // 4, ToUpper and Alphanumeric, "ab-c12" becomes "ABC1". A limit of 0 or less means none.
        if (inputField->characterLimit > 0 && std::ssize(accepted) >= inputField->characterLimit) break;
        if (inputValidation_ == InputCharacterValidation::ToUpper) character = ToUpperValidation(character);
        if (inputValidation_ == InputCharacterValidation::ToLower) character = ToLowerValidation(character);
        if (Accepts(character)) accepted += character;
    }
    // Written back just when it differs. Filtering a filtered text changes nothing, so a change
    // event raised by SetText would end here instead of looping.
    if (std::string shown = FromCodePoints(accepted); shown != inputField->GetText()) {
        inputField->SetText(std::move(shown));
    }
}

}  // namespace tolvane
