#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/assets/DataNode.h"

namespace Engine {

/// Turns data nodes into typed values through the member tables. Every fault is an `AssetError` that says where.
class DataReader {
public:
    /// Gives the scene object or component that a node names, for a handle to `target`.
    using ReferenceResolver = std::function<AnyValue(const DataNode& node, const TypeInfo& target)>;

    explicit DataReader(ReferenceResolver resolve = {}) : _resolve(std::move(resolve)) {}

    /// A default value of the one registered type called `name` that is a `base`.
    static AnyValue CreateNamed(std::string_view name, const TypeInfo& base, const DataNode& where);

    AnyValue Read(const DataNode& node, const TypeInfo& type) const;

    /// Sets the members that `node` gives, by name or by position, and checks that no required one is left out.
    void Fill(const AnyValue& object, const DataNode& node) const;

    /// An asset written out in place: a `type`, or the derived type that its key "asset" names.
    std::shared_ptr<Asset> ReadAsset(DataNode node, const TypeInfo& type, std::string name = {}) const;

private:
    AnyValue ReadPointer(const DataNode& node, const TypeInfo& target) const;
    AnyValue ReadCollection(const DataNode& node, const TypeInfo& type) const;
    void SetMember(const AnyValue& object, const MemberInfo& member, const DataNode& node) const;

    ReferenceResolver _resolve;
};

}  // namespace Engine
