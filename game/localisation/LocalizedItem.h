#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

// Puts a translated text on a label: at creation, when enabled, and at every language change
// while enabled. Labels linked into a size group share one font size: after a change each of them
// fits its text alone, up to its own maximum, and then all take the smallest size found, so that
// a row of captions stays even in every language. The fields are the scene's settings; set them
// before the object first becomes active.
class LocalizedItem : public Component {
 public:
  std::string stringId;
  // An outer format whose "{0}" receives the translated text; empty for none.
  std::string format;
  // The arguments of the translated text's own "{0}", "{1}", ...
  std::vector<std::string> values;
  // The other items of this item's size group, never this item itself.
  std::vector<Ref<LocalizedItem>> linkedFontSizeItems;
  // When not set, the label of the same object.
  Ref<Text> textField;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ApplyLocalizedString();
  void OnLanguageChanged();

 protected:
  virtual void InitItem();
  virtual void SetString(const std::string& text);
  // The size-linking routine: one frame after a change, restore every maximum of the group, fit,
  // then limit all of them to the smallest fitted size.
  virtual Routine CheckLinkedItems();

 private:
  // The label's maximum font size as the scene set it. It is read once, because the group's
  // linking lowers the maximum: read again at a later enable, it would keep the group at its
  // smallest size for good.
  float DefaultMaxFontSize();
  void RecordLinkedSizes();
  void StartLinking();

  // Item and its default maximum font size; present only for items with linked items.
  std::optional<std::vector<std::pair<Ref<LocalizedItem>, float>>> defaultLinkedSizes;
  std::optional<float> defaultMaxFontSize_;
  ScopedConnection languageChanged_;
  RoutineHandle linking_;
};
