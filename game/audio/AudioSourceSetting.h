#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

namespace Audio::Scriptable {

enum class VolumeRolloff { Logarithmic, Linear, Custom };

void DescribeType(TypeTable<VolumeRolloff>& type);

/// One sound of the game. The audio player reads only its clip, `Loop` and `Volume`.
class AudioSourceSetting : public Engine::Asset {
public:
    static void Describe(TypeTable<AudioSourceSetting>& type);

    std::string SoundName;
    std::shared_ptr<Engine::AudioClip> AudioClip;
    std::shared_ptr<Engine::MixerGroup> MixerGroup;
    bool Loop = false;
    float Volume = 1;  ///< 0 or less stands for 1.
    float Pitch = 1;
    float SpatialBlend = 0;
    float DopplerLevel = 1;
    float SpreadAngle = 0;
    VolumeRolloff Rolloff = VolumeRolloff::Logarithmic;
    float MinDistance = 1;
    float MaxDistance = 500;
    Ref<Engine::AudioSource> Source;  ///< Not stored in the file.
};

}  // namespace Audio::Scriptable
