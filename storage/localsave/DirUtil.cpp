#include "storage/localsave/DirUtil.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Application.h"
#include "runtime/Errors.h"

namespace Halvor::LocalSave::Util::DirUtil {
namespace {

namespace fs = std::filesystem;

/// `root` as a folder below the root folder. It may neither climb out nor pass through a symbolic link.
fs::path FolderToClear(const std::string& root) {
    const auto refuseIf = [&root](bool leaves) {
        if (leaves) throw ArgumentError("'" + root + "' is not a folder inside " + LocalSavesRoot + ".");
    };
    const fs::path relative = fs::path(root).lexically_normal();
    refuseIf(relative.is_absolute() || root.find('\0') != std::string::npos);

    fs::path folder = RootFolder();
    for (const fs::path& part : relative) {
        folder /= part;
        refuseIf(part == ".." || fs::is_symlink(folder));
    }
    return folder;
}

/// The folders that wipes have removed, in order. Grows only on the main thread and under the disk lock.
std::vector<fs::path>& Wiped() {
    static std::vector<fs::path> folders;
    return folders;
}

}  // namespace

fs::path RootFolder() {
    return fs::path(Engine::Application::Current().DataFolder) / LocalSavesRoot;
}

std::mutex& DiskLock() {
    static std::mutex lock;
    return lock;
}

void UnsafeClearAllSaves(const std::string& root) {
    const std::lock_guard lock(DiskLock());
    try {
        const fs::path folder = FolderToClear(root);
        if (fs::is_symlink(RootFolder()) || !fs::is_directory(folder)) return;

        // A link to a folder counts as a subfolder, and `remove_all` takes only the link itself.
        const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), fs::directory_iterator{});
        for (const fs::directory_entry& entry : entries) {
            if (!entry.is_directory()) continue;
            // Noted first, so that a pending write stays away from what a failed removal has already taken.
            Wiped().push_back(entry.path().lexically_normal());
            fs::remove_all(entry.path());
        }
    } catch (const fs::filesystem_error& error) {
        throw IoError(error.what());
    }
}

size_t WipedFolders() {
    return Wiped().size();
}

bool WipedSince(size_t before, const fs::path& file) {
    const auto holdsFile = [file = file.lexically_normal()](const fs::path& folder) {
        return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
    };
    return std::any_of(Wiped().begin() + static_cast<std::ptrdiff_t>(before), Wiped().end(), holdsFile);
}

}  // namespace Halvor::LocalSave::Util::DirUtil
