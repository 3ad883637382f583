/*
 * Turns YAML text into a tree of DataNode values that carry their key, line and file name. Parse
 * lets yaml-cpp read the text, and Convert copies the result recursively, with one file name
 * shared by the whole tree. Readers then go through the As methods, which check the kind and
 * report a mismatch through Fail.
 */
#include "engine/assets/DataNode.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/assets/Asset.h"

namespace Engine {
namespace {

DataNode Convert(const YAML::Node& source, std::string key, int line, const std::shared_ptr<const std::string>& file) {
    DataNode node{.key = std::move(key), .file = file, .line = line};
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        // Items have no key of their own, so they take that of the list. Marks count lines from
        // zero, hence the added one.
        for (const YAML::Node& item : source) node.items.push_back(Convert(item, node.key, item.Mark().line + 1, file));
    } else if (source.IsMap()) {
        // Must be set before the loop: Find answers null for anything but a map, and repeated keys
        // would go unnoticed.
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode value = Convert(entry.second, entry.first.Scalar(), entry.first.Mark().line + 1, file);
            if (node.Find(value.key)) value.Fail("is given twice");
            node.items.push_back(std::move(value));
        }
    }
    // A YAML null matches no branch above and keeps Kind::Null.
    return node;
}

}  // namespace

DataNode DataNode::Parse(const std::string& file, const std::string& text) {
    try {
        return Convert(YAML::Load(text), "", 1, std::make_shared<const std::string>(file));
    } catch (const YAML::Exception& failure) {
        throw AssetError(fmt::format("{}:{}: {}", file, failure.mark.line + 1, failure.msg));
    }
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &DataNode::key);
    return kind == Kind::Map && found != items.end() ? &*found : nullptr;
}

const std::string& DataNode::AsText() const {
    if (kind != Kind::Scalar) Fail("needs a single value");
    return text;
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (kind != Kind::List && kind != Kind::Null) Fail("needs a list");
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (kind != Kind::Map && kind != Kind::Null) Fail("needs a map");
    return items;
}

// Gives, for example, "Lamp.yaml:7: range: needs a list"; the root has an empty key, so that part
// is left out.
void DataNode::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}:{}: {}{}{}", *file, line, key, key.empty() ? "" : ": ", problem));
}

}  // namespace Engine
