/*
 * Changes the castle's balances and tells listeners about it. Every change goes through
 * Resource::SetBalance, which raises the event before it returns, so listeners act while a deposit
 * or withdrawal is still under way. Sums stop at the limits of the 64-bit range instead of
 * wrapping.
 */
#include "world/resources/resource_dictionary.h"

#include <algorithm>

#include "world/resources/resource_popup.h"

namespace tolvane {

void Resource::SetBalance(std::int64_t balance) {
    if (balance == balance_) return;
    // Taken before the overwrite; the event comes last, so that listeners that ask for Balance()
    // get the new value.
    const std::int64_t difference = SaturatingSubtract(balance, balance_);
    balance_ = balance;
    onBalanceChanged_.Invoke(type_, balance, difference);
}

void Resource::Deposit(std::int64_t amount, bool pausePopups) {
    if (amount <= 0) return;
    const Handle<ResourcePopupSpawner> popups = ResourcePopupSpawner::Instance();
    // The spawner hears the event inside SetBalance, so the flag need only be up for that call.
    if (popups) popups->Pause = pausePopups;
    SetBalance(SaturatingAdd(balance_, amount));
    if (popups) popups->Pause = false;
}

bool Resource::Withdraw(std::int64_t amount) {
    if (balance_ < amount) return false;
    SetBalance(SaturatingSubtract(balance_, amount));
    return true;
}

bool ResourceDictionary::CanAfford(ResourceType type, std::int64_t cost) const {
    return Holds(type) && (*this)[type].Balance() >= cost;
}

bool ResourceDictionary::CanAfford(const ResourceAmount& cost) const {
    return std::ranges::all_of(cost, [this](const auto& entry) { return CanAfford(entry.first, entry.second); });
}

// Both take their amount by value, because a listener may replace the caller's while the balances change.

bool ResourceDictionary::Withdraw(ResourceAmount cost) {
    // With 5 gold and no wood, a price of 3 gold and 1 wood fails here and leaves the gold at 5.
    if (!CanAfford(cost)) return false;
    for (const auto& [type, amount] : cost) (*this)[type].Withdraw(amount);
    return true;
}

void ResourceDictionary::Deposit(ResourceAmount resources, bool pausePopups) {
    for (const auto& [type, amount] : resources) {
        if (Holds(type)) (*this)[type].Deposit(amount, pausePopups);
    }
}

ResourceAmount ResourceDictionary::GetBalance() const {
    ResourceAmount balance;
    for (const Resource& resource : resources_) balance.Set(resource.Type(), resource.Balance());
    return balance;
}

}  // namespace tolvane
