/*
 * Plays clips by recording a voice for each start and judging its end by the frame clock, not by
 * the device. The device is asked to sound a voice only if one is open and a listener runs;
 * otherwise the voice is kept with id 0 and runs its time in silence.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

bool IsAnyoneListening() {
    return std::ranges::any_of(World::Current().FindAll<AudioListener>(),
                               [](const Ref<AudioListener>& listener) { return listener->IsRunning(); });
}

}  // namespace

bool AudioSource::Voice::IsOver() const {
    return !loops && Time::Now() >= start + length;
}

void AudioSource::Describe(TypeTable<AudioSource>& type) {
    type.Base<Component>();
    type.Field("clip", &AudioSource::Clip);
    type.Field("output", &AudioSource::Output);
    type.Field("volume", &AudioSource::Volume).Range(0, 1);
    type.Field("loop", &AudioSource::Loop);
}

void AudioSource::Play() {
    // This comes before the null check, so playing without a clip still silences the source,
    // one-shots included.
    Stop();
    if (Clip) Start(*Clip, Loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (clip) Start(*clip, false);
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::Current()) {
        for (const Voice& voice : _voices) device->Stop(voice.id);
    }
    _voices.clear();
}

bool AudioSource::IsPlaying() const {
    return !std::ranges::all_of(_voices, &Voice::IsOver);
}

double AudioSource::PlaybackTime() const {
    // Voices are appended, so the search from the back meets the newest first. A 2-second loop
    // started at 10 gives 1 at time 15; Start refuses lengths of 0, which keeps the divisor
    // positive.
    const auto newest =
        std::find_if(_voices.rbegin(), _voices.rend(), [](const Voice& each) { return !each.IsOver(); });
    return newest == _voices.rend() ? 0 : std::fmod(Time::Now() - newest->start, newest->length);
}

void AudioSource::Start(const AudioClip& clip, bool loops) {
    if (!IsRunning() || clip.Length() <= 0) return;
    // Without this, a source that plays many one-shots would gather finished voices until the next
    // Stop.
    std::erase_if(_voices, [](const Voice& each) { return each.IsOver(); });

    AudioDevice* device = AudioDevice::Current();
    const float level = Volume * (Output ? Output->Volume : 1);
    const AudioDevice::VoiceId id = device && IsAnyoneListening() ? device->Play(clip, level, loops) : 0;
    _voices.push_back({Time::Now(), clip.Length(), loops, id});
}

}  // namespace Engine
