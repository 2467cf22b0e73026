#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameObject;
class Text;

namespace Vessin {

// The consent popup's description in Hindi: fixed labels around the company name, which sits
// beside the first words when it is short and on a line of its own when it is long.
class HindiBlockController : public Component {
 public:
  // A name this long or longer takes the long block.
  static constexpr size_t LongNameLength = 12;

  Ref<GameObject> shortBlock;
  Ref<Text> shortCompanyName;
  Ref<GameObject> longBlock;
  Ref<Text> longCompanyName;

  void Show(const std::string& companyName);
};

}  // namespace Vessin
