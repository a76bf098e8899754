/*
 * Maps engine sources to SDL2_mixer channels. Play and PlayOneShot get a cached chunk from Load,
 * then Start picks a channel, sets its level and begins playback. The mixer reuses channels, so a
 * stored Voice is checked with Owns before it is acted on. _sources holds each source's own clip,
 * while _channels holds the last voice started on each channel, one-shots included, so that a
 * listener change reaches both kinds.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device, sounds stay silent: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: the sound device cannot be opened, sounds stay silent: ") +
                     Mix_GetError());
        // The subsystem did start above, and without a backend object no destructor would give it
        // back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlMixerAudioBackend>(OpenedDevice{});
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Undoes Open in reverse: -1 halts every channel, the chunks are freed while the device is
    // still open, and then the device and the subsystem are closed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : _chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::Load(const AudioClip& clip) {
    auto it = _chunks.find(clip.File());
    if (it != _chunks.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = nullptr;
    if (clip.File().empty()) {
        Log::Warning("Audio: clip \"" + clip.Name() + "\" has no file; it plays silence");
    } else {
        chunk = Mix_LoadWAV(clip.File().string().c_str());
        if (chunk == nullptr) {
            Log::Warning("Audio: clip \"" + clip.Name() + "\" cannot be loaded from " + clip.File().string() +
                         "; it plays silence: " + Mix_GetError());
        }
    }
    // A failure is stored as null too, so later calls return above without touching the disk or
    // logging again.
    _chunks.emplace(clip.File(), chunk);
    return chunk;
}

void SdlMixerAudioBackend::ApplyVolume(int channel, float volume) const {
    // Volume 0.5 with the listener at 1 gives 0.5 * 1 * 128 = 64.
    float level = std::clamp(volume, 0.0f, 1.0f) * _listenerVolume * static_cast<float>(MIX_MAX_VOLUME);
    Mix_Volume(channel, static_cast<int>(std::lround(level)));
}

int SdlMixerAudioBackend::Start(Mix_Chunk* chunk, float volume, bool loop) {
    // The volume goes on before the sound starts, or its first samples play at the old level.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // No channel is free, so the sound that has been playing longest is cut off to make room.
        channel = Mix_GroupOldest(-1);
        Mix_HaltChannel(channel);
    }
    ApplyVolume(channel, volume);
    // The last argument counts repeats: -1 loops without end, 0 plays once.
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning(std::string("Audio: a sound could not start: ") + Mix_GetError());
        return -1;
    }
    _channels[channel] = Voice{channel, chunk, volume};
    return channel;
}

// True while the voice's channel is playing and holds the voice's chunk. A finished sound fails
// the first test, and a channel taken over by a different chunk fails the second.
bool SdlMixerAudioBackend::Owns(const Voice& voice) const {
    return voice.channel >= 0 && Mix_Playing(voice.channel) != 0 &&
           Mix_GetChunk(voice.channel) == voice.chunk;
}

void SdlMixerAudioBackend::PlayOneShot(int, std::string_view, const AudioClip& clip, float volume, float) {
    if (Mix_Chunk* chunk = Load(clip)) {
        Start(chunk, volume, false);
    }
}

void SdlMixerAudioBackend::Play(int source, std::string_view, const AudioClip& clip, float volume, float,
                                bool loop) {
    // Comes before Load, so the previous clip ends even when the new one cannot be loaded.
    Stop(source);
    Mix_Chunk* chunk = Load(clip);
    if (chunk == nullptr) {
        return;
    }
    int channel = Start(chunk, volume, loop);
    if (channel >= 0) {
        _sources[source] = Voice{channel, chunk, volume};
    }
}

void SdlMixerAudioBackend::Stop(int source) {
    auto it = _sources.find(source);
    if (it == _sources.end()) {
        return;
    }
    // The channel may have finished and been taken by another sound since.
    if (Owns(it->second)) {
        Mix_HaltChannel(it->second.channel);
    }
    _sources.erase(it);
}

int SdlMixerAudioBackend::MixerLevel(int source) const {
    auto it = _sources.find(source);
    // Passing -1 to Mix_Volume reads the level without changing it.
    return it != _sources.end() && Owns(it->second) ? Mix_Volume(it->second.channel, -1) : -1;
}

bool SdlMixerAudioBackend::IsPlaying(int source) const {
    auto it = _sources.find(source);
    return it != _sources.end() && Owns(it->second);
}

void SdlMixerAudioBackend::SetVolume(int source, float volume) {
    auto it = _sources.find(source);
    if (it == _sources.end()) {
        return;
    }
    it->second.volume = volume;
    if (Owns(it->second)) {
        // SetListenerVolume rescales from this copy; if it kept the old value, the next listener
        // change would undo this one.
        _channels[it->second.channel].volume = volume;
        ApplyVolume(it->second.channel, volume);
    }
}

void SdlMixerAudioBackend::SetListenerVolume(float volume) {
    _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [channel, voice] : _channels) {
        if (Owns(voice)) {
            // voice.volume is the level before the listener's share, so muting to 0 and returning
            // to 1 restores the sound exactly.
            ApplyVolume(channel, voice.volume);
        }
    }
}

}  // namespace engine
