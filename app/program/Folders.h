#pragma once

#include <filesystem>

/// Where the program finds and keeps its files.
namespace App::Folders {

/// The assets installed along with the program, or else those of the source tree it was built from.
/// Fails with `IoError` when there are neither.
std::filesystem::path Assets();

/// The user's standard folder for the game's data. Fails with `IoError` when the environment names none.
std::filesystem::path UserData();

/// A fresh folder that is removed, with all it holds, when this goes.
class Scratch {
public:
    /// Fails with `IoError`.
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace App::Folders
