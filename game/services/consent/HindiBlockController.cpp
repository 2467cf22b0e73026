/*
 * Shows the Hindi description with the company name in the block that fits its length.
 */
#include "game/services/consent/HindiBlockController.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace Vessin {

void HindiBlockController::Show(const std::string& companyName) {
  // Bytes would mislead, as a Devanagari letter takes three. Length 11 is short, 12 is long.
  const bool isLong = Utf8::Length(companyName) >= LongNameLength;
  gameObject()->SetActive(true);
  if (shortBlock) shortBlock->SetActive(!isLong);
  if (longBlock) longBlock->SetActive(isLong);
  if (const Ref<Text>& label = isLong ? longCompanyName : shortCompanyName) {
    label->SetText(companyName);
  }
}

}  // namespace Vessin
