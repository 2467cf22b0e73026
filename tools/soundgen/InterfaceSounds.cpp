#include "tools/soundgen/InterfaceSounds.h"

#include "tools/soundgen/Gestures.h"
#include "tools/soundgen/Pitch.h"
#include "tools/soundgen/Timbres.h"

namespace soundgen {
namespace {
// A major-key root for the tuned effects, so rewards that follow each other agree.
constexpr double kRoot = 72.0;  // C5

Clip Button() {
  return MakeEffect("Button_1", 0.15, 0.0, [](Signal& s) {
    Pop(s, 0.0, 1150.0, 720.0, 0.022, 0.8);
    Click(s, 0.0, 3200.0, 0.25, 11);
  });
}

Clip Switcher() {
  return MakeEffect("Switcher_1", 0.3, 0.0, [](Signal& s) {
    Click(s, 0.0, 2600.0, 0.3, 21);
    Marimba(s, 0.0, Note(79), 0.05, 0.6);
    Marimba(s, 0.06, Note(86), 0.07, 0.7);
  });
}

Clip Tap() {
  return MakeEffect("Tap_1", 0.5, 0.12, [](Signal& s) {
    Chime(s, 0.0, Note(88), 0.16, 0.8);
    Click(s, 0.0, 4000.0, 0.15, 31);
  });
}

// A bright two-note chime with a glint on top; the variants climb different intervals of the
// same key so repeated finds stay fresh.
Clip FindDifference(int variant, double first, double second) {
  return MakeEffect("FindDifference_" + std::to_string(variant), 1.0, 0.16, [=](Signal& s) {
    Chime(s, 0.0, Note(first), 0.22, 0.7);
    Chime(s, 0.075, Note(second), 0.3, 0.8);
    Sparkles(s, 0.12, 0.2, 3, kRoot + 24.0, 0.18, 40 + variant);
  });
}

// Two short hummed "uh-uh" pulses, low and muffled: clearly wrong, never harsh.
Clip Error(int variant, double pitch) {
  return MakeEffect("Error_" + std::to_string(variant), 0.5, 0.0, [=](Signal& s) {
    for (int pulse = 0; pulse < 2; ++pulse) {
      const double freq = pitch * (pulse == 0 ? 1.0 : 0.87);
      for (double detune : {1.0, 1.03}) {
        Tone buzz;
        buzz.freq = freq * detune;
        buzz.glideTo = freq * detune * 0.94;
        buzz.glideTime = 0.15;
        buzz.partials = BuzzPartials();
        buzz.env = {0.012, 0.05, 0.08, 0.04, 0.17};
        buzz.gain = 0.5;
        AddTone(s, pulse * 0.17, buzz);
      }
    }
  });
}

Clip WinCheckmarksAnimation() {
  return MakeEffect("WinCheckmarksAnimation_1", 1.7, 0.2, [](Signal& s) {
    HarpRun(s, 0.0, 0.055, 0, 11, kRoot, 0.5);
    for (double note : {84.0, 88.0, 91.0}) Chime(s, 0.66, Note(note), 0.4, 0.35);
  });
}

// A short fanfare: a rising triplet and a held major chord with bells on top.
Clip CompleteLevelWindow() {
  return MakeEffect("CompleteLevelWindow_1", 1.9, 0.2, [](Signal& s) {
    const double triplet[] = {67.0, 72.0, 76.0};
    for (int i = 0; i < 3; ++i) Marimba(s, i * 0.11, Note(triplet[i]), 0.12, 0.6);
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
      Tone horn;
      horn.freq = Note(note);
      horn.partials = HornPartials();
      horn.vibratoDepth = 0.08;
      horn.vibratoDelay = 0.3;
      horn.env = {0.03, 0.2, 0.5, 0.3, 1.4};
      horn.gain = 0.22;
      AddTone(s, 0.33, horn);
    }
    for (double note : {84.0, 88.0, 91.0, 96.0}) Chime(s, 0.33, Note(note), 0.45, 0.25);
    Sparkles(s, 0.5, 0.8, 6, kRoot + 24.0, 0.15, 61);
  });
}

// A soft ocarina sighing down a minor phrase over a muted chord: sorry, try again.
Clip Loose() {
  return MakeEffect("Loose_1", 1.9, 0.18, [](Signal& s) {
    const struct {
      double note, at, length;
    } phrase[] = {{69.0, 0.0, 0.26}, {67.0, 0.26, 0.26}, {64.0, 0.52, 0.26}, {62.0, 0.78, 0.9}};
    for (const auto& n : phrase) {
      Tone ocarina;
      ocarina.freq = Note(n.note);
      ocarina.partials = FlutePartials();
      ocarina.vibratoDepth = n.length > 0.5 ? 0.25 : 0.0;
      ocarina.vibratoDelay = 0.2;
      ocarina.env = {0.03, 0.0, n.length > 0.5 ? 0.5 : 0.0, 0.08, n.length + 0.05};
      ocarina.gain = 0.55;
      AddTone(s, n.at, ocarina);
    }
    for (double note : {50.0, 57.0, 65.0}) {
      AddPluck(s, 0.78, {Note(note), 1.4, 1.1, 0.25, 0.35, 71});
    }
  });
}

// Tick-tock of a small clock with a soft beep on each tick.
Clip AllertTimer() {
  return MakeEffect("AllertTimer_1", 1.1, 0.0, [](Signal& s) {
    for (int i = 0; i < 4; ++i) {
      Knock(s, i * 0.25, i % 2 == 0 ? 1900.0 : 1500.0, 0.006, 0.6, 80 + i);
      if (i % 2 == 0) Marimba(s, i * 0.25 + 0.01, Note(81), 0.08, 0.35);
    }
  });
}

Clip CheckmarkAnimationSound() {
  return MakeEffect("CheckmarkAnimationSound_1", 0.35, 0.08, [](Signal& s) {
    Pop(s, 0.0, 600.0, 1250.0, 0.03, 0.4);
    Marimba(s, 0.01, Note(81), 0.1, 0.7);
  });
}

// The star lands in the counter: a ding with a glint.
Clip StarToCounterSound(int variant, double note) {
  return MakeEffect("StarToCounterSound_" + std::to_string(variant), 0.7, 0.14, [=](Signal& s) {
    Chime(s, 0.0, Note(note), 0.2, 0.7);
    Chime(s, 0.04, Note(note + 12.0), 0.1, 0.25);
    Sparkles(s, 0.05, 0.15, 2, kRoot + 24.0, 0.15, 90 + variant);
  });
}

// The star takes off: a rising whoosh with a faint whistle.
Clip StarToButtonSound() {
  return MakeEffect("StarToButtonSound_1", 0.5, 0.0, [](Signal& s) {
    Whoosh(s, 0.0, 0.45, 500.0, 3600.0, 1.0, 101);
    Tone whistle;
    whistle.freq = 700.0;
    whistle.glideTo = 1500.0;
    whistle.glideTime = 0.4;
    whistle.env = {0.2, 0.0, 0.1, 0.12, 0.45};
    whistle.gain = 0.08;
    AddTone(s, 0.0, whistle);
  });
}

// A rising glimmer: ordered bell steps over a breath of high air.
Clip ShineAppearSound() {
  return MakeEffect("ShineAppearSound_1", 0.9, 0.2, [](Signal& s) {
    for (int i = 0; i < 6; ++i) {
      Chime(s, i * 0.045, Note(Pentatonic(5 + i, kRoot + 12.0)), 0.12, 0.35 + 0.05 * i);
    }
    Noise air;
    air.env = {0.15, 0.0, 0.12, 0.1, 0.5};
    air.centerHz = 7000.0;
    air.q = 0.6;
    air.gain = 0.06;
    air.seed = 111;
    AddNoise(s, 0.0, air);
  });
}

Clip QuestCompleteCheckmarkSound() {
  return MakeEffect("QuestCompleteCheckmarkSound_1", 0.7, 0.12, [](Signal& s) {
    Click(s, 0.0, 3000.0, 0.25, 121);
    Marimba(s, 0.0, Note(79), 0.09, 0.6);
    Marimba(s, 0.1, Note(84), 0.18, 0.75);
    Chime(s, 0.1, Note(96), 0.15, 0.15);
  });
}

// The chest lands with a wooden thump and a small bounce.
Clip ChestJumpSound() {
  return MakeEffect("ChestJumpSound_1", 0.5, 0.06, [](Signal& s) {
    Thud(s, 0.0, 140.0, 55.0, 0.07, 1.0, 131);
    Knock(s, 0.0, 320.0, 0.02, 0.35, 132);
    Thud(s, 0.17, 120.0, 60.0, 0.05, 0.35, 133);
  });
}

// A latch, a short creak of the lid, and the treasure's shimmer rising.
Clip ChestOpeningSound() {
  return MakeEffect("ChestOpeningSound_1", 1.3, 0.2, [](Signal& s) {
    Strike(s, 0.0, 2300.0, 0.02, 0.45, MetalPartials(), 141);
    AddCreak(s, 0.04, {0.25, 55.0, 35.0, 750.0, 0.9, 142});
    for (int i = 0; i < 6; ++i) {
      Chime(s, 0.25 + i * 0.05, Note(Pentatonic(i, kRoot + 12.0)), 0.18, 0.3);
    }
    Noise air;
    air.env = {0.3, 0.0, 0.25, 0.2, 0.8};
    air.centerHz = 5000.0;
    air.q = 0.6;
    air.gain = 0.07;
    air.seed = 143;
    AddNoise(s, 0.25, air);
  });
}

// Quick woody ticks climbing the scale; the count stops the clip when it ends.
Clip RewardCountingSound() {
  return MakeEffect("RewardCountingSound_1", 1.3, 0.0, [](Signal& s) {
    for (int i = 0; i < 16; ++i) {
      Marimba(s, i * 0.075, Note(Pentatonic(i, kRoot + 7.0)), 0.025, 0.55);
      Click(s, i * 0.075, 4000.0, 0.12, 150 + i);
    }
  });
}

// The hint reaches its button: a bubbly bloop and a plink.
Clip HintToButtonSound() {
  return MakeEffect("HintToButtonSound_1", 0.6, 0.12, [](Signal& s) {
    Pop(s, 0.0, 320.0, 950.0, 0.045, 0.6);
    Marimba(s, 0.03, Note(86), 0.12, 0.55);
    Chime(s, 0.03, Note(98), 0.08, 0.15);
  });
}

// The biggest reward: a sweeping harp, a bright chord, a warm swell and sparkles.
Clip AreaCompleteSound() {
  return MakeEffect("AreaCompleteSound_1", 2.5, 0.25, [](Signal& s) {
    HarpRun(s, 0.0, 0.035, -5, 10, kRoot, 0.4);
    for (double note : {60.0, 67.0, 72.0, 76.0}) {
      Tone swell;
      swell.freq = Note(note);
      swell.partials = HornPartials();
      swell.vibratoDepth = 0.06;
      swell.vibratoDelay = 0.4;
      swell.env = {0.08, 0.3, 0.7, 0.4, 1.8};
      swell.gain = 0.16;
      AddTone(s, 0.5, swell);
    }
    for (double note : {84.0, 88.0, 91.0, 96.0}) Chime(s, 0.53, Note(note), 0.6, 0.28);
    Sparkles(s, 0.7, 1.1, 9, kRoot + 24.0, 0.16, 171);
  });
}

Clip StarAppearingSound() {
  return MakeEffect("StarAppearingSound_1", 0.55, 0.12, [](Signal& s) {
    Pop(s, 0.0, 420.0, 1600.0, 0.09, 0.5);
    Chime(s, 0.07, Note(96), 0.12, 0.35);
  });
}

// A key turning: a scrape, then click-clack of the bolt.
Clip LockSound() {
  return MakeEffect("LockSound_1", 0.5, 0.05, [](Signal& s) {
    Noise scrape;
    scrape.env = {0.02, 0.0, 0.0, 0.03, 0.09};
    scrape.centerHz = 4200.0;
    scrape.q = 2.0;
    scrape.grainRate = 600.0;
    scrape.gain = 0.35;
    scrape.seed = 301;
    AddNoise(s, 0.0, scrape);
    Strike(s, 0.1, 1800.0, 0.03, 0.7, MetalPartials(), 302);
    Strike(s, 0.19, 1250.0, 0.035, 0.8, MetalPartials(), 303);
    Knock(s, 0.19, 300.0, 0.02, 0.4, 304);
  });
}

// A whistle climbs, bursts and crackles; the second variant bursts twice.
Clip FireworksSound(int variant) {
  return MakeEffect("FireworksSound_" + std::to_string(variant), 1.9, 0.15, [=](Signal& s) {
    const double rise = variant == 1 ? 0.5 : 0.35;
    Tone whistle;
    whistle.freq = 900.0;
    whistle.glideTo = 2100.0;
    whistle.glideTime = rise;
    whistle.env = {0.05, 0.0, 0.0, 0.08, rise};
    whistle.gain = 0.12;
    AddTone(s, 0.0, whistle);
    Whoosh(s, 0.0, rise, 1200.0, 3500.0, 0.25, 310 + variant);
    const int bursts = variant == 1 ? 1 : 2;
    for (int b = 0; b < bursts; ++b) {
      const double at = rise + b * 0.28;
      Thud(s, at, 110.0, 40.0, 0.12, 0.8, 320 + b);
      Noise bang;
      bang.env = {0.002, 0.0, 0.12, 0.05, 0.5};
      bang.centerHz = 1400.0;
      bang.pass = Pass::kLow;
      bang.gain = 0.7;
      bang.seed = 330 + b;
      AddNoise(s, at, bang);
      AddCrackle(s, at + 0.08, 1.1, 70.0, 0.5, 340 + variant * 10 + b);
    }
  });
}

// Random tinkles on the pentatonic scale; variants differ only in their draw.
Clip SparkleSound(int variant) {
  return MakeEffect("SparkleSound_" + std::to_string(variant), 1.0, 0.2, [=](Signal& s) {
    Sparkles(s, 0.0, 0.55, 7, kRoot + 12.0, 0.5, 390 + variant);
    Noise air;
    air.env = {0.1, 0.0, 0.2, 0.1, 0.6};
    air.centerHz = 8000.0;
    air.q = 0.6;
    air.gain = 0.05;
    air.seed = 399;
    AddNoise(s, 0.0, air);
  });
}
}  // namespace

std::vector<Clip> InterfaceSounds() {
  return {Button(),
          Switcher(),
          Tap(),
          FindDifference(1, 84.0, 91.0),
          FindDifference(2, 86.0, 93.0),
          FindDifference(3, 88.0, 95.0),
          Error(1, 210.0),
          Error(2, 190.0),
          WinCheckmarksAnimation(),
          CompleteLevelWindow(),
          Loose(),
          AllertTimer(),
          CheckmarkAnimationSound(),
          StarToCounterSound(1, 88.0),
          StarToCounterSound(2, 91.0),
          StarToButtonSound(),
          ShineAppearSound(),
          QuestCompleteCheckmarkSound(),
          ChestJumpSound(),
          ChestOpeningSound(),
          RewardCountingSound(),
          HintToButtonSound(),
          AreaCompleteSound(),
          StarAppearingSound(),
          LockSound(),
          FireworksSound(1),
          FireworksSound(2),
          SparkleSound(1),
          SparkleSound(2)};
}
}  // namespace soundgen
