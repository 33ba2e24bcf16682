#pragma once

#include <array>

#include "engine/scene/event.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

/// The type, its new balance, and by how much that changed.
using OnBalanceChanged = Event<ResourceType, std::int64_t, std::int64_t>;

/// The player's balance of one resource. The wallet owns it.
class Resource {
public:
    explicit Resource(ResourceType type) : type_(type) {}

    ResourceType Type() const { return type_; }
    std::int64_t Balance() const { return balance_; }
    void SetBalance(std::int64_t balance);
    /// Ignores amounts that are not positive. With pausePopups, no floating number announces the gain.
    void Deposit(std::int64_t amount, bool pausePopups);
    bool Withdraw(std::int64_t amount);

    /// The method takes all of the event's arguments or none.
    template <class Owner, class Call>
    void ListenOnBalanceChanged(Owner* owner, Call call) {
        onBalanceChanged_.AddListener(owner, std::move(call));
    }
    template <class Method>
    void RemoveListenerOnBalanceChanged(const Object* owner, Method method) {
        onBalanceChanged_.RemoveListener(owner, method);
    }

private:
    ResourceType type_;
    std::int64_t balance_ = 0;
    OnBalanceChanged onBalanceChanged_;
};

/// The wallet, owned by the castle: every price is paid from it and every gain goes into it. Balances change one at a
/// time, in the order of the amount's entries, each raising its own event.
class ResourceDictionary {
public:
    /// Throws std::out_of_range for a value that is no resource.
    Resource& operator[](ResourceType type) { return resources_.at(static_cast<std::size_t>(type)); }
    const Resource& operator[](ResourceType type) const { return resources_.at(static_cast<std::size_t>(type)); }

    bool CanAfford(ResourceType type, std::int64_t cost) const;
    bool CanAfford(const ResourceAmount& cost) const;
    /// Takes all of the cost or nothing.
    bool Withdraw(ResourceAmount cost);
    void Deposit(ResourceAmount resources, bool pausePopups);
    /// Adds silently: it is for restoring saved balances into an empty wallet.
    void SetBalance(const ResourceAmount& resources) { Deposit(resources, true); }
    /// Every balance, zeros included.
    ResourceAmount GetBalance() const;

    template <class Owner, class Call>
    void ListenOnBalanceChanged(Owner* owner, Call call) {
        for (Resource& resource : resources_) resource.ListenOnBalanceChanged(owner, call);
    }
    template <class Method>
    void RemoveListenerOnBalanceChanged(const Object* owner, Method method) {
        for (Resource& resource : resources_) resource.RemoveListenerOnBalanceChanged(owner, method);
    }

private:
    bool Holds(ResourceType type) const { return static_cast<std::size_t>(type) < resources_.size(); }

    std::array<Resource, 4> resources_{Resource(ResourceType::Gold), Resource(ResourceType::Wood),
                                       Resource(ResourceType::Stone), Resource(ResourceType::Fragment)};
};

}  // namespace tolvane
