#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A value of a YAML file that remembers where it stands, so that a fault can be traced to its line.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    /// Fails with `AssetError` on bad syntax or a repeated key.
    static DataNode Parse(const std::string& file, const std::string& text);

    /// The entry of a map under `name`, or null.
    const DataNode* Find(std::string_view name) const;

    /// The text of a scalar, the items of a list and the entries of a map. Each fails for any other kind of node,
    /// except that a null counts as an empty list or map.
    const std::string& AsText() const;
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;

    /// Throws an `AssetError` that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    std::string key;  ///< Of this entry in its map, or of the list that it is in.
    std::string text;
    std::vector<DataNode> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace Engine
