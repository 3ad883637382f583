#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// The index of the asset folders, and the assets loaded from them. The host owns it; one exists at a time.
/// An asset's path is that of its file below the folder, without the extension: "Pictures/Fish/Sardine".
class AssetDatabase {
public:
    /// Where two folders have the same path, the later one holds.
    explicit AssetDatabase(const std::vector<std::filesystem::path>& folders);
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;
    ~AssetDatabase();

    /// Fails with `InvalidOperationError` when there is none.
    static AssetDatabase& Current();

    /// The asset, loaded on first use; null when there is no such file. A bad file fails with `AssetError`.
    std::shared_ptr<Asset> Load(std::string_view path);

    /// Every path that is `path` or lies below it, sorted; all of them for an empty one.
    std::vector<std::string> PathsAt(std::string_view path) const;

    /// The content of any file, such as a shader, named with its extension: "Shaders/Lit.glsl". Fails with
    /// `AssetError`.
    std::string ReadText(std::string_view file) const;

    /// Tells the loaded assets that the run ends, newest first, and lets go of them.
    void DestroyAll();

private:
    std::shared_ptr<Asset> Import(const std::string& file);

    std::map<std::string, std::filesystem::path, std::less<>> _files;  // By name with extension.
    std::multimap<std::string, std::string, std::less<>> _fileNames;   // By asset path.
    Dictionary<std::string, std::shared_ptr<Asset>> _loaded;
    std::set<std::string, std::less<>> _loading;
};

}  // namespace Engine
