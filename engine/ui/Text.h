#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text label laid out in its rectangle with the backend's text measure. With best fit the label
// takes the largest whole font size from resizeTextMinSize to resizeTextMaxSize at which all of
// its text fits the rectangle (the minimum when none does), and reports it as fontSizeUsed.
// Layout happens on demand and is kept until the text, a setting or the rectangle's size changes.
class Text : public Graphic, public ILayoutElement {
 public:
  // The laid-out text: lines placed in local space by the alignment.
  struct Generated {
    std::vector<TextLine> lines;
    float fontSize = 0;
    float width = 0;   // the longest line
    float height = 0;  // all lines
    // The first lines, as many as fit whole with VerticalWrapMode::Truncate; the rest are not
    // drawn.
    int visibleLineCount = 0;
  };

  const std::string& text() const { return text_; }
  void SetText(const std::string& value);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float value) { Set(fontSize_, value); }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle value) { Set(fontStyle_, value); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor value) { Set(alignment_, value); }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode value) { Set(horizontalOverflow_, value); }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode value) { Set(verticalOverflow_, value); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value) { Set(lineSpacing_, value); }
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool value);
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value) { Set(bestFit_, value); }
  float resizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(float value) { Set(minSize_, value); }
  float resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(float value) { Set(maxSize_, value); }

  // The font family the renderer draws with (empty: its default chain).
  std::string font;

  // A label whose text was prepared for display by the game (right-to-left text already reversed,
  // Arabic already in its joined letter forms): the renderer draws every line left to right as
  // given, without reordering or reshaping it, and the lines are the text's own (never wrapped,
  // since wrapping display-ordered text would put its end on the first line).
  bool displayOrder() const { return displayOrder_; }
  void SetDisplayOrder(bool value) { Set(displayOrder_, value); }

  float fontSizeUsed() const { return generated().fontSize; }
  const Generated& generated() const;
  // Lays the text out again now, whatever changed or did not.
  void ForceMeshUpdate();

  // At fontSize: the width of the longest line unwrapped, and the height wrapped to the width.
  float preferredWidth() const;
  float preferredHeight() const;

  float minSize(int) const override { return 0; }
  float preferredSize(int axis) const override;
  float flexibleSize(int) const override { return -1; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void Changed();
  const std::vector<TextSpan>& spans() const;
  void Generate() const;

  std::string text_;
  float fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool supportRichText_ = true;
  bool displayOrder_ = false;
  bool bestFit_ = false;
  float minSize_ = 10;
  float maxSize_ = 40;

  mutable std::vector<TextSpan> spans_;
  mutable bool spansValid_ = false;
  mutable Generated generated_;
  mutable bool generatedValid_ = false;
  mutable Vector2 generatedFor_;
};
