#pragma once

#include <functional>
#include <memory>

#include "runtime/Errors.h"
#include "runtime/FileSystem.h"

/// The real file system, except that chosen operations fail. A failing write gets half way.
class FaultyFileSystem final : public IFileSystem {
public:
    /// Is asked before each operation, with its number counted from 1.
    std::function<bool(int)> Fails = [](int) { return false; };
    int Operations = 0;
    /// What has been synced, in order.
    std::vector<Path> Synced;

    std::optional<std::vector<uint8_t>> Read(const Path& file) override { return Next().Read(file); }
    void Sync(const Path& path) override {
        Next().Sync(path);
        Synced.push_back(path);
    }
    void Rename(const Path& from, const Path& to) override { Next().Rename(from, to); }
    void Duplicate(const Path& from, const Path& to) override { Next().Duplicate(from, to); }
    void Remove(const Path& file) override { Next().Remove(file); }
    std::vector<Path> CreateFolders(const Path& folder) override { return Next().CreateFolders(folder); }

    void Write(const Path& file, std::span<const uint8_t> bytes) override {
        _real->Write(file, bytes.first(bytes.size() / 2));
        Next().Write(file, bytes);
    }

private:
    IFileSystem& Next() {
        if (Fails(++Operations)) throw IoError("The disk failed.");
        return *_real;
    }

    std::shared_ptr<IFileSystem> _real = Local();
};
