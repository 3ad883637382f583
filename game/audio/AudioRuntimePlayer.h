#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioSourceSetting.h"

namespace Game {

/// Plays all the game's sounds: the music on one source and effects on a pool. It lives for the whole run.
class AudioRuntimePlayer : public Engine::Component {
public:
    using Sound = std::shared_ptr<Audio::Scriptable::AudioSourceSetting>;

    static constexpr size_t SfxSourcesLimit = 16;

    static void Describe(TypeTable<AudioRuntimePlayer>& type);

    /// A looped effect plays until `StopSfxById`, and starts over when it is played again. Null plays nothing.
    void PlaySfx(const Sound& aus);

    /// Loops, in place of the music before it. Null changes nothing.
    void PlayMusic(const Sound& aus);

    /// Stops the looped effect whose setting has that `InstanceId`, if there is one.
    void StopSfxById(int sfxInstanceId);
    void StopAllSfx();

    /// Plays music on that object's source, unless another object already has the music source.
    void SetMusicSource(Engine::SceneObject& musicSourceObject);

protected:
    void OnCreate() override;
    void OnDisable() override { StopAllSfx(); }
    void OnDestroy() override;

private:
    Ref<Engine::AudioSource> GetSource();

    std::vector<Ref<Engine::AudioSource>> _sfxAudioSources;
    std::shared_ptr<Engine::MixerGroup> _sfxAudioMixerGroup;
    std::map<int, Ref<Engine::AudioSource>> _loopedSources;
    Ref<Engine::AudioSource> _musicSource;
};

}  // namespace Game
