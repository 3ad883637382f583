/*
 * Registers the names under which a sound setting and its rolloff modes appear in the type table.
 * The clip is the one field marked as required, and the numeric fields with a fixed span carry it
 * as a range.
 */
#include "game/audio/AudioSourceSetting.h"

namespace Audio::Scriptable {

void DescribeType(TypeTable<VolumeRolloff>& type) {
    using enum VolumeRolloff;
    type.Values({{"Logarithmic", Logarithmic}, {"Linear", Linear}, {"Custom", Custom}});
}

void AudioSourceSetting::Describe(TypeTable<AudioSourceSetting>& type) {
    using Self = AudioSourceSetting;
    type.Base<Engine::Asset>();
    type.Field("soundName", &Self::SoundName);
    type.Field("audioClip", &Self::AudioClip).Required();
    type.Field("mixerGroup", &Self::MixerGroup);
    type.Field("loop", &Self::Loop);
    // Carries no range, as 0 or less is a value that the audio player knows how to read.
    type.Field("volume", &Self::Volume);
    type.Field("pitch", &Self::Pitch).Range(-3, 3);
    type.Field("spatialBlend", &Self::SpatialBlend).Range(0, 1);
    type.Field("dopplerLevel", &Self::DopplerLevel).Range(0, 5);
    type.Field("spreadAngle", &Self::SpreadAngle).Range(0, 360);
    type.Field("volumeRolloff", &Self::Rolloff);
    type.Field("minDistance", &Self::MinDistance);
    type.Field("maxDistance", &Self::MaxDistance);
}

}  // namespace Audio::Scriptable
