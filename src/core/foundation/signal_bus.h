#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "core/prelude.h"
#include "engine/enum_names.h"

namespace tolvane {

/// The signals of the system bus. Focus and pause carry a bool.
NAMED_ENUM(MainSignalType, RemoteServicesReady, RemoteConfigFetched, ApplicationIsQuiting, ApplicationFocus,
           ApplicationPause);

/// A value of any enumeration. Two are equal only when the enumeration is the same too.
struct SignalType {
    template <class T>
    requires std::is_enum_v<T> SignalType(T enumerator) : enumeration(typeid(T)), value(static_cast<int>(enumerator)) {}

    auto operator<=>(const SignalType&) const = default;

    std::type_index enumeration;
    int value;
};

/// One message on a bus: its type, a payload of any kind, and whether a receiver may consume it. Whoever fires it makes
/// it, and the bus hands it to the receivers in turn.
struct Signal {
    static Signal MakeSignalWithParameters(SignalType type, std::any payload, bool isConsumable) {
        return {type, std::move(payload), isConsumable};
    }

    SignalType typeOfSignal;
    std::any payload;
    /// Whether a receiver may keep it from those that come later.
    bool isConsumable = false;
};

/// A receiver must leave the bus before it is destroyed.
class ISignalReceiver {
public:
    /// True consumes the signal.
    virtual bool SignalReceived(SignalType signalType, const std::any& payload) = 0;

protected:
    ~ISignalReceiver() = default;
};

/// One subscription. A lower priority is called earlier.
struct SignalReceiverInfo {
    static SignalReceiverInfo CreateSignalReceiverInfo(int priority, ISignalReceiver& recv, SignalType typeOfSignal) {
        return {priority, &recv, typeOfSignal};
    }
    /// One for each value of the enumeration, ascending.
    template <NamedEnum T>
    static std::vector<SignalReceiverInfo> CreateSignalReceiverInfoForAllOfType(int priority, ISignalReceiver& recv) {
        std::vector<T> values = EnumValues<T>();
        std::sort(values.begin(), values.end());
        std::vector<SignalReceiverInfo> all;
        for (T value : values) all.push_back(CreateSignalReceiverInfo(priority, recv, value));
        return all;
    }

    bool operator==(const SignalReceiverInfo&) const = default;

    int priority;
    ISignalReceiver* receiver;
    SignalType signalType;
};

/// Gathers subscriptions, to be handed to a bus together.
struct SignalSubscriptionInfo {
    void AddSignalReceiverInfo(const SignalReceiverInfo& info) { subscriptions.push_back(info); }
    void AddSignalReceiverInfo(const std::vector<SignalReceiverInfo>& infos) {
        subscriptions.insert(subscriptions.end(), infos.begin(), infos.end());
    }

    std::vector<SignalReceiverInfo> subscriptions;
};

/// Keeps the subscriptions to each type of signal in order of priority. A subclass decides how signals are delivered.
class SignalBus {
public:
    virtual ~SignalBus() = default;

    void AddSignalReceiver(const std::vector<SignalReceiverInfo>& subscriptions);
    /// Removes its first subscription to each type.
    void RemoveSignalReceiver(const ISignalReceiver& receiver);
    virtual void FireSignal(const Signal& signalToFire) = 0;

    template <NamedEnum T>
    static std::string GetKeyFromEnum(int enumValue) {
        const T value = static_cast<T>(enumValue);
        return IsDefined(value) ? EnumName(value) : "Unkown";
    }

protected:
    struct Subscribers {
        std::vector<SignalReceiverInfo> list;
        /// Counts the changes to the list, so that a delivery can notice one.
        unsigned version = 0;
    };

    std::map<SignalType, Subscribers> allRegisteredDelegates_;
};

/// The bus through which Bootstrap, its owner, passes on the app's focus and pause changes.
class SystemSignalBus final : public SignalBus {
public:
    /// Throws std::logic_error when a receiver changes the subscriptions to the type that is being delivered.
    void FireSignal(const Signal& signalToFire) override;
};

}  // namespace tolvane
