#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "engine/audio/AudioClip.h"
#include "runtime/EngineLog.h"

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int SpeakerCount = 2;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 32;

AudioDevice* openDevice = nullptr;

// Where there is no sound card, SDL's ALSA driver meets a failure at each device name that it tries, and the ALSA
// library prints every one of them on stderr. What matters of them is in SDL's error, which the warning below gives.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

AudioDevice::AudioDevice() : _lastVoiceOfChannel(ChannelCount) {
    snd_lib_error_set_handler(&IgnoreAlsaError);
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, SpeakerCount, BufferFrames) != 0) {
        EngineLog::Warning(std::string("No sound device, playing on in silence: ") + SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    openDevice = this;
}

AudioDevice::~AudioDevice() {
    if (openDevice != this) return;
    openDevice = nullptr;
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return openDevice;
}

AudioDevice::VoiceId AudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    constexpr int AnyGroup = -1;
    constexpr int Forever = -1;

    Mix_Chunk* chunk = ChunkOf(clip);
    const int channel = Mix_GroupAvailable(AnyGroup);
    if (!chunk || channel < 0) return 0;

    // The level is set first, since the mixing thread may take the first samples at once.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, loop ? Forever : 0);
    return _lastVoiceOfChannel.at(static_cast<size_t>(channel)) = ++_lastVoice;
}

void AudioDevice::Stop(VoiceId voice) {
    const auto channel = std::ranges::find(_lastVoiceOfChannel, voice);
    if (voice == 0 || channel == _lastVoiceOfChannel.end()) return;
    Mix_HaltChannel(static_cast<int>(channel - _lastVoiceOfChannel.begin()));
}

Mix_Chunk* AudioDevice::ChunkOf(const AudioClip& clip) {
    const auto [entry, isNew] = _chunks.try_emplace(clip.InstanceId(), nullptr, &Mix_FreeChunk);
    Chunk& chunk = entry->second;
    if (isNew) {
        chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.Wave().data(), static_cast<int>(clip.Wave().size())), 1));
        if (!chunk) EngineLog::Warning("The sound " + clip.Name + " cannot be played: " + SDL_GetError());
    }
    return chunk.get();
}

}  // namespace Engine
