#pragma once

#include <typeinfo>

#include "engine/scene/process_wide.h"

// What the game needs from outside (Clock, Files, Preferences, SaveStore, AudioMixer, Device and so on) is handed in
// by whoever starts it: the real things by main, simulated ones by the driver and the tests.
namespace engine {

template <class T>
inline ProcessWide<T*> providedService;

[[noreturn]] void ThrowMissingService(const std::type_info& type);

/// Offers the service under the interface T. The caller keeps it alive until the Runtime has ended.
template <class T>
void Provide(std::type_identity_t<T>& service) {
    providedService<T> = &service;
}

/// Throws when nothing was provided.
template <class T>
T& Service() {
    if (*providedService<T> == nullptr) ThrowMissingService(typeid(T));
    return **providedService<T>;
}

}  // namespace engine
