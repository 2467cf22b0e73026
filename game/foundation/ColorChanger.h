#pragma once

class Text;
class Image;

namespace Utils::ColorChanger {
// Sets the alpha of the element's colour and keeps its red, green and blue.
void SetAlpha(Text* text, float alpha);
void SetAlpha(Image* image, float alpha);
}  // namespace Utils::ColorChanger
