/*
 * Plays clips on the sound device through SDL_mixer, whose functions are looked up at run time.
 * openSdlMixerBackend checks both libraries, starts SDL audio, opens the device and hands the
 * format it really got to the backend. From then on play converts a clip to that format on first
 * use, keeps the result, starts it on a channel and returns a voice. stop and isPlaying turn the
 * voice back into a channel and act only if that play still holds it.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/file/shared_library.h"
#include "platform/window/sdl_library.h"

namespace platform {
namespace {

// SDL_mixer and its decoders load with the first sound device, never in a run without one.
struct Mixer {
    // Must stay the first member: members initialise in declaration order, and each entry below is
    // looked up in it.
    SharedLibrary library{"libSDL2_mixer-2.0.so.0", "the sound mixer library"};
    decltype(&Mix_OpenAudio) open_audio = PLATFORM_ENTRY(library, Mix_OpenAudio);
    decltype(&Mix_CloseAudio) close_audio = PLATFORM_ENTRY(library, Mix_CloseAudio);
    decltype(&Mix_QuerySpec) query_spec = PLATFORM_ENTRY(library, Mix_QuerySpec);
    decltype(&Mix_AllocateChannels) allocate_channels =
        PLATFORM_ENTRY(library, Mix_AllocateChannels);
    decltype(&Mix_ReserveChannels) reserve_channels = PLATFORM_ENTRY(library, Mix_ReserveChannels);
    decltype(&Mix_QuickLoad_RAW) quick_load_raw = PLATFORM_ENTRY(library, Mix_QuickLoad_RAW);
    decltype(&Mix_FreeChunk) free_chunk = PLATFORM_ENTRY(library, Mix_FreeChunk);
    decltype(&Mix_PlayChannel) play_channel = PLATFORM_ENTRY(library, Mix_PlayChannel);
    decltype(&Mix_Volume) volume = PLATFORM_ENTRY(library, Mix_Volume);
    decltype(&Mix_Playing) playing = PLATFORM_ENTRY(library, Mix_Playing);
    decltype(&Mix_HaltChannel) halt_channel = PLATFORM_ENTRY(library, Mix_HaltChannel);
};

const Mixer& mixer() {
    static const Mixer loaded;
    return loaded;
}

// Must not exceed kChannelSlots, or a channel number would no longer fit in a voice's remainder.
constexpr int kChannels = 16;
constexpr int kMusicChannel = 0;  // reserved: effects never take it
// A voice is a channel and the serial of the play that took it, so a finished voice whose
// channel went to another clip can no longer stop or report that clip.
constexpr Voice kChannelSlots = 64;

class SdlMixerBackend : public AudioBackend {
  public:
    SdlMixerBackend(const Mixer& mix, int frequency, Uint16 format, int channels)
        : mix_(mix), frequency_(frequency), format_(format), channels_(channels) {}
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // The order matters: channels stop before the chunks they read are freed, and the device
    // closes before its subsystem quits. The sample buffers go last, with the members.
    ~SdlMixerBackend() override {
        mix_.halt_channel(-1);
        for (auto& [clip, chunk] : chunks_) mix_.free_chunk(chunk.chunk);
        mix_.close_audio();
        sdl().quit_sub_system(SDL_INIT_AUDIO);
    }

    Voice play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
        Mix_Chunk* chunk = clip ? chunkFor(clip) : nullptr;
        if (!chunk) return kNoVoice;
        // Channel -1 takes a free unreserved channel and fails when all are busy, so an extra
        // effect is dropped. A loop always takes the music channel, cutting off the loop before
        // it. Loop count -1 repeats forever, 0 plays once.
        int channel = mix_.play_channel(loop ? kMusicChannel : -1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return kNoVoice;
        // Volume belongs to the channel and outlasts a clip, so it is set on every play. Half
        // volume gives 0.5 * 128 = 64.
        mix_.volume(channel,
                    static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        // Counting starts at 1, so no voice equals kNoVoice. The third play, landing on channel 5,
        // gives 3 * 64 + 5 = 197; channelOf gets back 197 % 64 = 5 and 197 / 64 = 3.
        serials_[static_cast<size_t>(channel)] = ++serial_;
        return serial_ * kChannelSlots + static_cast<Voice>(channel);
    }

    void stop(Voice voice) override {
        if (int channel = channelOf(voice); channel >= 0) mix_.halt_channel(channel);
    }

    bool isPlaying(Voice voice) const override {
        // A voice that ran out keeps its serial until its channel is reused, so the mixer is asked
        // as well.
        int channel = channelOf(voice);
        return channel >= 0 && mix_.playing(channel) != 0;
    }

  private:
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
        // The chunk points into this buffer without copying it, so it must live, unresized, as
        // long as the chunk. Moving the entry into the map keeps the address.
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    int channelOf(Voice voice) const {
        // Without this check 0 would decode to channel 0 with serial 0, which matches a music
        // channel not yet used.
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
        if (sdl().build_audio_cvt(&cvt, AUDIO_F32SYS, 1, clip->sample_rate, format_,
                                  static_cast<Uint8>(channels_), frequency_) < 0)
            return nullptr;
        Chunk entry;
        entry.clip = clip;
        const size_t bytes = samples.size() * sizeof(float);
        // SDL converts in place, so the buffer needs room for the largest intermediate size, not
        // just the input.
        entry.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(entry.pcm.data(), samples.data(), bytes);
        cvt.buf = entry.pcm.data();
        cvt.len = static_cast<int>(bytes);
        // A failed conversion is not stored, so the next play of the clip tries again.
        if (cvt.needed && sdl().convert_audio(&cvt) < 0) return nullptr;
        entry.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        entry.chunk = mix_.quick_load_raw(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
        if (!entry.chunk) return nullptr;
        return chunks_.emplace(clip.get(), std::move(entry)).first->second.chunk;
    }

    const Mixer& mix_;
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
        if (error) *error = std::string(what) + ": " + sdl().get_error();
        return nullptr;
    };
    // Tested before anything else, and without fail, because fail itself calls into this library.
    if (!sdl().library.ok()) {
        if (error) *error = sdl().library.error();
        return nullptr;
    }
    const Mixer& mix = mixer();
    if (!mix.library.ok()) {
        if (error) *error = mix.library.error();
        return nullptr;
    }
    if (sdl().init_sub_system(SDL_INIT_AUDIO) != 0) return fail("no audio driver");
    if (mix.open_audio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        sdl().quit_sub_system(SDL_INIT_AUDIO);
        return fail("the audio device did not open");
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may differ from what was requested, and clips must be converted to what it really
    // uses.
    mix.query_spec(&frequency, &format, &channels);
    mix.allocate_channels(kChannels);
    // Reserves the first channel, number 0, which has to agree with kMusicChannel.
    mix.reserve_channels(1);
    return std::make_unique<SdlMixerBackend>(mix, frequency, format, channels);
}

}  // namespace platform
