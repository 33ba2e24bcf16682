#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// The singleton registry: one slot for each type, independent of the slots of its base classes.
template <class T>
class StaticReference {
public:
    static Handle<T> Instance() { return instance_; }
    static void Register(T* newInstance) { instance_ = newInstance; }
    /// Empties the slot, whichever object holds it.
    static void Unregister() { instance_ = nullptr; }

private:
    static inline Handle<T> instance_;
};

/// What the scene's registration pass calls on each singleton, whatever its type. The component itself implements it;
/// the main scene finds them all once it is built, and hands them to SetupStaticReferencesOnStart.
class IStaticReference {
public:
    /// Makes the object its own type's instance.
    virtual void RegisterStatic() = 0;

protected:
    ~IStaticReference() = default;
};

/// Makes a component of the main scene a singleton: `class HUD : public Component, public SceneSingleton<HUD>`. The
/// scene registers it, active or not, before anything wakes, and its end empties the slot.
template <class T>
class SceneSingleton : public IStaticReference {
public:
    static Handle<T> Instance() { return StaticReference<T>::Instance(); }
    void RegisterStatic() override { StaticReference<T>::Register(static_cast<T*>(this)); }

protected:
    ~SceneSingleton() { StaticReference<T>::Unregister(); }
};

/// Registers the scene's singletons. It stands first in the scene, so that every other component finds them.
class SetupStaticReferencesOnStart : public Component {
public:
    std::vector<IStaticReference*> staticReferences;

protected:
    void OnCreate() override {
        for (IStaticReference* reference : staticReferences) reference->RegisterStatic();
    }
};

}  // namespace tolvane
