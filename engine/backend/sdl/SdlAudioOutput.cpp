/*
 * Plays audio sources on SDL_mixer channels. Play converts a clip to the device's format once,
 * caches the chunk, and ties a channel to the source, by whose address the other calls find it
 * again. Starting midway uses a second chunk that points into the cached samples, and Update must
 * be called regularly to carry such a sound into its loop and to drop chunks whose clips are gone.
 * The mixer's callback measures loudness and shares only atomics with the other methods.
 */
#include "engine/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"

namespace {
constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;
// Counted in calls of Update.
constexpr int kSweepEvery = 600;
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    Debug::LogWarning(std::string("No audio device, the game is silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with other values than requested; clips are converted to what is
  // reported here.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kFirstChannels);
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(frequency, format, channels));
}

SdlAudioOutput::SdlAudioOutput(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), deviceChannels_(channels), channels_(kFirstChannels) {
  // The mixer keeps this pointer, so the object must stay at its address until the destructor
  // removes the callback.
  Mix_SetPostMix(&SdlAudioOutput::MeasurePeak, this);
}

// The order matters: the callback is removed before the object goes away, and channels are halted
// and their partial chunks freed before the cached samples they point into. The mixer closes last.
SdlAudioOutput::~SdlAudioOutput() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (size_t c = 0; c < channels_.size(); ++c) Release(static_cast<int>(c));
  for (auto& [key, converted] : converted_) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Called by the mixer for each mixed buffer, on the audio thread. length is in bytes, and a 16-bit
// sample of 16384 counts as 0.5. For other formats than these two the buffer is counted but the
// peak stays as it was.
void SdlAudioOutput::MeasurePeak(void* self, unsigned char* stream, int length) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  float peak = 0;
  if (output->format_ == AUDIO_S16SYS) {
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::fabs(samples[i] / 32768.f));
  } else if (output->format_ == AUDIO_F32SYS) {
    const auto* samples = reinterpret_cast<const float*>(stream);
    for (int i = 0; i < length / 4; ++i) peak = std::max(peak, std::fabs(samples[i]));
  }
  output->buffers_.fetch_add(1);
  float seen = output->peak_.load();
  // A failed exchange reloads seen, so a larger peak is kept and a reset by TakePeak in between
  // leads to another try.
  while (peak > seen && !output->peak_.compare_exchange_weak(seen, peak)) {
  }
}

// Reads and resets in one atomic step, so no peak arriving between the two is lost.
float SdlAudioOutput::TakePeak() { return peak_.exchange(0); }

// Returns a chunk that the cache owns, or null for an empty clip or a failed conversion; callers
// must not free it.
Mix_Chunk* SdlAudioOutput::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || clip->samples() == 0 || clip->channels() <= 0 || clip->frequency() <= 0) {
    return nullptr;
  }
  if (auto it = converted_.find(clip.get()); it != converted_.end()) {
    // The key is a bare address, which a new clip can reuse after the old one is gone. Only a weak
    // pointer that still leads to this clip proves the entry is its own.
    if (it->second.clip.lock() == clip) return it->second.chunk;
    Mix_FreeChunk(it->second.chunk);
    converted_.erase(it);
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                        format_, static_cast<Uint8>(deviceChannels_), frequency_) < 0) {
    Debug::LogError("Cannot convert the clip '" + clip->name +
                    "' for the audio device: " + SDL_GetError());
    return nullptr;
  }
  const size_t bytes = clip->data().size() * sizeof(int16_t);
  cvt.len = static_cast<int>(bytes);
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len *
  // len_mult. It comes from SDL_malloc because the mixer will release it.
  cvt.buf = static_cast<Uint8*>(SDL_malloc(bytes * static_cast<size_t>(std::max(1, cvt.len_mult))));
  if (!cvt.buf) return nullptr;
  std::memcpy(cvt.buf, clip->data().data(), bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  Mix_Chunk* chunk =
      Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len));
  if (!chunk) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  chunk->allocated = 1;  // the mixer frees the converted samples with the chunk
  converted_[clip.get()] = {clip, chunk};
  return chunk;
}

int SdlAudioOutput::ChannelOf(const AudioSource& source) const {
  for (size_t c = 0; c < channels_.size(); ++c) {
    if (channels_[c].owner == &source) return static_cast<int>(c);
  }
  return -1;
}

// Free means without an owner: a sound that has played out keeps its channel until Play or Stop
// releases it. When 16 are taken the list doubles to 32 and channel 16 is returned. The mixer's
// channel count must grow with it, and references into channels_ become invalid.
int SdlAudioOutput::FreeChannel() {
  for (size_t c = 0; c < channels_.size(); ++c) {
    if (!channels_[c].owner) return static_cast<int>(c);
  }
  const int first = static_cast<int>(channels_.size());
  channels_.resize(channels_.size() * 2);
  Mix_AllocateChannels(static_cast<int>(channels_.size()));
  return first;
}

// Halts before freeing, since the channel may be playing the partial chunk. The whole chunk stays
// in the cache.
void SdlAudioOutput::Release(int channel) {
  Channel& c = channels_[channel];
  Mix_HaltChannel(channel);
  if (c.partial) Mix_FreeChunk(c.partial);
  c = Channel{};
}

void SdlAudioOutput::Play(const AudioSource& source, float position) {
  // A source holds at most one channel, so playing again cuts its earlier sound, even if the clip
  // then turns out to be unplayable.
  if (const int held = ChannelOf(source); held >= 0) Release(held);
  Mix_Chunk* chunk = ChunkFor(source.clip);
  if (!chunk) return;
  const int channel = FreeChannel();
  Channel& c = channels_[channel];
  c.owner = &source;
  // Holding the clip keeps its cache entry from expiring, so the sweep in Update does not free
  // samples a channel still uses.
  c.clip = source.clip;
  const int frameBytes = deviceChannels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8);
  // Rounding down to whole frames keeps left and right aligned: 0.5 seconds at 44100 Hz in 16-bit
  // stereo is 22050 frames of 4 bytes, offset 88200.
  const Uint32 offset =
      static_cast<Uint32>(std::max(0.0, std::floor(static_cast<double>(position) * frequency_))) *
      frameBytes;
  Mix_Volume(channel, static_cast<int>(std::lround(source.EffectiveVolume() * MIX_MAX_VOLUME)));
  // An offset of zero or one at or past the end plays the clip from its start.
  if (offset > 0 && offset < chunk->alen) {
    c.partial = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    // The remainder plays once; looping it would repeat only the tail, so Update starts the whole
    // clip afterwards.
    c.loopsAfterPartial = source.loop;
    Mix_PlayChannel(channel, c.partial, 0);
  } else {
    Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
  }
}

void SdlAudioOutput::Stop(const AudioSource& source) {
  if (const int channel = ChannelOf(source); channel >= 0) Release(channel);
}

void SdlAudioOutput::Pause(const AudioSource& source) {
  if (const int channel = ChannelOf(source); channel >= 0) Mix_Pause(channel);
}

void SdlAudioOutput::Resume(const AudioSource& source) {
  if (const int channel = ChannelOf(source); channel >= 0) Mix_Resume(channel);
}

void SdlAudioOutput::SetVolume(const AudioSource& source, float volume) {
  if (const int channel = ChannelOf(source); channel >= 0) {
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  }
}

void SdlAudioOutput::SetPosition(const AudioSource& source, float position) {
  const int channel = ChannelOf(source);
  if (channel < 0) return;
  // Play starts on a running channel, so the pause has to be remembered and set again. A source
  // without a channel is not started.
  const bool paused = Mix_Paused(channel) != 0;
  Play(source, position);
  if (const int again = ChannelOf(source); paused && again >= 0) Mix_Pause(again);
}

void SdlAudioOutput::Update() {
  for (size_t c = 0; c < channels_.size(); ++c) {
    Channel& ch = channels_[c];
    // Mix_Playing also counts paused channels, so a paused remainder is not taken for a finished
    // one.
    if (!ch.owner || !ch.loopsAfterPartial || Mix_Playing(static_cast<int>(c))) continue;
    Mix_FreeChunk(ch.partial);
    ch.partial = nullptr;
    ch.loopsAfterPartial = false;
    if (Mix_Chunk* whole = ChunkFor(ch.clip)) Mix_PlayChannel(static_cast<int>(c), whole, -1);
  }
  if (++frames_ % kSweepEvery != 0) return;
  // erase returns the next entry, so the iterator advances only when nothing was removed.
  for (auto it = converted_.begin(); it != converted_.end();) {
    if (it->second.clip.expired()) {
      Mix_FreeChunk(it->second.chunk);
      it = converted_.erase(it);
    } else {
      ++it;
    }
  }
}

int SdlAudioOutput::playingChannels() const {
  int playing = 0;
  for (size_t c = 0; c < channels_.size(); ++c) {
    if (channels_[c].owner && Mix_Playing(static_cast<int>(c)) &&
        !Mix_Paused(static_cast<int>(c))) {
      ++playing;
    }
  }
  return playing;
}

void SdlAudioOutput::SetDevicePaused(bool paused) { SDL_PauseAudio(paused ? 1 : 0); }
