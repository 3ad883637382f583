/*
 * Plays effects on a pool of sources that grows on demand, and music on a source of its own. An
 * effect gets its source from `GetSource`, which picks an idle one, adds one or takes over a busy
 * one. Looped effects are also entered in a map by `InstanceId`, so that they can be stopped one
 * by one. The map refers to the same sources as the pool, so a source that changes hands has to
 * leave the map first.
 */
#include "game/audio/AudioRuntimePlayer.h"

#include <algorithm>

#include "core/extensions/logging/Log.h"
#include "engine/audio/AudioListener.h"

namespace Game {
namespace {

using Engine::AudioSource;

float VolumeOf(const Audio::Scriptable::AudioSourceSetting& sound) {
    // A setting of 0.4 stays 0.4, while 0 gives full volume and not silence.
    return sound.Volume > 0 ? sound.Volume : 1;
}

}  // namespace

void AudioRuntimePlayer::Describe(TypeTable<AudioRuntimePlayer>& type) {
    type.Base<Engine::Component>();
    type.Field("sfxAudioMixerGroup", &AudioRuntimePlayer::_sfxAudioMixerGroup);
}

void AudioRuntimePlayer::OnCreate() {
    Engine::SceneObject& object = GetSceneObject();
    if (!GetComponent<Engine::AudioListener>()) object.AddComponent<Engine::AudioListener>();
    _musicSource = object.AddComponent<AudioSource>();
    object.KeepAcrossLoads();
    object.Name = "---ddoAudioRuntimePlayer";
}

void AudioRuntimePlayer::OnDestroy() {
    _loopedSources.clear();
    _sfxAudioSources.clear();
}

void AudioRuntimePlayer::PlaySfx(const Sound& aus) {
    if (!aus) return;
    // Frees the source of an earlier loop of this sound before one is picked, and keeps that loop
    // from playing on once its map entry is replaced.
    StopSfxById(aus->InstanceId());

    // Whatever had the source before loses it, so that stopping an old loop cannot cut this sound short.
    const Ref<AudioSource> source = GetSource();
    source->Stop();
    std::erase_if(_loopedSources, [&source](const auto& entry) { return entry.second == source; });

    source->Volume = VolumeOf(*aus);
    source->Output = _sfxAudioMixerGroup;
    source->Loop = aus->Loop;
    if (aus->Loop) {
        source->Clip = aus->AudioClip;
        source->Play();
        _loopedSources[aus->InstanceId()] = source;
    } else {
        // A one-shot gets no map entry, so `StopSfxById` cannot reach it; only `StopAllSfx` or the
        // reuse of its source cuts it short.
        source->PlayOneShot(aus->AudioClip);
    }
}

void AudioRuntimePlayer::PlayMusic(const Sound& aus) {
    if (!aus) return;
    _musicSource->Loop = true;
    _musicSource->Volume = VolumeOf(*aus);
    _musicSource->Clip = aus->AudioClip;
    _musicSource->Play();
}

void AudioRuntimePlayer::StopSfxById(int sfxInstanceId) {
    // `extract` removes the entry and hands it over in one step; for an unknown id the result is
    // empty and nothing is stopped.
    const auto looped = _loopedSources.extract(sfxInstanceId);
    if (looped) looped.mapped()->Stop();
}

void AudioRuntimePlayer::StopAllSfx() {
    // Map entries stay behind, but `PlaySfx` drops them when it reuses their source, so an old id
    // cannot stop a newer sound.
    for (const Ref<AudioSource>& source : _sfxAudioSources) source->Stop();
}

void AudioRuntimePlayer::SetMusicSource(Engine::SceneObject& musicSourceObject) {
    if (_musicSource && &_musicSource->GetSceneObject() != &musicSourceObject) {
        Halvor::Logger::Log::Warn("Found another music source set before");
        return;
    }
    _musicSource = musicSourceObject.GetComponent<AudioSource>();
    if (!_musicSource) _musicSource = musicSourceObject.AddComponent<AudioSource>();
}

Ref<AudioSource> AudioRuntimePlayer::GetSource() {
    const auto idle = std::ranges::find_if(_sfxAudioSources, [](const auto& each) { return !each->IsPlaying(); });
    if (idle != _sfxAudioSources.end()) return *idle;

    if (_sfxAudioSources.size() >= SfxSourcesLimit) {
        // With the pool full, the source with the largest playback time gives way: of 0.5, 3 and
        // 1.2 the one at 3 is taken.
        return *std::ranges::max_element(_sfxAudioSources, {}, [](const auto& each) { return each->PlaybackTime(); });
    }
    return _sfxAudioSources.emplace_back(GetSceneObject().AddComponent<AudioSource>());
}

}  // namespace Game
