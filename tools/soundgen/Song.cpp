/*
 * Turns a Song into audio by laying its parts over one another in a single buffer. Perform hands
 * RenderLoop the loop length and a callback, which adds pad, bass, arpeggio, melody and the
 * optional shaker. Bars and beats are converted to seconds just before each voice is called. The
 * chord list sets the number of bars, and the parts only add, so none depends on another having
 * run first.
 */
#include "tools/soundgen/Song.h"

#include "tools/soundgen/Gestures.h"
#include "tools/soundgen/MusicLoop.h"
#include "tools/soundgen/Pitch.h"
#include "tools/soundgen/Timbres.h"

namespace soundgen {
namespace {
constexpr int kBeatsPerBar = 4;
constexpr double kTailSeconds = 3.0;
constexpr double kRoom = 0.32;
constexpr double kPadDetuneCents = 6.0;

double BeatSeconds(const Song& song) { return 60.0 / song.bpm; }

// Each chord swells in and overlaps the next one as it fades, so the harmony never gaps.
void AddPad(Signal& out, const Song& song) {
  const double bar = BeatSeconds(song) * kBeatsPerBar;
  for (std::size_t b = 0; b < song.chords.size(); ++b) {
    for (double note : song.chords[b].notes) {
      for (double cents : {-kPadDetuneCents, kPadDetuneCents}) {
        Tone pad;
        // Two voices 12 cents apart beat slowly against each other: around 440 Hz that is about
        // three times a second.
        pad.freq = Note(note + cents / 100.0);
        pad.partials = PadPartials();
        pad.env = {0.45, 0.0, 0.0, 0.7, bar + 0.6};
        pad.gain = 0.06;
        AddTone(out, b * bar, pad);
      }
    }
  }
}

// The root on the downbeat and again just after the middle of the bar: a slow, soft pulse.
void AddBass(Signal& out, const Song& song) {
  const double beat = BeatSeconds(song);
  for (std::size_t b = 0; b < song.chords.size(); ++b) {
    // The lengths leave a gap of 0.1 beat: the first note ends at 2.4 before the second at 2.5,
    // which ends at 3.9 before the next bar.
    for (double at : {0.0, 2.5}) {
      Tone bass;
      bass.freq = Note(song.chords[b].bass);
      bass.partials = {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.6}, {3.0, 0.08, 0.4}};
      bass.env = {0.012, 0.0, 0.9, 0.12, beat * (at == 0.0 ? 2.4 : 1.4)};
      bass.gain = at == 0.0 ? 0.34 : 0.24;
      AddTone(out, (b * kBeatsPerBar + at) * beat, bass);
    }
  }
}

void AddArpeggio(Signal& out, const Song& song) {
  const double eighth = BeatSeconds(song) / 2.0;
  const int steps = static_cast<int>(song.arpeggio.size());
  for (std::size_t b = 0; b < song.chords.size(); ++b) {
    const std::vector<double>& notes = song.chords[b].notes;
    const int size = static_cast<int>(notes.size());
    for (int step = 0; step < kBeatsPerBar * 2; ++step) {
      // The pattern needs at least one step. One shorter than eight repeats within the bar, and
      // entries after the eighth are not reached.
      const int index = song.arpeggio[step % steps];
      if (index < 0) continue;
      // With three notes, index 1 plays the second note one octave up, while index 4 wraps to the
      // same note two octaves up.
      const double note = notes[index % size] + 12.0 * (1 + index / size);
      // The downbeat leans in a little; the rest stay light.
      const double gain = step % 4 == 0 ? 0.2 : 0.14;
      // A bar has eight steps, so the seed differs for every bar and step, yet stays the same from
      // build to build.
      AddPluck(out, (b * kBeatsPerBar * 2 + step) * eighth,
               {Note(note), 1.1, 1.6, 0.35, gain, 7000 + b * 16 + step});
    }
  }
}

void AddLeadNote(Signal& out, const Song& song, double at, const MelodyNote& n) {
  if (song.lead == Lead::kMarimba) {
    Marimba(out, at, Note(n.note), 0.22 + 0.08 * n.beats, 0.5);
    return;
  }
  Tone keys;
  keys.freq = Note(n.note);
  keys.partials = KeysPartials();
  // Only notes of two beats or more get vibrato, and it waits 0.35 s so the attack stays steady.
  keys.vibratoDepth = n.beats >= 2.0 ? 0.06 : 0.0;
  keys.vibratoDelay = 0.35;
  keys.env = {0.006, 0.0, 0.45 + 0.15 * n.beats, 0.15, n.beats * BeatSeconds(song) + 0.45};
  keys.gain = 0.4;
  AddTone(out, at, keys);
}

void AddMelody(Signal& out, const Song& song) {
  const double beat = BeatSeconds(song);
  for (std::size_t bar = 0; bar < song.melody.size(); ++bar) {
    for (const MelodyNote& n : song.melody[bar]) {
      // Beats count from the start of the song here: beat 1.5 of the third bar is 2 * 4 + 1.5 =
      // 9.5 beats in.
      AddLeadNote(out, song, (bar * kBeatsPerBar + n.beat) * beat, n);
    }
  }
}

// A brushed shaker on the off-beats, barely there, to keep a level's pace gently moving.
void AddShaker(Signal& out, const Song& song) {
  const double eighth = BeatSeconds(song) / 2.0;
  const int steps = static_cast<int>(song.chords.size()) * kBeatsPerBar * 2;
  for (int step = 1; step < steps; step += 2) {
    Noise shake;
    shake.env = {0.012, 0.0, 0.025, 0.02, 0.09};
    shake.centerHz = 6500.0;
    shake.pass = Pass::kHigh;
    // Steps 3 and 7, the off-beats after beats two and four, are slightly louder.
    shake.gain = step % 4 == 3 ? 0.05 : 0.035;
    shake.seed = 9000 + step;
    AddNoise(out, step * eighth, shake);
  }
}
}  // namespace

// Eight chords at 90 bpm last 60 / 90 * 4 * 8 = 21.3 s. Melody bars beyond the last chord do not
// lengthen the loop.
double LengthSeconds(const Song& song) {
  return BeatSeconds(song) * kBeatsPerBar * static_cast<double>(song.chords.size());
}

Signal Perform(const Song& song) {
  return RenderLoop(LengthSeconds(song), kTailSeconds, kRoom, [&](Signal& out) {
    AddPad(out, song);
    AddBass(out, song);
    AddArpeggio(out, song);
    AddMelody(out, song);
    if (song.shaker) AddShaker(out, song);
  });
}
}  // namespace soundgen
