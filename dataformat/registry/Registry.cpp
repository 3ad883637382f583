/*
 * Keeps one process-wide table of data types by type descriptor and fills it on demand. A lookup
 * makes sure that the built-ins are in, then takes the registered data type. Failing that, Resolve
 * goes by a rule and the handlers, while GetValue, which has no rule, goes by the getters on the
 * entry or the descriptor and then the handlers. Build ends in Register, so the next lookup finds
 * its result at once. One mutex guards the containers; the published pointers are read without it.
 */
#include "dataformat/registry/Registry.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>

#include "dataformat/InternalLog.h"
#include "runtime/Assembly.h"

namespace Halvor::ByteParser::BaseLibrary {
namespace {

using DataTypes::BaseDataType;
using detail::Entry;
using detail::EntryOf;
using Logger::LogLevel;

/// The lock is never held while a data type is built or a handler runs, since both come back for inner types.
struct State {
    std::mutex Lock;
    // Keyed by the descriptor's address. Rehashing leaves the nodes of an unordered_map in place,
    // so a reference from EntryOf stays good after the lock is released.
    std::unordered_map<const TypeInfo*, Entry> Entries;
    std::vector<std::unique_ptr<BaseDataType>> Owned;
    std::vector<TryCreateTypeHandler> Handlers;
    std::map<std::string, const TypeInfo*, std::less<>> OldTypeNames;
};

// Never destroyed, so that a save at exit still finds its data types.
State& Shared() {
    static auto* const state = new State;
    return *state;
}

const BaseDataType& Register(std::unique_ptr<BaseDataType> dataType) {
    // Before the lock is taken, since EntryOf takes the same mutex, which is not recursive.
    Entry& entry = EntryOf(dataType->GetSourceType());
    const std::lock_guard lock(Shared().Lock);
    // Owned before it is published, so a failing emplace_back leaves Registered as it was. Growth
    // of the vector moves the pointers, not the data types, so `kept` stays valid.
    const BaseDataType& kept = *Shared().Owned.emplace_back(std::move(dataType));
    entry.Registered = &kept;
    return kept;
}

void RegisterBuiltIn(std::unique_ptr<BaseDataType> dataType) {
    const BaseDataType& builtIn = Register(std::move(dataType));
    // Register sets only Registered, so this second pointer survives a later Add. It is not
    // atomic: it is written within Start, which BuiltInOf passes before reading it.
    EntryOf(builtIn.GetSourceType()).BuiltIn = &builtIn;
    Assembly::Named("Halvor.ByteParser").Add(builtIn.GetSourceType());  // For typed values.
}

/// The built-ins find their elements' data types already registered, and so do not come back here.
void Start() {
    // A local static is initialised once, and other threads wait for it. Entering Start again on
    // the same thread meanwhile would be undefined behaviour, so CreateBuiltIns must not cause a
    // lookup.
    [[maybe_unused]] static const bool started = (detail::CreateBuiltIns(&RegisterBuiltIn), true);
}

[[noreturn]] void ThrowNotDefined(const TypeInfo& type) {
    throw InvalidOperationError("Type=" + type.Name +
                                " is not defined. You should add it in BaseLibrary or derived class.");
}

/// Gives what `step` gives. Its failure is logged and wrapped, in a message that takes `names` and then its text.
template <class Step, class... Names>
decltype(auto) Explained(const Step& step, std::string_view format, const Names&... names) {
    try {
        return step();
    } catch (const std::exception& failure) {
        const std::string text = failure.what();
        InternalLog::Log().ByLevel(LogLevel::Error, format, names..., text);
        throw InvalidOperationError(fmt::format(fmt::runtime(format), names..., text), std::current_exception());
    }
}

const BaseDataType* AskHandlers(const TypeInfo& type) {
    std::unique_lock lock(Shared().Lock);
    // A copy, so a handler may subscribe or unsubscribe while the list is walked; the change
    // counts from the next lookup on.
    const std::vector<TryCreateTypeHandler> handlers = Shared().Handlers;
    lock.unlock();

    for (const TryCreateTypeHandler handler : handlers) {
        const BaseDataType* dataType =
            Explained([&] { return handler(type); },
                      "TryCreateHandler - cannot instantiate dataType for type '{0}'.\r\nException - {1}", type.Name);
        if (!dataType) continue;
        // Resolve promises a BaseDataTypeOf the type asked for, so a wrong answer ends the lookup
        // and the remaining handlers are not asked.
        if (dataType->GetSourceType() != type) {
            InternalLog::Log().ByLevel(LogLevel::Warn, "BaseDataType({0}) doesn't match type({1}).\r\n",
                                       dataType->GetSourceType().FullName, type.FullName);
            throw InvalidCastError(dataType->Name() + " is no data type for " + type.FullName + ".");
        }
        return dataType;
    }
    return nullptr;
}

/// Notes that this thread is building the data type of a type, and refuses to begin it a second time within that.
class UnderConstruction {
public:
    // The objects lie on this thread's stack, linked from inner to outer. If building A needs B
    // and B needs A, the walk from the second A passes B, meets the first A and throws instead of
    // recursing without end.
    explicit UnderConstruction(const TypeInfo& type) : _type(type), _outer(_innermost) {
        for (const UnderConstruction* other = _outer; other; other = other->_outer) {
            if (other->_type == type) throw InvalidOperationError("Type=" + type.Name + " contains itself.");
        }
        // Only after the check: when the constructor throws, the destructor does not run to undo
        // this.
        _innermost = this;
    }
    ~UnderConstruction() { _innermost = _outer; }

    UnderConstruction(const UnderConstruction&) = delete;
    UnderConstruction& operator=(const UnderConstruction&) = delete;

private:
    static inline thread_local const UnderConstruction* _innermost = nullptr;

    const TypeInfo& _type;
    const UnderConstruction* _outer;
};

}  // namespace

Entry& detail::EntryOf(const TypeInfo& type) {
    const std::lock_guard lock(Shared().Lock);
    return Shared().Entries[&type];
}

const BaseDataType& detail::Build(const TypeInfo& type, const Rule& rule) {
    Start();
    // Needs a name to live until the end of the function, and so to cover the inner lookups that
    // Create may cause.
    const UnderConstruction building(type);
    const std::string className = DataTypes::detail::ClassName(*rule.DataTypeClass);
    const auto create = [&] {
        return Explained(rule.Create,
                         "TryCreateInstance - cannot instantiate of type {0} for type '{1}'.\r\nException - {2}",
                         className, type.Name);
    };
    // A tuple's failure is wrapped once, by `create`. For other types the outer Explained wraps
    // that message again, so one failure is logged twice and its text is nested.
    std::unique_ptr<BaseDataType> dataType =
        rule.IsTuple
            ? create()
            : Explained(create, "TryCreateInstance - cannot instantiate {0} for type '{1}'.\r\nException - {2}",
                        className, type.Name);
    InternalLog::Log().ByLevel(LogLevel::Debug,
                               "TryCreateInstance - created instantiate of type {0} for type '{1}'.\r\n",
                               dataType->Name(), type.Name);
    return Register(std::move(dataType));
}

const BaseDataType& detail::Resolve(const TypeInfo& type, const Rule& rule) {
    Start();
    // Goes first, so that a data type from Add wins over the rule.
    if (const BaseDataType* registered = EntryOf(type).Registered) return *registered;

    // Handlers come after every rule but the one for a value of any type.
    const BaseDataType* handled = !rule.Create || type.Kind == TypeKind::Any ? AskHandlers(type) : nullptr;
    if (handled) return *handled;
    if (!rule.Create) ThrowNotDefined(type);
    return Build(type, rule);
}

const BaseDataType& detail::BuiltInOf(const TypeInfo& type) {
    Start();
    const BaseDataType* builtIn = EntryOf(type).BuiltIn;
    if (!builtIn) ThrowNotDefined(type);
    return *builtIn;
}

const BaseDataType& GetValue(const TypeInfo& type) {
    Start();
    const Entry& entry = EntryOf(type);
    if (const BaseDataType* registered = entry.Registered) return *registered;
    if (const detail::Getter declared = entry.Declared) return declared();
    if (const auto* record = type.Attributes.Find<detail::RecordDataTypeGetter>()) return record->Get();
    if (const BaseDataType* handled = AskHandlers(type)) return *handled;
    ThrowNotDefined(type);
}

void Add(std::unique_ptr<BaseDataType> baseDataType) {
    if (!baseDataType) throw ArgumentNullError("baseDataType");
    // The built-ins must be in first: were Start to run later, its Register calls could replace
    // what is added here.
    Start();
    Register(std::move(baseDataType));
}

void Add(std::vector<std::unique_ptr<BaseDataType>> baseDataTypes) {
    // One at a time: if the second of three is null, the first stays registered and the third is
    // not reached.
    for (std::unique_ptr<BaseDataType>& dataType : baseDataTypes) Add(std::move(dataType));
}

void SubscribeOnTryCreateHandler(TryCreateTypeHandler handler) {
    if (!handler) throw ArgumentNullError("handler");
    const std::lock_guard lock(Shared().Lock);
    Shared().Handlers.push_back(handler);
}

void UnSubscribeOnTryCreateHandler(TryCreateTypeHandler handler) {
    const std::lock_guard lock(Shared().Lock);
    std::vector<TryCreateTypeHandler>& handlers = Shared().Handlers;
    // Removes the first match only, so a handler subscribed twice stays in the list once. An
    // unknown one is ignored.
    if (const auto found = std::ranges::find(handlers, handler); found != handlers.end()) handlers.erase(found);
}

void RegisterTypeName(std::string oldTypeFullNameWithAssemblyName, const TypeInfo& newType) {
    const std::lock_guard lock(Shared().Lock);
    // A name given twice keeps the later type. The descriptor is held by address and must outlive
    // the table.
    Shared().OldTypeNames[std::move(oldTypeFullNameWithAssemblyName)] = &newType;
}

const TypeInfo* TryGetRegisteredType(std::string_view oldTypeFullNameWithAssemblyName) {
    const std::lock_guard lock(Shared().Lock);
    const auto found = Shared().OldTypeNames.find(oldTypeFullNameWithAssemblyName);
    return found == Shared().OldTypeNames.end() ? nullptr : found->second;
}

}  // namespace Halvor::ByteParser::BaseLibrary
