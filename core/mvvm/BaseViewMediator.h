#pragma once

#include <string>
#include <utility>

#include "core/mvvm/MvvmException.h"
#include "runtime/EngineLog.h"
#include "runtime/Event.h"
#include "runtime/TypeTable.h"

namespace Halvor::MvvM::Mediator {

/// A hub on which screens and services meet without knowing each other, keyed by the values of an enumeration.
template <class TViewState>
class IViewMediator {
public:
    virtual ~IViewMediator() = default;

    virtual void Add(TViewState key, Delegate<> act) = 0;
    virtual void Rm(TViewState key, Delegate<> act) = 0;
    virtual void ExecByKey(TViewState key) = 0;
};

template <class TViewState>
class BaseViewMediator : public Object, public IViewMediator<TViewState> {
public:
    /// Serves every subclass that has no table of its own.
    template <class Self>
    static void Describe(TypeTable<Self>& type) {
        type.template Implements<IViewMediator<TViewState>>();
    }

    /// An empty action fails with `MvvmException`. One that is there already is logged and not added.
    void Add(TViewState key, Delegate<> act) override {
        if (!act) Fail("Mediator subscriber action is null.");
        Event<>& listeners = StateRegistry[key];
        if (listeners.Contains(act)) {
            EngineLog::Error("Attempt to add the same subscriber twice: [" + std::string(act.MethodName()) +
                             "]: hash: " + ToText(act.Hash()));
            return;
        }
        listeners.Add(std::move(act));
    }

    /// The key stays, even without listeners.
    void Rm(TViewState key, Delegate<> act) override {
        if (Event<>* listeners = StateRegistry.Find(key)) {
            listeners->Remove(act);
        } else {
            EngineLog::Error("Attempt to remove listener for not exist key: " + ToText(key) + ".");
        }
    }

    /// Runs the key's present listeners in order. An unknown key is logged; a failing listener, or a key that has
    /// lost its last one, fails with `MvvmException`.
    void ExecByKey(TViewState key) override {
        const Event<>* listeners = StateRegistry.Find(key);
        if (!listeners) {
            EngineLog::Error("Attempt to exec. state: " + ToText(key) + " without listener.");
        } else if (listeners->IsEmpty() || !TryRun(*listeners)) {
            Fail("Mediator invoke action is null.");
        }
    }

    virtual void Clear() { StateRegistry.Clear(); }

protected:
    Dictionary<TViewState, Event<>> StateRegistry;

private:
    static bool TryRun(const Event<>& listeners) {
        try {
            listeners();
            return true;
        } catch (...) {
            return false;
        }
    }

    [[noreturn]] static void Fail(const std::string& message) {
        throw Exception::MvvmException(Exception::MvvmMessageErrorCode::MediatorActionNull, message);
    }
};

}  // namespace Halvor::MvvM::Mediator
