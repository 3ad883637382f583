#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

/// The single steps of which file transfers are made, so that a test can fail any one of them. Each blocks, may be
/// called on any thread and fails with `IoError`.
class IFileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystem() = default;

    /// The real one.
    static std::shared_ptr<IFileSystem> Local();

    /// The whole content; nothing when there is no such file.
    virtual std::optional<std::vector<uint8_t>> Read(const Path& file) = 0;

    /// Creates or empties the file and fills it, and fails when the system reports an error on closing it. A failure
    /// may leave a part of `bytes` in it.
    virtual void Write(const Path& file, std::span<const uint8_t> bytes) = 0;

    /// Returns once the content of a file, or the entries of a folder, would survive a loss of power.
    virtual void Sync(const Path& path) = 0;

    /// Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;

    /// Makes `to` hold what `from` holds now, even if `from` cannot be read. Does nothing when `from` is missing.
    virtual void Duplicate(const Path& from, const Path& to) = 0;

    /// Does nothing when the file is missing.
    virtual void Remove(const Path& file) = 0;

    /// Creates every missing level, and returns those it created, outermost first.
    virtual std::vector<Path> CreateFolders(const Path& folder) = 0;
};
