#pragma once
#include <vector>

#include "tools/soundgen/Signal.h"

namespace soundgen {
// A short looping piece in 4/4, one chord per bar. Pitches are MIDI note numbers.
struct Chord {
  double bass = 48.0;
  std::vector<double> notes;  // the pad's voicing, low to high
};

struct MelodyNote {
  double beat = 0.0;  // within its bar
  double beats = 1.0;
  double note = 72.0;
};

enum class Lead { kKeys, kMarimba };

struct Song {
  double bpm = 90.0;
  std::vector<Chord> chords;
  std::vector<std::vector<MelodyNote>> melody;  // one list per bar; an empty bar rests
  // One step per eighth note, repeated every bar: an index into the chord's notes, played an
  // octave above the pad (indices past the chord climb one more octave); -1 rests.
  std::vector<int> arpeggio;
  Lead lead = Lead::kKeys;
  bool shaker = false;
};

double LengthSeconds(const Song& song);
// Plays the song on pad, bass, plucked arpeggio and lead as one seamless loop.
Signal Perform(const Song& song);
}  // namespace soundgen
