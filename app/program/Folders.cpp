/*
 * Finds the program's folders from the executable's path, the environment and the system's
 * temporary folder. Assets and user data take the first candidate that qualifies and throw when
 * none does.
 */
#include "app/program/Folders.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/scene/Application.h"
#include "runtime/Errors.h"

namespace App::Folders {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, as the XDG rules demand.
fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fs::path();
}

}  // namespace

fs::path Assets() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = (programFolder / NUBREL_INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& folder : {installed, fs::path(NUBREL_SOURCE_ASSETS)}) {
        // With the error code, a folder that is missing or cannot be examined gives false, and the
        // loop goes on to the next.
        if (fs::is_directory(folder, ignored)) return folder;
    }
    throw IoError("The game's assets are not at " + installed.string() + ".");
}

fs::path UserData() {
    // A relative value counts as unset, so `XDG_DATA_HOME=data` falls through to `HOME`.
    fs::path base = PathFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        const fs::path home = PathFromEnvironment("HOME");
        if (home.empty()) throw IoError("Neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir.");
        base = home / ".local/share";
    }
    return base / Engine::Application::CompanyName / Engine::Application::ProductName;
}

Scratch::Scratch() {
    std::string pattern = (fs::temp_directory_path() / "nubrel-XXXXXX").string();
    // `mkdtemp` writes the chosen name over the six X's, so afterwards `pattern` holds the real
    // path.
    if (!mkdtemp(pattern.data())) throw IoError("Cannot make a temporary folder like " + pattern + ".");
    _path = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_path, ignored);
}

}  // namespace App::Folders
