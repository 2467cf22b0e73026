#include "tools/soundgen/BuildSounds.h"

#include <cmath>
#include <string>

#include "tools/soundgen/Gestures.h"
#include "tools/soundgen/Pitch.h"
#include "tools/soundgen/Timbres.h"

namespace soundgen {
namespace {
constexpr double kRoot = 72.0;  // C5, shared with the interface chimes

std::string Variant(const char* type, int variant) {
  return std::string(type) + "_" + std::to_string(variant);
}

// Hammer on a nail into wood: the nail's ring climbs a little as it goes in.
Clip HummerSound(int variant, int hits) {
  return MakeEffect(Variant("HummerSound", variant), 0.8, 0.06, [=](Signal& s) {
    const double spacing = variant == 1 ? 0.2 : 0.26;
    for (int i = 0; i < hits; ++i) {
      const double at = i * spacing;
      Strike(s, at, 1850.0 + 90.0 * i, 0.035, 0.4, MetalPartials(), 1900 + variant * 10 + i);
      Knock(s, at, 230.0, 0.03, 0.8, 1950 + variant * 10 + i);
    }
  });
}

// Fabric shaken out: grainy swishes in the mid-highs.
Clip ClothSound(int variant) {
  return MakeEffect(Variant("ClothSound", variant), 0.7, 0.0, [=](Signal& s) {
    const int swishes = variant == 1 ? 2 : 1;
    for (int i = 0; i < swishes; ++i) {
      Noise cloth;
      const double length = variant == 1 ? 0.26 : 0.5;
      cloth.env = {length * 0.4, 0.0, length * 0.25, length * 0.2, length};
      cloth.centerHz = 1700.0 - 300.0 * i;
      cloth.centerToHz = 2700.0 - 500.0 * i;
      cloth.q = 0.8;
      cloth.grainRate = 220.0;
      cloth.gain = 0.9;
      cloth.seed = 2000 + variant * 10 + i;
      AddNoise(s, i * 0.24, cloth);
    }
    if (variant == 2) Thud(s, 0.42, 160.0, 90.0, 0.03, 0.25, 2050);
  });
}

// Leaves rustle as flowers open on a light harp.
Clip FlowersSound() {
  return MakeEffect("FlowersSound_1", 1.3, 0.18, [](Signal& s) {
    Noise leaves;
    leaves.env = {0.12, 0.0, 0.15, 0.1, 0.4};
    leaves.centerHz = 3200.0;
    leaves.q = 0.7;
    leaves.grainRate = 260.0;
    leaves.gain = 0.35;
    leaves.seed = 2101;
    AddNoise(s, 0.0, leaves);
    HarpRun(s, 0.06, 0.075, 2, 7, kRoot, 0.45);
    Chime(s, 0.45, Note(Pentatonic(9, kRoot)), 0.25, 0.2);
  });
}

// A friendly meow: pitch rises and falls while the mouth opens "i-a-ow".
Clip MeowSound(int variant, double low, double high, double length) {
  return MakeEffect(Variant("MeowSound", variant), length + 0.05, 0.08, [=](Signal& s) {
    Vowel meow;
    meow.keys = {{0.0, low, 380.0, 2300.0},
                 {length * 0.3, high, 950.0, 1700.0},
                 {length * 0.75, high * 0.9, 800.0, 1300.0},
                 {length, low * 0.85, 500.0, 900.0}};
    meow.env = {0.05, length * 0.35, length * 0.4, length * 0.3, length};
    meow.gain = 0.5;
    AddVowel(s, 0.0, meow);
  });
}

// A light switch clicks and the lamp answers with a warm glassy ting.
Clip LightSound() {
  return MakeEffect("LightSound_1", 0.7, 0.15, [](Signal& s) {
    Click(s, 0.0, 3600.0, 0.6, 2301);
    Knock(s, 0.012, 1400.0, 0.008, 0.45, 2302);
    Chime(s, 0.05, Note(kRoot + 24.0), 0.22, 0.3);
  });
}

// Glazed plates set down on each other: short bright clinks.
Clip PlatesSound() {
  return MakeEffect("PlatesSound_1", 0.7, 0.1, [](Signal& s) {
    const double pitches[] = {2100.0, 2550.0, 2300.0};
    for (int i = 0; i < 3; ++i) {
      Strike(s, i * 0.11 + (i == 2 ? 0.05 : 0.0), pitches[i], 0.06, 0.55 - 0.1 * i, GlassPartials(),
             2400 + i);
    }
  });
}

// Pages riffle, then the book closes with a soft slap.
Clip BookSound() {
  return MakeEffect("BookSound_1", 0.5, 0.05, [](Signal& s) {
    Noise pages;
    pages.env = {0.03, 0.0, 0.06, 0.04, 0.18};
    pages.centerHz = 2600.0;
    pages.centerToHz = 1800.0;
    pages.q = 0.9;
    pages.grainRate = 500.0;
    pages.gain = 0.6;
    pages.seed = 2501;
    AddNoise(s, 0.0, pages);
    Thud(s, 0.2, 170.0, 110.0, 0.04, 0.8, 2502);
    Noise slap;
    slap.env = {0.001, 0.0, 0.012, 0.01, 0.06};
    slap.centerHz = 1500.0;
    slap.pass = Pass::kLow;
    slap.gain = 0.6;
    slap.seed = 2503;
    AddNoise(s, 0.2, slap);
  });
}

// Something set down on a table: a soft thud and a tiny settle.
Clip PutSound() {
  return MakeEffect("PutSound_1", 0.35, 0.05, [](Signal& s) {
    Thud(s, 0.0, 190.0, 125.0, 0.035, 0.8, 2601);
    Knock(s, 0.0, 420.0, 0.015, 0.35, 2602);
    Knock(s, 0.07, 480.0, 0.01, 0.15, 2603);
  });
}

// Generic build: a pop and a rising marimba triad.
Clip CommonBuildSound() {
  return MakeEffect("CommonBuildSound_1", 0.7, 0.12, [](Signal& s) {
    Pop(s, 0.0, 260.0, 820.0, 0.04, 0.5);
    for (int i = 0; i < 3; ++i) Marimba(s, 0.05 + i * 0.07, Note(kRoot + 4.0 * i), 0.12, 0.6);
  });
}

// Generic build: a whoosh into a woody clack-clack.
Clip CommonBuildSound2() {
  return MakeEffect("CommonBuildSound2_1", 0.6, 0.08, [](Signal& s) {
    Whoosh(s, 0.0, 0.17, 800.0, 2600.0, 0.6, 2801);
    Knock(s, 0.15, 620.0, 0.025, 0.8, 2802);
    Knock(s, 0.27, 820.0, 0.03, 0.85, 2803);
  });
}

// Generic build: bubbles popping up a scale, ending on a ding.
Clip CommonBuildSound3() {
  return MakeEffect("CommonBuildSound3_1", 0.9, 0.12, [](Signal& s) {
    for (int i = 0; i < 4; ++i) {
      const double from = 300.0 * std::pow(1.3, i);
      Pop(s, i * 0.08, from, from * 2.3, 0.035, 0.5);
    }
    Chime(s, 0.33, Note(kRoot + 19.0), 0.18, 0.4);
  });
}

// A toy car: a little engine putter and a two-tone "beep-beep".
Clip CarSound() {
  return MakeEffect("CarSound_1", 0.85, 0.06, [](Signal& s) {
    Tone engine;
    engine.freq = 48.0;
    engine.glideTo = 62.0;
    engine.glideTime = 0.6;
    engine.partials = {
        {1.0, 1.0, 1.0}, {2.0, 0.7, 1.0}, {3.0, 0.5, 1.0}, {4.0, 0.3, 1.0}, {6.0, 0.15, 1.0}};
    engine.env = {0.08, 0.3, 0.3, 0.2, 0.75};
    engine.gain = 0.25;
    AddTone(s, 0.0, engine);
    for (int honk = 0; honk < 2; ++honk) {
      for (double freq : {349.0, 440.0}) {
        Tone horn;
        horn.freq = freq;
        horn.partials = HornPartials();
        horn.env = {0.008, 0.1, 0.0, 0.03, 0.14};
        horn.gain = 0.3;
        AddTone(s, 0.12 + honk * 0.2, horn);
      }
    }
  });
}

// A lamp that glows up: a soft click, then a warm rising hum and a glint.
Clip Light2Sound() {
  return MakeEffect("Light2Sound_1", 0.75, 0.15, [](Signal& s) {
    Click(s, 0.0, 2800.0, 0.4, 3301);
    Tone glow;
    glow.freq = 220.0;
    glow.glideTo = 330.0;
    glow.glideTime = 0.25;
    glow.partials = {{1.0, 1.0, 1.0}, {2.0, 0.3, 1.0}, {3.0, 0.1, 1.0}};
    glow.env = {0.15, 0.05, 0.2, 0.1, 0.6};
    glow.gain = 0.5;
    AddTone(s, 0.02, glow);
    Chime(s, 0.22, Note(kRoot + 28.0), 0.15, 0.2);
  });
}

// Small parts screwed on: a ratchet's ticks and a final metal clink.
Clip DetailsSound() {
  return MakeEffect("DetailsSound_1", 0.5, 0.05, [](Signal& s) {
    for (int i = 0; i < 8; ++i) Click(s, i * 0.033, 3100.0 + 60.0 * i, 0.5, 3401 + i);
    Strike(s, 0.3, 2900.0, 0.04, 0.4, MetalPartials(), 3410);
  });
}

// Glass jars touching: lower and longer-ringing than plates, with a hollow body.
Clip JarsSound() {
  return MakeEffect("JarsSound_1", 0.9, 0.12, [](Signal& s) {
    Strike(s, 0.0, 1400.0, 0.12, 0.5, GlassPartials(), 3501);
    Tone hollow;
    hollow.freq = 700.0;
    hollow.env = {0.002, 0.0, 0.08, 0.02, 0.4};
    hollow.gain = 0.25;
    AddTone(s, 0.0, hollow);
    Strike(s, 0.16, 1720.0, 0.1, 0.4, GlassPartials(), 3502);
  });
}

// Tiles laid in a row: quick hard ceramic clacks.
Clip TilesSound() {
  return MakeEffect("TilesSound_1", 0.5, 0.06, [](Signal& s) {
    const std::vector<Partial> tile = {{1.0, 1.0, 1.0}, {1.71, 0.6, 0.7}, {2.93, 0.3, 0.5}};
    for (int i = 0; i < 4; ++i) {
      Strike(s, i * 0.085, 1150.0 + (i % 2) * 140.0, 0.018, 0.7, tile, 3601 + i);
    }
  });
}

// A table slid into place and set down on its legs.
Clip TableSound() {
  return MakeEffect("TableSound_1", 0.6, 0.06, [](Signal& s) {
    Noise slide;
    slide.env = {0.05, 0.0, 0.0, 0.05, 0.2};
    slide.centerHz = 650.0;
    slide.centerToHz = 420.0;
    slide.q = 1.2;
    slide.grainRate = 400.0;
    slide.gain = 0.6;
    slide.seed = 3701;
    AddNoise(s, 0.0, slide);
    Knock(s, 0.22, 140.0, 0.06, 0.9, 3702);
    Knock(s, 0.3, 170.0, 0.05, 0.7, 3703);
  });
}

// A chair: a short creak of the frame and its legs touching down.
Clip ChairSound() {
  return MakeEffect("ChairSound_1", 0.5, 0.05, [](Signal& s) {
    AddCreak(s, 0.0, {0.2, 70.0, 45.0, 650.0, 0.8, 4001});
    Knock(s, 0.2, 300.0, 0.035, 0.8, 4002);
    Knock(s, 0.27, 340.0, 0.03, 0.6, 4003);
  });
}

// Blocks stacked one on another, each a step higher.
Clip StackSound() {
  return MakeEffect("StackSound_1", 0.5, 0.06, [](Signal& s) {
    const double pitches[] = {500.0, 630.0, 760.0};
    for (int i = 0; i < 3; ++i) Knock(s, i * 0.13, pitches[i], 0.045, 0.7 + 0.1 * i, 4101 + i);
  });
}

// A bicycle bell: a quick roll of strikes rings it, twice.
Clip BicycleSound() {
  return MakeEffect("BicycleSound_1", 1.2, 0.1, [](Signal& s) {
    for (int ring = 0; ring < 2; ++ring) {
      for (int strike = 0; strike < 4; ++strike) {
        Tone bell;
        bell.freq = 2050.0;
        bell.partials = RingPartials();
        const bool last = strike == 3;
        bell.env = {0.001, 0.0, last ? 0.18 : 0.04, 0.03, last ? 0.7 : 0.04};
        bell.gain = last ? 0.5 : 0.3;
        AddTone(s, ring * 0.4 + strike * 0.035, bell);
      }
    }
  });
}

// Leaves in the wind: a dense high rustle that swells and settles; the variants are two gusts.
Clip TreeSound(int variant) {
  return MakeEffect(Variant("TreeSound", variant), 1.2, 0.0, [=](Signal& s) {
    const int gusts = variant == 1 ? 1 : 2;
    for (int g = 0; g < gusts; ++g) {
      const double length = gusts == 1 ? 1.0 : 0.55;
      Noise leaves;
      leaves.env = {length * 0.35, 0.0, length * 0.3, length * 0.3, length};
      leaves.centerHz = 3600.0 + 400.0 * g;
      leaves.q = 0.6;
      leaves.grainRate = 600.0;
      leaves.gain = 0.8;
      leaves.seed = 4300 + variant * 10 + g;
      AddNoise(s, g * 0.45, leaves);
      leaves.centerHz = 1300.0;
      leaves.grainRate = 120.0;
      leaves.gain = 0.4;
      leaves.seed += 5;
      AddNoise(s, g * 0.45, leaves);
    }
  });
}

// A rope pulled taut: it creaks under tension, then the knot snaps tight.
Clip RopeSound() {
  return MakeEffect("RopeSound_1", 0.65, 0.05, [](Signal& s) {
    AddCreak(s, 0.0, {0.35, 45.0, 28.0, 520.0, 0.8, 4401});
    Whoosh(s, 0.3, 0.12, 1600.0, 600.0, 0.5, 4402);
    Thud(s, 0.4, 200.0, 120.0, 0.025, 0.5, 4403);
  });
}

// Climbing a ladder: four hollow rungs, each a little higher, each with a small rattle.
Clip LadderSound() {
  return MakeEffect("LadderSound_1", 0.8, 0.06, [](Signal& s) {
    const std::vector<Partial> rung = {{1.0, 1.0, 1.0}, {2.2, 0.4, 0.8}, {3.9, 0.2, 0.5}};
    for (int i = 0; i < 4; ++i) {
      const double freq = 350.0 * std::pow(1.19, i);
      Strike(s, i * 0.15, freq, 0.06, 0.7, rung, 4501 + i);
      Knock(s, i * 0.15 + 0.025, freq * 1.5, 0.012, 0.2, 4511 + i);
    }
  });
}

// A sign put up: two nail taps, the board's thonk, and a gentle creak as it settles.
Clip SignSound() {
  return MakeEffect("SignSound_1", 0.9, 0.06, [](Signal& s) {
    Strike(s, 0.0, 2200.0, 0.025, 0.35, MetalPartials(), 4601);
    Strike(s, 0.12, 2300.0, 0.025, 0.35, MetalPartials(), 4602);
    Knock(s, 0.25, 260.0, 0.09, 0.9, 4603);
    AddCreak(s, 0.38, {0.4, 35.0, 22.0, 600.0, 0.45, 4604});
  });
}
}  // namespace

std::vector<Clip> BuildSounds() {
  return {HummerSound(1, 3),
          HummerSound(2, 2),
          ClothSound(1),
          ClothSound(2),
          FlowersSound(),
          MeowSound(1, 520.0, 720.0, 0.6),
          MeowSound(2, 600.0, 820.0, 0.4),
          LightSound(),
          PlatesSound(),
          BookSound(),
          PutSound(),
          CommonBuildSound(),
          CommonBuildSound2(),
          CarSound(),
          Light2Sound(),
          DetailsSound(),
          JarsSound(),
          TilesSound(),
          TableSound(),
          CommonBuildSound3(),
          ChairSound(),
          StackSound(),
          BicycleSound(),
          TreeSound(1),
          TreeSound(2),
          RopeSound(),
          LadderSound(),
          SignSound()};
}
}  // namespace soundgen
