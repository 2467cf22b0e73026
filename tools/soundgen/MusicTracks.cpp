/*
 * Writes two looping songs out as data and has Perform render each into a music clip. A song pairs
 * a list of twelve chords with twelve melody bars in the same order, so a change to one list
 * usually needs a matching change in the other. Pitches are MIDI note numbers.
 */
#include "tools/soundgen/MusicTracks.h"

#include "tools/soundgen/ClipFormat.h"
#include "tools/soundgen/Song.h"

namespace soundgen {
namespace {
// C major at 90 bpm, twelve bars (32 s): a theme, its answer, and a bridge that leads home.
Song MenuSong() {
  // Each chord is a low note and three upper ones. The upper notes are inverted to stay within 55
  // to 67, so chord changes move by small steps.
  const Chord c{48, {60, 64, 67}}, am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, g{43, {55, 59, 62}},
      dm{38, {57, 62, 65}}, em{40, {55, 59, 64}};
  Song song;
  song.bpm = 90.0;
  // Twelve bars of four beats at 60 / 90 s per beat make 32 s. The closing G pulls back to the
  // opening C when the loop restarts.
  song.chords = {c, am, f, g, c, am, f, g, dm, em, f, g};
  song.arpeggio = {0, 1, 2, 3, 2, 1, 2, 1};
  song.lead = Lead::kKeys;
  // Each note is its start beat, its length in beats and its pitch; start plus length stays within
  // the bar's 4 beats.
  song.melody = {
      {{0.0, 1.5, 76}, {1.5, 0.5, 74}, {2.0, 1.0, 72}, {3.0, 1.0, 76}},  // C
      {{0.0, 1.5, 81}, {1.5, 0.5, 79}, {2.0, 2.0, 76}},                  // Am
      {{0.0, 1.0, 77}, {1.0, 1.0, 81}, {2.0, 1.5, 84}, {3.5, 0.5, 81}},  // F
      {{0.0, 2.0, 79}, {2.0, 0.5, 77}, {2.5, 0.5, 76}, {3.0, 1.0, 74}},  // G
      {{0.0, 1.5, 76}, {1.5, 0.5, 74}, {2.0, 1.0, 72}, {3.0, 1.0, 79}},  // C
      {{0.0, 1.5, 84}, {1.5, 0.5, 83}, {2.0, 2.0, 81}},                  // Am
      {{0.0, 1.0, 81}, {1.0, 1.0, 79}, {2.0, 1.0, 77}, {3.0, 1.0, 81}},  // F
      {{0.0, 4.0, 79}},                                                  // G
      {{0.0, 1.0, 77}, {1.0, 0.5, 76}, {1.5, 0.5, 77}, {2.0, 2.0, 81}},  // Dm
      {{0.0, 1.0, 79}, {1.0, 0.5, 77}, {1.5, 0.5, 79}, {2.0, 2.0, 83}},  // Em
      {{0.0, 1.5, 84}, {1.5, 0.5, 81}, {2.0, 1.0, 77}, {3.0, 1.0, 81}},  // F
      {{0.0, 2.0, 79}, {2.0, 1.0, 74}, {3.0, 1.0, 71}},                  // G
  };
  return song;
}

// G major at 100 bpm, twelve bars (28.8 s): marimba phrases with room to breathe, a soft shaker.
Song LevelSong() {
  const Chord g{43, {59, 62, 67}}, em{40, {59, 64, 67}}, c{36, {60, 64, 67}}, d{38, {57, 62, 66}},
      am{45, {57, 60, 64}}, bm{47, {59, 62, 66}};
  Song song;
  song.bpm = 100.0;
  song.chords = {g, em, c, d, g, em, c, d, am, bm, c, d};
  song.arpeggio = {0, -1, 1, 2, -1, 1, 3, -1};
  song.lead = Lead::kMarimba;
  song.shaker = true;
  // Gaps are rests: the Em bar waits until beat 3, then 81 and 83 climb into the 84 that opens the
  // C bar.
  song.melody = {
      {{0.0, 0.5, 83}, {0.5, 0.5, 86}, {1.0, 1.0, 83}, {2.0, 2.0, 79}},                  // G
      {{3.0, 0.5, 81}, {3.5, 0.5, 83}},                                                  // Em
      {{0.0, 1.0, 84}, {1.0, 1.0, 83}, {2.0, 2.0, 79}},                                  // C
      {{0.0, 2.0, 81}, {2.0, 1.0, 78}, {3.0, 1.0, 81}},                                  // D
      {{0.0, 0.5, 83}, {0.5, 0.5, 86}, {1.0, 1.0, 83}, {2.0, 1.0, 79}, {3.0, 1.0, 81}},  // G
      {{0.0, 1.0, 83}, {1.0, 1.0, 79}, {2.0, 2.0, 76}},                                  // Em
      {{0.0, 1.0, 76}, {1.0, 1.0, 79}, {2.0, 1.0, 84}, {3.0, 1.0, 83}},                  // C
      {{0.0, 3.0, 81}},                                                                  // D
      {{0.0, 1.0, 84}, {1.0, 0.5, 83}, {1.5, 0.5, 81}, {2.0, 2.0, 76}},                  // Am
      {{0.0, 1.0, 86}, {1.0, 1.0, 83}, {2.0, 2.0, 78}},                                  // Bm
      {{0.0, 1.0, 76}, {1.0, 1.0, 79}, {2.0, 1.0, 84}, {3.0, 1.0, 88}},                  // C
      {{0.0, 2.0, 86}, {2.0, 1.0, 81}, {3.0, 1.0, 78}},                                  // D
  };
  return song;
}

// Adds the shared prefix, so "Menu" becomes "Music_Menu", and sets the quieter music peak.
Clip Track(const char* name, const Song& song) {
  return {std::string(kMusicPrefix) + name, Perform(song), kMusicPeak};
}
}  // namespace

std::vector<Clip> MusicTracks() { return {Track("Menu", MenuSong()), Track("Level", LevelSong())}; }
}  // namespace soundgen
