#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Which object listens, and with which method (all zero for a lambda).
struct ListenerKey {
    ObjectID owner;
    std::array<std::uintptr_t, 2> method{};

    template <class Method>
    static ListenerKey Of(const Object* owner, Method method) {
        ListenerKey key{owner->GetObjectID()};
        if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(&key.method, &method, sizeof method);
        return key;
    }
    bool operator==(const ListenerKey&) const = default;
};

/// A call that belongs to an object: one of its methods, or a lambda. It does nothing once the object is gone. The
/// method or lambda takes all of the arguments or none. Two are equal when they name the same object and method.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class Owner, class Call>
    Callback(Owner* owner, Call call) : key_(ListenerKey::Of(owner, call)) {
        call_ = [owner, call]([[maybe_unused]] Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Call>) {
                static_cast<void>(owner);
                if constexpr (std::is_invocable_v<Call&, Args&...>)
                    call(args...);
                else
                    call();
            } else if constexpr (std::is_invocable_v<Call, Owner*, Args&...>) {
                (owner->*call)(args...);
            } else {
                (owner->*call)();
            }
        };
    }

    const ListenerKey& Key() const { return key_; }
    explicit operator bool() const { return key_.owner.IsAlive(); }
    void operator()(Args... args) const {
        if (*this) call_(args...);
    }
    bool operator==(const Callback& other) const { return key_ == other.key_; }

private:
    ListenerKey key_;
    std::function<void(Args...)> call_;
};

/// An ordered list of listeners, called one after the other inside Invoke. A listener added twice stands twice, one
/// whose object is gone is skipped, and changes made while it is raised count from the next time. An exception from a
/// listener reaches whoever raised the event.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `AddListener(this, &View::Refresh)`, or a lambda that lives as long as the owner.
    template <class Owner, class Call>
    void AddListener(Owner* owner, Call call) {
        AddListener(Callback<Args...>(owner, std::move(call)));
    }
    void AddListener(Callback<Args...> listener) {
        List& list = Editable();
        std::erase_if(list, [](const Callback<Args...>& entry) { return !entry; });
        list.push_back(std::move(listener));
    }

    /// Removes the oldest entry of that object and method, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(const Object* owner, Method method) { Remove(ListenerKey::Of(owner, method)); }
    /// Removes every entry of that object, lambdas included.
    void RemoveListeners(const Object* owner) {
        std::erase_if(Editable(),
                      [id = owner->GetObjectID()](const Callback<Args...>& entry) { return entry.Key().owner == id; });
    }
    void RemoveAllListeners() { listeners_.reset(); }

    void Invoke(Args... args) const {
        // Holding the list keeps it whole even when a listener edits or destroys this event.
        if (const std::shared_ptr<List> list = listeners_) {
            for (const Callback<Args...>& listener : *list) listener(args...);
        }
    }

private:
    using List = std::vector<Callback<Args...>>;

    List& Editable() {
        if (!listeners_) {
            listeners_ = std::make_shared<List>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<List>(*listeners_);
        }
        return *listeners_;
    }
    void Remove(const ListenerKey& key) {
        List& list = Editable();
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Callback<Args...>& entry) { return entry.Key() == key; });
        if (found != list.end()) list.erase(found);
    }

    std::shared_ptr<List> listeners_;
};

extern template class Event<>;

}  // namespace engine
