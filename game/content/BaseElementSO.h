#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {
class Sprite;
}

namespace Scriptable::Element {

class IHashedID {
public:
    virtual ~IHashedID() = default;

    virtual int32_t HashId() const = 0;
};

/// A fish, lure, location or quest. The game only ever reads one.
class BaseElementSO : public Engine::Asset, public IHashedID {
public:
    static void Describe(TypeTable<BaseElementSO>& type);

    int32_t HashId() const override { return _hashId; }

    /// The element's identity in catalogues and saves. It is the name of its file, so a file may leave it out.
    std::string FileName;
    std::string DisplayName;

protected:
    BaseElementSO() = default;

    void OnLoaded() override;

private:
    int32_t _hashId = 0;
};

}  // namespace Scriptable::Element
