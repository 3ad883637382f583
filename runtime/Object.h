#pragma once

#include <memory>

class TypeInfo;

/// The base of scene objects, components, assets, services and view models.
/// Made by `New` (runtime/TypeTable.h) and owned by `shared_ptr`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The run-time type, as given to `New`.
    const TypeInfo& GetType() const;

    /// Distinct for every object of the process.
    int InstanceId() const { return _instanceId; }

    /// A destroyed object may still be in memory, held by a coroutine of its own, but takes no further part:
    /// handles to it test false and its delegates are skipped.
    bool IsDestroyed() const { return _destroyed; }

protected:
    Object();

    /// Runs straight after construction. Unlike a constructor it may start coroutines and bind delegates.
    virtual void OnConstructed() {}

    void MarkDestroyed() { _destroyed = true; }

    /// An owning pointer to `self`, which is this object: `SharedFrom(this)`.
    template <class Self>
    static std::shared_ptr<Self> SharedFrom(Self* self) {
        return {self->shared_from_this(), self};
    }

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> New(Args&&... args);

    void Adopt(const TypeInfo& type);

    const TypeInfo* _type = nullptr;
    int _instanceId;
    bool _destroyed = false;
};
