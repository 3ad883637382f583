/*
 * Decodes a WAV once to prove it readable and to measure it, then drops the samples and keeps the
 * file's bytes, from which the device makes its own chunk.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

#include <SDL.h>

namespace Engine {

AudioClip::AudioClip(std::string wave) : _wave(std::move(wave)) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(_wave.data(), static_cast<int>(_wave.size()));
    if (!SDL_LoadWAV_RW(stream, 1, &format, &samples, &size)) {
        throw AssetError(std::string("not a readable sound: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);

    const double bitsPerSecond = static_cast<double>(format.freq) * format.channels * SDL_AUDIO_BITSIZE(format.format);
    // For example, 176400 bytes of 16-bit stereo at 44100 Hz are 1411200 bits at 1411200 per
    // second, so 1 second.
    _length = 8.0 * size / bitsPerSecond;
}

void AudioClip::Describe(TypeTable<AudioClip>& type) {
    type.Base<Asset>().With(Importer{".wav", &AudioClip::Import});
}

std::shared_ptr<Asset> AudioClip::Import(std::string wave) {
    return New<AudioClip>(std::move(wave));
}

}  // namespace Engine
