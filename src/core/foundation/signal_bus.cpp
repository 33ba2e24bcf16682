/*
 * Keeps a sorted list of subscriptions for each signal type and delivers a signal by walking the
 * list of its type. Adding and removing raise that list's version, which FireSignal compares after
 * each receiver to notice a change under its loop.
 */
#include "core/foundation/signal_bus.h"

#include <stdexcept>

namespace tolvane {

void SignalBus::AddSignalReceiver(const std::vector<SignalReceiverInfo>& subscriptions) {
    for (const SignalReceiverInfo& subscription : subscriptions) {
        auto& [list, version] = allRegisteredDelegates_[subscription.signalType];
        // Goes after those of equal priority, so they are called in the order they subscribed: a
        // new 5 in 1, 5, 8 lands just before the 8.
        list.insert(std::ranges::upper_bound(list, subscription.priority, {}, &SignalReceiverInfo::priority),
                    subscription);
        ++version;
    }
}

void SignalBus::RemoveSignalReceiver(const ISignalReceiver& receiver) {
    for (auto& [type, subscribers] : allRegisteredDelegates_) {
        const auto found = std::ranges::find(subscribers.list, &receiver, &SignalReceiverInfo::receiver);
        if (found == subscribers.list.end()) continue;
        subscribers.list.erase(found);
        ++subscribers.version;
    }
}

void SystemSignalBus::FireSignal(const Signal& signalToFire) {
    const auto found = allRegisteredDelegates_.find(signalToFire.typeOfSignal);
    if (found == allRegisteredDelegates_.end()) return;

    const Subscribers& subscribers = found->second;
    const unsigned version = subscribers.version;
    for (const SignalReceiverInfo& subscription : subscribers.list) {
        const bool consumed = subscription.receiver->SignalReceived(signalToFire.typeOfSignal, signalToFire.payload);
        // Must come before the loop advances, as an insertion or removal can invalidate its
        // iterators. Only this type's list counts; a receiver may change subscriptions to other
        // types, since map entries stay where they are.
        if (subscribers.version != version)
            throw std::logic_error("Subscriptions changed while a signal was delivered");
        if (consumed && signalToFire.isConsumable) return;
    }
}

}  // namespace tolvane
