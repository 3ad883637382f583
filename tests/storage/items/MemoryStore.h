/*
 * Serves items straight from the byte rows in Rows, which are kept under the number of their
 * storage key. Load() and MakeDefault() create an empty item from its TypeInfo and let Init() fill
 * it; the item is handed the store and its log, so what it fetches or reports comes back here.
 * Get(), GetDefault() and GetAll() each record one line, while GetGrid() and the calls that change
 * rows record none. Threads that use the store must have ended before TakeCalls() or TakeLog() is
 * called.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "storage/items/BaseStorageItem.h"

/// An item store that keeps row bytes in memory, and records the calls that it gets and what its items log.
class MemoryStore final : public Halvor::Storage::Interfaces::IStorageItemInstance {
public:
    using Item = Halvor::Storage::Items::BaseStorageItem;
    using ItemPtr = Halvor::Storage::Interfaces::Items::ItemPtr;
    using KeyPtr = Halvor::Storage::Items::StorageKeyPtr;
    using Grid = Halvor::Storage::Interfaces::Items::Grids::IGridStorageItem;
    using Lines = std::vector<std::string>;

    using IStorageItemInstance::Get;
    using IStorageItemInstance::GetGrid;

    static constexpr int32_t Version = 4;

    std::map<int64_t, std::vector<uint8_t>> Rows;

    /// Builds an item from texts and stores its row.
    template <class T>
    std::shared_ptr<T> Put(const KeyPtr& key, const Lines& texts) {
        auto item = New<T>();
        item->Init(key, texts, Version, *this, _log);
        Save(*item);
        return item;
    }

    // GetBytes() encodes the fields as they are now, so earlier SetObject() calls are included.
    void Save(Item& item) { Set({{item.SK()->Key(), item.GetBytes()}}, Version); }

    Lines TakeCalls() { return std::exchange(_calls, {}); }
    Lines TakeLog() { return std::exchange(_log->Entries, {}); }
    Halvor::Storage::Items::ItemLog Log() const { return _log; }

    std::string Language() const override { return "EN"; }

    std::shared_ptr<Grid> GetGrid(const TypeInfo& t, int32_t storageVersion, std::optional<int32_t>) override {
        // This first grid is created only to learn its key; the one returned is made anew from the
        // row, or with defaults if there is none.
        const KeyPtr key = t.Create().As<std::shared_ptr<Grid>>()->GridSK();
        const ItemPtr stored = Load(key, t, storageVersion);
        return std::dynamic_pointer_cast<Grid>(stored ? stored : MakeDefault(key, t, storageVersion));
    }

    ItemPtr Get(const KeyPtr& key, const TypeInfo& t, int32_t storageVersion,
                std::optional<int32_t> itemVersion) override {
        // An item version is added after a slash, as in v4/4; it has no part in the lookup.
        Record(
            fmt::format("Get {:x} v{}{}", key->Key(), storageVersion, itemVersion ? "/" + ToText(*itemVersion) : ""));
        return Load(key, t, storageVersion);
    }

    ItemPtr GetDefault(const KeyPtr& key, const TypeInfo& t, int32_t storageVersion) override {
        Record(fmt::format("GetDefault {:x}", key->Key()));
        return MakeDefault(key, t, storageVersion);
    }

    ItemMap GetAll(const Halvor::Storage::Items::StorageKeySet& keys, const TypeInfo& t,
                   int32_t storageVersion) override {
        std::string call = "GetAll " + t.Name;
        ItemMap items;
        for (const KeyPtr& key : keys) {
            call += fmt::format(" {:x}", key->Key());
            // A key without a usable row is missing from the result but still named in the
            // recorded call.
            if (ItemPtr item = Load(key, t, storageVersion)) items.emplace(key, std::move(item));
        }
        Record(call);
        return items;
    }

    void PreLoadGSI(std::span<const TypeInfo* const> gridTypes, int32_t storageVersion) override {
        for (const TypeInfo* type : gridTypes) GetGrid(*type, storageVersion, {})->PreLoad();
    }

    void Remove(std::span<const int64_t> keys) override {
        for (const int64_t key : keys) Rows.erase(key);
    }

    void Clear() override { Rows.clear(); }

    void Set(const std::map<int64_t, std::vector<uint8_t>>& updated, int32_t) override {
        for (const auto& [key, row] : updated) Rows[key] = row;
    }

private:
    // Keeps errors as they are and warnings with a prefix. The other levels are dropped, so an
    // empty log says nothing about them.
    struct Recorder final : Halvor::Logger::ILogWriter {
        using Args = Halvor::Logger::LogArguments;

        void LogDebug(std::string_view, Args) override {}
        void LogInfo(std::string_view, Args) override {}
        void LogWarning(std::string_view format, Args args) override {
            Entries.push_back("warning: " + Fill(format, args));
        }
        void LogError(std::string_view format, Args args) override { Entries.push_back(Fill(format, args)); }
        void LogFatal(std::string_view, Args) override {}

        static std::string Fill(std::string_view format, Args args) {
            fmt::dynamic_format_arg_store<fmt::format_context> texts;
            // The arguments' types are known only at run time, so each goes in as text; a number
            // format such as {:x} would throw on it.
            for (const AnyValue& arg : args) texts.push_back(arg.ToString());
            return fmt::vformat(format, texts);
        }

        Lines Entries;
    };

    // Null means that there is no row or that Init() turned it down. Each call builds a new item,
    // so two reads of one key never share an object.
    ItemPtr Load(const KeyPtr& key, const TypeInfo& t, int32_t version) {
        const auto row = Rows.find(key->Key());
        if (row == Rows.end()) return nullptr;
        ItemPtr item = t.Create().As<ItemPtr>();
        return item->Init(key, row->second, version, *this, _log) ? item : nullptr;
    }

    ItemPtr MakeDefault(const KeyPtr& key, const TypeInfo& t, int32_t version) {
        ItemPtr item = t.Create().As<ItemPtr>();
        item->Init(key, version, *this, _log);
        return item;
    }

    void Record(std::string call) {
        // Grids may call the store from several threads at once.
        const std::lock_guard lock(_lock);
        _calls.push_back(std::move(call));
    }

    std::mutex _lock;
    Lines _calls;
    std::shared_ptr<Recorder> _log = New<Recorder>();
};
