/*
 * Checks how creating the SDL backend depends on a display: with the display variables unset, the
 * default options must fail with an error that points to a way out, while software output must
 * still come up at its full size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"

namespace {
// Unsets an environment variable for the life of the object.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~Unset() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }

 private:
  const char* name_;
  // Holds a copy because the pointer from getenv need not survive unsetenv. Empty means the
  // variable was not set, so the destructor leaves it unset instead of setting it to an empty
  // string.
  std::optional<std::string> saved_;
};

TEST(SdlBackend, WithoutADisplayTheWindowFailsAndNamesHeadless) {
  const Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  SdlBackend::Options options;
  options.audio = false;
  try {
    SdlBackend backend(options);
    FAIL() << "a window opened without a display";
  } catch (const SdlBackendError& error) {
    EXPECT_NE(std::string(error.what()).find("--headless"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("no display"), std::string::npos) << error.what();
  }
}

TEST(SdlBackend, SoftwareOutputNeedsNoDisplay) {
  const Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY");
  SdlBackend::Options options;
  options.output = SdlBackend::Options::Output::Software;
  options.audio = false;
  SdlBackend backend(options);
  EXPECT_EQ(backend.rendererName(), "software");
  EXPECT_EQ(backend.outputWidth(), 1080);
  EXPECT_EQ(backend.outputHeight(), 1920);
}
}  // namespace
