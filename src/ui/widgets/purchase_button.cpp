/*
 * Keeps a button's price, label, interactivity and visibility in step with its cost method and the
 * castle's balance. UpdateButton is the centre: enabling, a click, a balance change and a changing
 * cost all lead to it. It first fetches the cost into cost_, and the other steps read it from
 * there. The cost and purchase methods live in a PurchaseButtonData, which is looked up or added
 * on first use.
 */
#include "ui/widgets/purchase_button.h"

#include "core/foundation/globals.h"
#include "core/helpers/string_extensions.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "ui/localization/localization.h"
#include "world/resources/resource_amount_ui.h"
#include "world/town/castle.h"

namespace tolvane {

// Takes the size from the text as designed, unless the owner has set fontSize and says so with
// overrideLabelFontSize.
void PurchaseButton::OnCreate() {
    if (maintainLabelFontSize && !overrideLabelFontSize && textComponent) fontSize = textComponent->FontSize();
}

void PurchaseButton::OnEnable() {
    button->OnClick.AddListener(this, &PurchaseButton::OnButtonClick);
    Castle::Instance()->Resources.ListenOnBalanceChanged(this, &PurchaseButton::OnBalanceChanged);
    UpdateButton();
    // The update may have hidden it again.
    if (!IsActiveInScene()) return;
    if (changingCost && !changingCostRoutine_) changingCostRoutine_ = StartRoutine(ChangingCostRoutine());
    if (linkSeparateCostTextActiveToPurchaseButton && separateCostText) separateCostText->SetActive(true);
}

// A hidden button no longer hears balance changes or polls its cost, so it cannot come back by
// itself; its owner has to call UpdateButton.
void PurchaseButton::OnDisable() {
    if (Globals::IsQuittingOrReloading) return;
    if (button) button->OnClick.RemoveListener(this, &PurchaseButton::OnButtonClick);
    // The castle may already be gone when the button is disabled.
    if (Castle* castle = Castle::Instance()) {
        castle->Resources.RemoveListenerOnBalanceChanged(this, &PurchaseButton::OnBalanceChanged);
    }
    changingCostRoutine_.Stop();
    if (linkSeparateCostTextActiveToPurchaseButton && separateCostText) separateCostText->SetActive(false);
}

// Looks on the object and below it, and adds the component if none is found, so the result is
// always valid. Since it may change the object, it is not const, and neither are the checks that
// use it.
PurchaseButtonData& PurchaseButton::GetPurchaseButtonData() {
    if (!purchaseButtonData_) purchaseButtonData_ = GetObject().GetInChildren<PurchaseButtonData>();
    if (!purchaseButtonData_) purchaseButtonData_ = GetObject().Add<PurchaseButtonData>();
    return *purchaseButtonData_;
}

void PurchaseButton::SetCostMethod(std::function<Optional<ResourceAmount>()> costMethod) {
    GetPurchaseButtonData().getCostMethod = std::move(costMethod);
}

void PurchaseButton::SetPurchaseMethod(std::function<void()> purchaseMethod) {
    GetPurchaseButtonData().purchaseMethod = std::move(purchaseMethod);
}

void PurchaseButton::SetDescriptionActive(bool enabled) {
    if (descriptionContainer) descriptionContainer->SetActive(enabled);
}

void PurchaseButton::SetDescription(const std::string& description) {
    if (descriptionText) TextExtensions::SetLocText(*descriptionText, description);
}

// Means there is nothing to buy: a cost method exists but gave no value. A button without a cost
// method is not disabled; it simply has no price.
bool PurchaseButton::ShouldBeDisabled() {
    return GetPurchaseButtonData().getCostMethod && !cost_;
}

// No cost counts as affordable, which is why ShouldBeInteractable also asks ShouldBeDisabled.
bool PurchaseButton::CanAfford() const {
    return !cost_ || Castle::Instance()->Resources.CanAfford(*cost_);
}

bool PurchaseButton::ShouldBeInteractable() {
    return alwaysInteractableWhenVisible || (Interactable && CanAfford() && !ShouldBeDisabled());
}

// The cost has to come first, because the text, interactivity and visibility are all derived from
// it.
void PurchaseButton::UpdateButton() {
    UpdateCost();
    UpdateText();
    UpdateInteractable();
    UpdateHidden();
}

void PurchaseButton::UpdateCost() {
    const auto& getCost = GetPurchaseButtonData().getCostMethod;
    // Overwrites any value given through SetCost, and clears it when there is no cost method.
    cost_ = getCost ? getCost() : std::nullopt;
}

void PurchaseButton::UpdateText() {
    if (textComponent) {
        std::string label;
        if (ShouldBeDisabled()) {
            label = Sized(DisabledText());
        } else {
            label = doNotShowCost || useSeparateCostText ? Sized(EnabledText()) : AppendCostText(EnabledText());
        }
        TextExtensions::SetLocText(*textComponent, std::move(label));
    }
    // With an empty base text AppendCostText returns the price alone, or an empty string when
    // there is no cost.
    if (useSeparateCostText && separateCostText) TextExtensions::SetLocText(*separateCostText, AppendCostText({}));
}

std::string PurchaseButton::AppendCostText(const std::string& baseText) const {
    if (!cost_) return baseText;
    const std::string costText = ResourceAmountUI::Format(*cost_, ResourceAmountType::Withdrawal, costSeparator,
                                                          useCostSign, useCostColors, usePadding, alwaysUsePadding);
    // With the default separator, a label "Build" gives "Build", a line break and then the price.
    // The size is applied to the label and not to the price.
    return baseText.empty() ? costText : Sized(baseText) + separator + costText;
}

// An empty label is not looked up as a term.
std::string PurchaseButton::Shown(const std::string& label) const {
    return textsAreTranslationTerms && !label.empty() ? Localization::Translate(label) : label;
}

std::string PurchaseButton::Sized(const std::string& label) const {
    return maintainLabelFontSize ? StringExtensions::ToSize(label, fontSize) : label;
}

void PurchaseButton::UpdateInteractable() {
    button->SetInteractable(ShouldBeInteractable());
}

// ForceDisabled hides the button whatever the other fields say. Too low a balance does not hide
// it; that only affects whether it can be tapped.
void PurchaseButton::UpdateHidden() {
    const bool visible = !ForceDisabled && !(hideWhenDisabled && ShouldBeDisabled());
    SetActive(visible);
    if (useSeparateCostText && separateCostText) separateCostText->SetActive(visible);
}

void PurchaseButton::OnButtonClick() {
    // A copy, since a purchase may give the button something else to sell.
    if (const std::function<void()> purchase = GetPurchaseButtonData().purchaseMethod) purchase();
    // Refreshes before the event is raised, so listeners see the button with its new cost. The
    // event is raised even when no purchase method is set.
    UpdateButton();
    OnButtonClicked.Invoke();
}

void PurchaseButton::OnBalanceChanged() {
    UpdateButton();
}

// Runs until OnDisable stops it, and OnEnable starts it again if changingCost is still set.
Routine PurchaseButton::ChangingCostRoutine() {
    for (;;) {
        co_await NextFrame();
        // Fetched anew after each wait, so a cost method replaced in the meantime is picked up.
        const auto& getCost = GetPurchaseButtonData().getCostMethod;
        // The cost is asked for each frame, but the button is rebuilt only when it differs from
        // the one shown, including a change to or from no value.
        if (getCost && getCost() != cost_) UpdateButton();
    }
}

}  // namespace tolvane
