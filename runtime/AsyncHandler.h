#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "runtime/Coroutine.h"
#include "runtime/EngineLog.h"

/// The return type of a coroutine that nobody awaits, such as a click handler. Its failure goes to the log.
struct AsyncHandler {
    class promise_type : public detail::PromiseBase {
    public:
        promise_type() : PromiseBase(std::make_shared<detail::TaskState>()) {}

        template <class Self, class... Args>
        promise_type(Self& self, Args&...) : promise_type() {
            KeepAlive(self);
        }

        AsyncHandler get_return_object() {
            State()->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return {};
        }

        void return_void() {}
        void unhandled_exception() { EngineLog::Exception(std::current_exception()); }
    };
};
