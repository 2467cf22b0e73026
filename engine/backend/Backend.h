#pragma once
#include <memory>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/ui/GlyphWidthModel.h"

struct Texture;

// What a platform supplies to the engine each frame. The headless backend makes it deterministic
// for tests, CI and autoplay; the SDL backend runs a real window.
class Backend {
 public:
  virtual ~Backend() = default;
  // Unscaled seconds that this frame stands for.
  virtual double NextFrameDelta() = 0;
  // Start of a frame: window events, pause and resume, screen size changes (to Screen).
  virtual void BeginFrame() {}
  // Appends the input events that arrived since the previous frame, oldest first.
  virtual void PollInput(std::vector<InputEvent>& /*out*/) {}
  // Measures text as this backend draws it; the default is the font-free glyph model.
  virtual const TextMeasurer& textMeasurer() const { return GlyphWidthModel::Shared(); }
  // Draws the frame (stage 5, after layout).
  virtual void Render() {}
  virtual bool QuitRequested() const { return false; }
  // Real seconds a frame may wait for the network while requests are under way. A paced frame
  // never waits; frames that take no real time let the network run this long each.
  virtual double NetworkWaitSeconds() const { return 0; }

  // True: work done on worker threads is handed over at a fixed frame, waited for if it is late,
  // so that a run repeats exactly (headless). False: it is handed over on the first frame after
  // it is done, so that no frame waits for it (the window).
  virtual bool deterministic() const { return true; }
  // Decodes a texture's file into its `decoded` pixels, or leaves them unset when it cannot.
  // Runs on worker threads, so it may use no backend state. Null where nothing is drawn.
  using PictureDecoder = void (*)(Texture& texture);
  virtual PictureDecoder pictureDecoder() const { return nullptr; }
  // Textures a finished load brought in, to be uploaded over the next frames, before they are
  // first drawn.
  virtual void UploadAhead(const std::vector<std::shared_ptr<Texture>>& /*textures*/) {}
};
