#pragma once

#include <functional>
#include <string>

#include "core/foundation/optional.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

/// What a purchase button sells. It stands on the button's object or under it.
class PurchaseButtonData : public Component {
public:
    /// No value means that there is nothing to buy.
    std::function<Optional<ResourceAmount>()> getCostMethod;
    /// Pays, and grants the good.
    std::function<void()> purchaseMethod;
};

/// A button with a price, which follows the castle's wallet: it can be tapped only while the wallet can pay, and hides
/// when there is nothing to buy. Its owner calls UpdateButton after changing a field, and to bring it back.
class PurchaseButton : public Component {
public:
    Handle<Button> button;
    bool alwaysInteractableWhenVisible = false;
    bool hideWhenDisabled = true;
    /// The owner's own permission to buy.
    bool Interactable = true;
    /// Hides it whatever the cost.
    bool ForceDisabled = false;
    Event<> OnButtonClicked;

    bool doNotShowCost = false;
    /// Asks for the cost every frame.
    bool changingCost = false;
    bool useSeparateCostText = false;
    Handle<Text> separateCostText;
    bool linkSeparateCostTextActiveToPurchaseButton = false;

    /// The two labels are terms. The kit's PriceButton turns this on.
    bool textsAreTranslationTerms = false;
    Handle<Text> textComponent;
    /// The label while there is something to buy, and while there is nothing.
    std::string enabledText;
    std::string disabledText;
    std::string separator = "\n";
    std::string costSeparator = " ";
    bool maintainLabelFontSize = true;
    bool overrideLabelFontSize = false;
    float fontSize = 0;
    bool usePadding = true;
    bool alwaysUsePadding = false;
    bool useCostSign = false;
    bool useCostColors = true;

    Handle<SceneObject> descriptionContainer;
    Handle<Text> descriptionText;

    void SetCostMethod(std::function<Optional<ResourceAmount>()> costMethod);
    void SetPurchaseMethod(std::function<void()> purchaseMethod);
    PurchaseButtonData& GetPurchaseButtonData();

    void UpdateButton();
    const Optional<ResourceAmount>& Cost() const { return cost_; }
    void SetCost(Optional<ResourceAmount> cost) { cost_ = std::move(cost); }
    void ResetCost() { cost_ = {}; }

    /// The labels as they are shown.
    std::string EnabledText() const { return Shown(enabledText); }
    std::string DisabledText() const { return Shown(disabledText); }

    void SetDescriptionActive(bool enabled);
    void SetDescription(const std::string& description);

    bool ShouldBeDisabled();
    bool CanAfford() const;
    bool ShouldBeInteractable();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateCost();
    virtual void UpdateText();
    virtual std::string AppendCostText(const std::string& baseText) const;

private:
    std::string Shown(const std::string& label) const;
    std::string Sized(const std::string& label) const;
    void UpdateInteractable();
    void UpdateHidden();
    void OnButtonClick();
    void OnBalanceChanged();
    Routine ChangingCostRoutine();

    Optional<ResourceAmount> cost_;
    Handle<PurchaseButtonData> purchaseButtonData_;
    RoutineHandle changingCostRoutine_;
};

}  // namespace tolvane
