#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// A level shared by all the sources that play through it.
class MixerGroup : public Asset {
public:
    static void Describe(TypeTable<MixerGroup>& type) {
        type.Base<Asset>();
        type.Field("volume", &MixerGroup::Volume).Range(0, 1);
    }

    float Volume = 1;
};

}  // namespace Engine
