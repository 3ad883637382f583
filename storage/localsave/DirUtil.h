#pragma once

#include <filesystem>
#include <mutex>
#include <string>

namespace Halvor::LocalSave::Util::DirUtil {

inline constexpr const char* BaseDir = "default";
inline constexpr const char* SaveDir = "saves";
inline constexpr const char* DefaultFile = "default.dat";
inline constexpr const char* LocalSavesRoot = "LocalSaves";

/// The folder in the application's data folder below which all saves lie.
std::filesystem::path RootFolder();

/// Held by whoever reads or changes anything below the root folder, so that no removal cuts into a transfer.
std::mutex& DiskLock();

/// Deletes every subfolder of `root`, a folder relative to "LocalSaves"; files lying directly in it stay. No symbolic
/// link is followed, so nothing goes when "LocalSaves" itself is one. Writes of the files it removes that are still
/// pending succeed without bringing them back. Main thread only.
/// Fails with `ArgumentError` for a `root` that leads elsewhere, and with `IoError`.
void UnsafeClearAllSaves(const std::string& root = "");

/// How many folders the wipes of this run have removed, for `WipedSince`. Main thread only.
size_t WipedFolders();

/// Whether a wipe has removed a folder that holds `file` since `WipedFolders()` gave `before`. Under the disk lock.
bool WipedSince(size_t before, const std::filesystem::path& file);

}  // namespace Halvor::LocalSave::Util::DirUtil
