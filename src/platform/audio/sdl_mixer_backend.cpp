/*
 * Plays clips through SDL_mixer channels. The opening function starts the audio subsystem and the
 * mixer, then hands the device's real format to the backend, whose destructor undoes both. On its
 * first play a clip is converted to that format and cached for the life of the backend. Each play
 * stamps its channel with a new serial, and stop() and isPlaying() act only while that stamp still
 * matches the voice.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

constexpr int kChannels = 16;
constexpr int kMusicChannel = 0;  // reserved: effects never take it
// A voice is a channel and the serial of the play that took it, so a finished voice whose
// channel went to another clip can no longer stop or report that clip.
constexpr Voice kChannelSlots = 64;

class SdlMixerBackend : public AudioBackend {
  public:
    SdlMixerBackend(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels) {}
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    ~SdlMixerBackend() override {
        // Playback on all channels must end before the chunks it reads are freed, and the chunks
        // go before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
        Mix_Chunk* chunk = clip ? chunkFor(clip) : nullptr;
        if (!chunk) return kNoVoice;
        // A loop names channel 0 outright and so replaces the music there; -1 lets the mixer pick
        // a free unreserved channel, which fails when all are busy. The last argument counts
        // repeats: -1 is endless, 0 plays once.
        int channel = Mix_PlayChannel(loop ? kMusicChannel : -1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return kNoVoice;
        // A channel keeps its volume from one clip to the next, so each play sets it. With
        // MIX_MAX_VOLUME at 128, 0.5 becomes 64.
        Mix_Volume(channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        serials_[static_cast<size_t>(channel)] = ++serial_;
        // The third play, on channel 5, yields 3 * 64 + 5 = 197; channelOf() gets back 197 % 64 =
        // 5 and 197 / 64 = 3. Serials start at 1, so a voice given out here is not kNoVoice.
        return serial_ * kChannelSlots + static_cast<Voice>(channel);
    }

    void stop(Voice voice) override {
        if (int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    }

    bool isPlaying(Voice voice) const override {
        int channel = channelOf(voice);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

  private:
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    int channelOf(Voice voice) const {
        if (voice == kNoVoice) return -1;
        auto channel = static_cast<size_t>(voice % kChannelSlots);
        if (channel >= serials_.size() || serials_[channel] != voice / kChannelSlots) return -1;
        return static_cast<int>(channel);
    }

    // The clip in the device's own format, converted once.
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip) {
        if (auto found = chunks_.find(clip.get()); found != chunks_.end())
            return found->second.chunk;
        const std::vector<float>& samples = clip->samples();
        if (samples.empty() || clip->sample_rate <= 0) return nullptr;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sample_rate, format_,
                              static_cast<Uint8>(channels_), frequency_) < 0)
            return nullptr;
        Chunk entry;
        entry.clip = clip;
        const size_t bytes = samples.size() * sizeof(float);
        // SDL converts in place, so the buffer needs room for the largest intermediate size,
        // len_mult times the input.
        entry.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(entry.pcm.data(), samples.data(), bytes);
        cvt.buf = entry.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
        entry.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        // The mixer chunk points into pcm without copying it. Moving the vector into chunks_ keeps
        // its buffer, so the pointer stays good.
        entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
        if (!entry.chunk) return nullptr;
        return chunks_.emplace(clip.get(), std::move(entry)).first->second.chunk;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::array<Voice, kChannels> serials_{};
    Voice serial_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> openSdlMixerBackend(std::string* error) {
    auto fail = [error](const char* what) -> std::unique_ptr<AudioBackend> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio driver");
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("the audio device did not open");
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Clips are converted to what the device really got, which may differ from the request.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    // Keeps the first channel, which is kMusicChannel, from plays that ask for any free one.
    Mix_ReserveChannels(1);
    return std::make_unique<SdlMixerBackend>(frequency, format, channels);
}

}  // namespace platform
