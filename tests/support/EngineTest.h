#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/harness/Harness.h"
#include "support/TestPaths.h"

// A fixture that runs the engine headless with a fresh data folder and the real resource roots.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { harness = std::make_unique<Harness>(DefaultOptions()); }
  void TearDown() override { harness.reset(); }

  static Harness::Options DefaultOptions() {
    Harness::Options options;
    options.dataFolder = TestPaths::FreshDir("data");
    options.resourceRoots = {TestPaths::Assets() / "Resources", TestPaths::Generated() / "Resources"};
    return options;
  }

  std::unique_ptr<Harness> harness;
};
