#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class DifferenceCheckmark;
class DifferencesLevel;

// The checkmark row: one mark per difference of the level, opened one by one as the stars of the
// found pairs arrive, in the order the stars left.
class DifferencesUI : public Component {
 public:
  Prefab differenceCheckmarkTemplate;
  int poolAmount = 0;

  // Left to right.
  const std::vector<Ref<DifferenceCheckmark>>& DifferencesCheckmarks() const {
    return differenceCheckmarks;
  }

  void CreatePool(DifferencesLevel* level);
  void ResetCheckmarks();
  // Promises the first closed mark not yet promised to a star in flight.
  DifferenceCheckmark* BindCheckmark();
  // The star of the oldest promise arrived.
  void ActivateBindedCheckmark();

 private:
  std::vector<Ref<DifferenceCheckmark>> differenceCheckmarks;
  std::unique_ptr<std::deque<Ref<DifferenceCheckmark>>> _bindedCheckmarks;
};
