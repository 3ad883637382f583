#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerGroup.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips. It keeps time on the frame clock, so it behaves the same with and without a sound device.
/// Its settings are read when a sound starts.
class AudioSource : public Component {
public:
    static void Describe(TypeTable<AudioSource>& type);

    std::shared_ptr<AudioClip> Clip;
    std::shared_ptr<MixerGroup> Output;  ///< May be null.
    float Volume = 1;
    bool Loop = false;

    /// Starts `Clip` from its beginning, in place of whatever was playing.
    void Play();

    /// Plays `clip` once, over whatever is playing. Null plays nothing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);

    void Stop();

    bool IsPlaying() const;

    /// Seconds into the newest sound that is playing, or 0. A loop counts from its latest repeat.
    double PlaybackTime() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        double start;
        double length;
        bool loops;
        AudioDevice::VoiceId id;

        bool IsOver() const;
    };

    void Start(const AudioClip& clip, bool loops);

    std::vector<Voice> _voices;  // Oldest first.
};

}  // namespace Engine
