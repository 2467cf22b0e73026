#pragma once
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/sdl/SdlBackend.h"

// The window a benchmark measures in, or none, with the benchmark skipped and the reason given
// (no display, no OpenGL), so that one machine's missing window is not read as a slow frame.
inline std::unique_ptr<SdlBackend> OpenBenchWindow(const SdlBackend::Options& options,
                                                   benchmark::State& state) {
  try {
    return std::make_unique<SdlBackend>(options);
  } catch (const SdlBackendError& error) {
    state.SkipWithError(error.what());
    return nullptr;
  }
}
