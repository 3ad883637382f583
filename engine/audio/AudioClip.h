#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

/// A sound, imported from a .wav file. It needs no device.
class AudioClip : public Asset {
public:
    /// `wave` is the content of the file. Fails with `AssetError` when that is no sound.
    explicit AudioClip(std::string wave);

    static void Describe(TypeTable<AudioClip>& type);

    /// In seconds.
    double Length() const { return _length; }

    const std::string& Wave() const { return _wave; }

private:
    static std::shared_ptr<Asset> Import(std::string wave);

    std::string _wave;
    double _length = 0;
};

}  // namespace Engine
