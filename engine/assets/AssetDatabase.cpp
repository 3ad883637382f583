/*
 * Indexes the files below the asset folders and loads each asset when its path is first asked for,
 * keeping it until DestroyAll. The constructor builds two tables: name with extension to location,
 * and asset path to such names. Load goes from a path to a file name, and Import picks the YAML
 * parser or an importer found by extension. Importing can call Load again for assets that the file
 * refers to, so _loading holds the paths still in progress.
 */
#include "engine/assets/AssetDatabase.h"

#include <fstream>
#include <sstream>

#include "engine/assets/YamlAssets.h"
#include "runtime/Assembly.h"
#include "runtime/EngineLog.h"

namespace Engine {
namespace {

AssetDatabase* current = nullptr;

// The match is exact and includes the dot, so ".WAV" does not find an importer for ".wav".
const Importer* ImporterFor(std::string_view extension) {
    for (const TypeInfo* type : Assembly::Named("Engine").Types()) {
        const auto* importer = type->Attributes.Find<Importer>();
        if (importer && importer->Extension == extension) return importer;
    }
    return nullptr;
}

}  // namespace

AssetDatabase::AssetDatabase(const std::vector<std::filesystem::path>& folders) {
    if (current) throw InvalidOperationError("There is an asset database already.");
    for (const std::filesystem::path& folder : folders) {
        if (!std::filesystem::is_directory(folder)) throw AssetError("There is no asset folder " + folder.string());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Assignment rather than insertion lets a later folder replace an entry. Only equal
            // names with extension replace each other: "Fish.png" and "Fish.yaml" both stay, and
            // Load then refuses "Fish" as ambiguous.
            if (entry.is_regular_file()) _files[entry.path().lexically_relative(folder)] = entry.path();
        }
    }
    for (const auto& [name, file] : _files) _fileNames.emplace(std::filesystem::path(name).replace_extension(), name);
    // Set last, because a constructor that throws runs no destructor to reset it.
    current = this;
}

AssetDatabase::~AssetDatabase() {
    current = nullptr;
}

AssetDatabase& AssetDatabase::Current() {
    if (!current) throw InvalidOperationError("There is no asset database.");
    return *current;
}

std::shared_ptr<Asset> AssetDatabase::Load(std::string_view path) {
    const auto named = _fileNames.find(path);
    if (named == _fileNames.end()) return nullptr;
    const auto& [key, file] = *named;
    if (const auto* loaded = _loaded.Find(key)) return *loaded;
    if (_fileNames.count(path) > 1) throw AssetError(key + ": more than one file has this path");
    // The insertion fails when this path is already being imported further up the call stack, as
    // when A refers to B and B to A. Without it the two would load each other without end.
    if (!_loading.insert(key).second) throw AssetError(file + ": refers to itself");

    try {
        std::shared_ptr<Asset> asset = Import(file);
        _loading.erase(key);
        // Added after the assets that it loaded during its import, so DestroyAll, going backwards,
        // reaches it before them.
        return _loaded.Add(key, std::move(asset));
    } catch (...) {
        // Cleared on failure too, or the next Load of this path would wrongly report a cycle.
        _loading.erase(key);
        throw;
    }
}

std::vector<std::string> AssetDatabase::PathsAt(std::string_view path) const {
    std::vector<std::string> paths;
    for (auto at = _fileNames.lower_bound(path); at != _fileNames.end() && at->first.starts_with(path); ++at) {
        const std::string& each = at->first;
        // Drops names that merely begin alike: "Pictures" admits "Pictures/Fish" but not
        // "PicturesOld".
        if (path.empty() || each.size() == path.size() || each[path.size()] == '/') paths.push_back(each);
    }
    return paths;
}

std::string AssetDatabase::ReadText(std::string_view file) const {
    const auto found = _files.find(file);
    std::ifstream stream;
    if (found != _files.end()) stream.open(found->second, std::ios::binary);
    if (!stream.is_open()) throw AssetError(std::string(file) + ": is missing or cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void AssetDatabase::DestroyAll() {
    // The table is emptied before the walk, so an OnDestroy that loads something cannot disturb
    // the iteration.
    const auto assets = std::exchange(_loaded, {});
    for (auto at = assets.end(); at != assets.begin();) {
        Asset& asset = *(--at)->second;
        EngineLog::Guard([&] { asset.OnDestroy(); });
        asset.MarkDestroyed();
    }
}

std::shared_ptr<Asset> AssetDatabase::Import(const std::string& file) {
    const std::filesystem::path& location = _files.at(file);
    if (location.extension() == ".yaml") return YamlAssets::Parse(file, ReadText(file));

    const Importer* importer = ImporterFor(location.extension().native());
    if (!importer) throw AssetError(file + ": is not a kind of asset");
    std::string content = ReadText(file);
    try {
        std::shared_ptr<Asset> asset = importer->Import(std::move(content));
        asset->Name = location.stem();
        return asset;
    } catch (const std::exception& failure) {
        throw AssetError(file + ": " + failure.what());
    }
}

}  // namespace Engine
