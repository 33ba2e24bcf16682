#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

namespace tolvane {

/// The one T of the process, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

/// A base for a component that nobody registers: it is searched for on first use, and again once it is gone.
template <class T>
class ComponentSingleton : public Component {
public:
    /// The first T on an active object; empty when there is none.
    static Handle<T> Instance() {
        if (!instance_) {
            const std::vector<T*> found = Runtime::Get().FindAll<T>();
            if (!found.empty()) instance_ = found.front();
        }
        return instance_;
    }
    /// Never searches.
    static bool Instantiated() { return instance_.Get() != nullptr; }

private:
    static inline Handle<T> instance_;
};

}  // namespace tolvane
