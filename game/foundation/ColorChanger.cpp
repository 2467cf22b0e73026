/*
 * Both overloads share one Graphic helper, which copies the colour, replaces its alpha and assigns
 * it back; a null element is ignored.
 */
#include "game/foundation/ColorChanger.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Utils::ColorChanger {
namespace {
void SetGraphicAlpha(Graphic* graphic, float alpha) {
  if (!graphic) return;
  Color c = graphic->color;
  c.a = alpha;
  graphic->color = c;
}
}  // namespace

void SetAlpha(Text* text, float alpha) { SetGraphicAlpha(text, alpha); }
void SetAlpha(Image* image, float alpha) { SetGraphicAlpha(image, alpha); }
}  // namespace Utils::ColorChanger
