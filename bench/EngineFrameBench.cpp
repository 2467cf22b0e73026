// The engine's own cost per frame: many components updating and many routines waiting.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"

namespace {
struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 1.f; }
};

struct Sleeper : Component {
  // The wait is 1e9 seconds, over 31 years, so once started the routine stays suspended for the
  // whole run and is there only to be waiting; the loop would begin another wait if one ever
  // ended.
  Routine Sleep() {
    while (true) co_await WaitSeconds{1e9f};
  }
};

void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  Harness::Options options;
  options.dataFolder = std::filesystem::temp_directory_path() / "quillane-bench-frame";
  Harness harness(options);
  // Ten spinners share an object, so 10000 components make 1000 objects. The division drops a
  // remainder, so the count must be a multiple of ten for the reported counter to match.
  for (int i = 0; i < components / 10; ++i) {
    auto* go = GameObject::Create("spinners");
    for (int k = 0; k < 10; ++k) go->AddComponent<Spinner>();
  }
  for (int i = 0; i < routines; ++i) {
    auto* s = GameObject::Create("sleeper")->AddComponent<Sleeper>();
    s->StartCoroutine(s->Sleep());
  }
  harness.Step(2);  // past the Start calls
  for (auto _ : state) harness.Step();
  state.counters["components"] = components;
  state.counters["routines"] = routines;
}
BENCHMARK(BM_FrameWithComponentsAndRoutines)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);
}  // namespace
