#include "tools/artgen/Atlases.h"

#include "tools/artgen/Controls.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Logo.h"
#include "tools/artgen/Marks.h"
#include "tools/artgen/MetaSprites.h"
#include "tools/artgen/Panels.h"
#include "tools/artgen/TutorialSprites.h"

namespace artgen {
namespace {

void Append(std::vector<SpriteArt>& to, std::vector<SpriteArt> from) {
  for (SpriteArt& sprite : from) to.push_back(std::move(sprite));
}

}  // namespace

std::vector<AtlasArt> Atlases() {
  AtlasArt ui{"UI", {}};
  Append(ui.sprites, ControlSprites());
  Append(ui.sprites, PanelSprites());
  Append(ui.sprites, MarkSprites());
  Append(ui.sprites, IconSprites());
  // The logo shows only while the game loads: a sheet of its own is let go with the load screen.
  return {ui, {"Logo", {LogoSprite()}}, {"Meta", MetaSprites()}, {"Tutorial", TutorialSprites()}};
}

}  // namespace artgen
