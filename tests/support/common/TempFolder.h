#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A fresh folder that is removed, with all it holds, when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file below the folder, making the folders on its way.
    void Write(const std::filesystem::path& file, std::string_view content) const;

    /// The content of a file below the folder; empty when it is missing.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path _path;
};
