#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// A place in the table of living objects, and which of its successive tenants is meant.
struct ObjectID {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations_[slot] == generation; }
    bool operator==(const ObjectID&) const = default;

private:
    friend class Object;
    static const std::uint32_t* generations_;
};

/// The base of everything that a Handle can name, that listens to events or that owns tweens. A copy is an object of
/// its own: handles to the original do not follow it.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectID GetObjectID() const { return id_; }

private:
    friend class SceneObject;
    /// Empties every handle to this object ahead of its destructor.
    void Retire();

    ObjectID id_;
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that owns nothing and reads as empty once its target is gone. It converts to and from a plain pointer;
/// reaching through an empty one throws. T need only be declared, except where a handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), id_(target ? target->GetObjectID() : ObjectID{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) ThrowEmptyHandle();
        return target_;
    }

private:
    T* target_ = nullptr;
    ObjectID id_;
};

}  // namespace engine
