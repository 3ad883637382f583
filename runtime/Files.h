#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/FileSystem.h"
#include "runtime/Task.h"

/// Whole-file transfers. Failures are `IoError`s.
namespace Files {

using Bytes = std::vector<uint8_t>;

/// Gives `file` the content `bytes`, creating its folders. Whatever fails, and wherever the power is cut, the file is
/// either wholly old or wholly new. A new folder whose entry an earlier write failed to sync is synced first. Blocks
/// until the disk has it, so it belongs on the worker.
void Replace(IFileSystem& fileSystem, const std::filesystem::path& file, std::span<const uint8_t> bytes);

/// The content of `file`, read off the main thread; nothing when there is no such file.
Task<std::optional<Bytes>> ReadAsync(std::shared_ptr<IFileSystem> fileSystem, std::filesystem::path file);

/// `Replace`, off the main thread.
Task<> WriteAsync(std::shared_ptr<IFileSystem> fileSystem, std::filesystem::path file, Bytes bytes);

}  // namespace Files
