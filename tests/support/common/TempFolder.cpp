/*
 * Makes a uniquely named temporary folder, works with files in it and removes it at the end.
 */
#include "tests/support/common/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/Errors.h"

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "nubrel-XXXXXX";
    // `mkdtemp` fills in the name in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw IoError("Cannot make a folder like " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Taken so that a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
    std::ostringstream content;
    // A missing file sends nothing, so the text stays empty.
    content << std::ifstream(_path / file, std::ios::binary).rdbuf();
    return content.str();
}
