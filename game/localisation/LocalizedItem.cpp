/*
 * Fetches the text of an id, fills in its values and an optional outer format, and puts it on the
 * label. Every route, from creation, enabling or a language change, ends in SetString. For a size
 * group SetString also starts a routine that waits a frame, measures each label at its own maximum
 * and then gives all of them the smallest size. The group's original maximums are recorded before
 * that routine runs, as it overwrites the ones on the labels.
 */
#include "game/localisation/LocalizedItem.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/localisation/LocaleService.h"
#include "game/localisation/TableTextFormat.h"

using Core::Services::FormatTableText;
using Core::Services::LocaleService;

void LocalizedItem::Awake() {
  // The label has to be found first, since SetString does nothing to a label that is not set.
  InitItem();
  ApplyLocalizedString();
}

void LocalizedItem::InitItem() {
  if (!textField) textField = GetComponent<Text>();
}

void LocalizedItem::OnEnable() {
  // The handler captures this, so the connection is dropped on disable and on destroy; a disabled
  // item misses language changes and catches up by applying its text here.
  languageChanged_ =
      LocaleService::Instance().onLanguageChanged.Subscribe([this] { OnLanguageChanged(); });
  if (!linkedFontSizeItems.empty()) {
    RecordLinkedSizes();
    StartLinking();
  }
  ApplyLocalizedString();
}

void LocalizedItem::Start() {
  if (linkedFontSizeItems.empty()) return;
  // Recorded once more because an item whose label was not yet set during OnEnable was left out
  // then and can join now.
  RecordLinkedSizes();
  StartLinking();
}

void LocalizedItem::OnDisable() { languageChanged_.Disconnect(); }
void LocalizedItem::OnDestroy() { languageChanged_.Disconnect(); }

void LocalizedItem::OnLanguageChanged() { ApplyLocalizedString(); }

void LocalizedItem::ApplyLocalizedString() {
  // Without an id the label keeps the text it has.
  if (stringId.empty()) return;
  std::string text = LocaleService::Instance().GetString(stringId);
  if (text.empty()) text = "[localize this]";
  SetString(text);
}

void LocalizedItem::SetString(const std::string& text) {
  if (textField) {
    // A translation that does not fit the label's values must not break the language change
    // for every label after this one; the label shows the translation as it stands.
    const std::string source = "LocalizedItem \"" + gameObject()->name + "\"";
    std::string shown = text;
    // The inner values go in first, then the outer format: "Level {0}" with "7" gives "Level 7",
    // which the format "- {0} -" turns into "- Level 7 -". Without values the text skips the
    // formatter, so braces in it stay as written.
    if (!values.empty()) {
      shown = FormatTableText(text, std::vector<FormatArg>(values.begin(), values.end()), stringId,
                              source);
    }
    if (!format.empty()) shown = FormatTableText(format, {shown}, stringId, source + "'s format");
    textField->SetText(shown);
  }
  if (defaultLinkedSizes && gameObject()->activeInHierarchy()) StartLinking();
}

float LocalizedItem::DefaultMaxFontSize() {
  // Needs a label; RecordLinkedSizes checks for one before it calls this.
  if (!defaultMaxFontSize_) defaultMaxFontSize_ = textField->resizeTextMaxSize();
  return *defaultMaxFontSize_;
}

void LocalizedItem::RecordLinkedSizes() {
  // Starts from an empty list, so recording again replaces the group instead of adding to it.
  defaultLinkedSizes.emplace();
  auto add = [this](LocalizedItem* item) {
    if (!item || !item->textField) return;
    for (const auto& [recorded, size] : *defaultLinkedSizes) {
      if (recorded.get() == item) {
        Debug::LogError("LocalizedItem \"" + gameObject()->name + "\": the size group lists \"" +
                        item->gameObject()->name + "\" twice or itself; it is taken once");
        return;
      }
    }
    defaultLinkedSizes->emplace_back(item, item->DefaultMaxFontSize());
  };
  // This item goes in first, so the duplicate test also catches a group that lists its owner.
  add(this);
  for (const Ref<LocalizedItem>& item : linkedFontSizeItems) add(item.get());
}

void LocalizedItem::StartLinking() {
  // One pending run per item: a newer change supersedes one still waiting for its frame.
  StopCoroutine(linking_);
  linking_ = StartCoroutine(CheckLinkedItems());
}

Routine LocalizedItem::CheckLinkedItems() {
  co_await WaitFrame{};
  if (linkedFontSizeItems.empty() || !defaultLinkedSizes) co_return;
  // Items of the group may have gone since the sizes were recorded.
  std::vector<std::pair<Text*, float>> labels;
  for (const auto& [item, size] : *defaultLinkedSizes) {
    if (item && item->textField) labels.emplace_back(item->textField.get(), size);
  }
  float smallest = std::numeric_limits<float>::max();
  // Every maximum is restored before measuring; otherwise a group once shrunk by a long language
  // could not grow back. With maximums 40 and 32 and fitted sizes 36 and 28, smallest ends at 28.
  for (const auto& [label, size] : labels) {
    label->SetResizeTextMaxSize(size);
    label->ForceMeshUpdate();
    smallest = std::min(smallest, label->fontSizeUsed());
  }
  // A second pass is needed because the smallest size is known only after all labels are measured.
  for (const auto& [label, size] : labels) {
    label->SetResizeTextMaxSize(smallest);
    label->ForceMeshUpdate();
  }
}
