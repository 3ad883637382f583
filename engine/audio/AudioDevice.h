#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AudioClip;

/// The sound card. While one is open, sources are heard; without one they keep time in silence.
class AudioDevice {
public:
    /// Names one playing of a clip. 0 names none.
    using VoiceId = uint64_t;

    /// Opens the default device, or logs a warning and stays closed. One exists at a time. The ALSA library's own
    /// messages are kept off the terminal from then on.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The open device, or null.
    static AudioDevice* Current();

    /// `volume` is from 0 to 1. Gives 0 when every channel is busy.
    VoiceId Play(const AudioClip& clip, float volume, bool loop);

    /// A voice that has ended is ignored.
    void Stop(VoiceId voice);

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* ChunkOf(const AudioClip& clip);

    std::map<int, Chunk> _chunks;  // Clips in the device's format, by instance id.
    std::vector<VoiceId> _lastVoiceOfChannel;
    VoiceId _lastVoice = 0;
};

}  // namespace Engine
