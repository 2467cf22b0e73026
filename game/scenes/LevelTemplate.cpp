/*
 * Turns level files into prefabs that build levels. Register installs a loader that takes an id
 * from the resource path, finds the JSON and calls Load; Load parses and validates the file, then
 * wraps its data and sprites in a prefab. When that prefab is built, BuildLevel makes an upper and
 * a lower copy of the picture, pairs their triggers and hands the parts to the level component.
 * Levels built from one prefab share one TemplateData, which is only read once Load has filled it,
 * while their objects are created anew.
 */
#include "game/scenes/LevelTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/LevelTimer.h"
#include "game/gameplay/NoDragScrollRect.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/gameplay/file/LevelValidator.h"
#include "game/scenes/FirstLevelTutorial.h"
#include "game/scenes/UiRects.h"

namespace {
using levelfile::LevelFile;
using levelfile::PixelPoint;
using levelfile::PixelRect;

constexpr const char* kLevelsFolder = "Levels/";
constexpr const char* kLevelPrefix = "Level ";
// The first level carries the first-level tutorial.
constexpr int kTutorialLevelId = 1;

// What every copy of one template shares: the file and the sprites cut from its pictures.
struct TemplateData {
  LevelFile file;
  int levelId = 0;
  // Both copies show this one sprite; the differences between them come only from the patches laid
  // over it.
  std::shared_ptr<Sprite> picture;
  // Per side, per pair: the patch or none.
  std::vector<std::shared_ptr<Sprite>> upPatches;
  std::vector<std::shared_ptr<Sprite>> downPatches;
};

// The texture gets only a path and a size here, so the caller's size decides the rectangle the
// sprite covers.
std::shared_ptr<Sprite> SpriteOfFile(const std::filesystem::path& file, int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->path = file.string();
  texture->width = width;
  texture->height = height;
  return Sprite::Create(file.stem().string(), texture,
                        Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

// Keeps one entry per trigger, null where there is no patch, so that entry i belongs to trigger i.
// BuildCopy indexes by that rule; leaving the nulls out would shift later patches onto the wrong
// triggers.
std::vector<std::shared_ptr<Sprite>> Patches(const std::vector<levelfile::Trigger>& triggers,
                                             const std::filesystem::path& folder) {
  std::vector<std::shared_ptr<Sprite>> patches;
  for (const auto& trigger : triggers) {
    patches.push_back(trigger.patch
                          ? SpriteOfFile(folder / trigger.patch->file, trigger.patch->rect.width,
                                         trigger.patch->rect.height)
                          : nullptr);
  }
  return patches;
}

// Picture pixels (top-left origin, y down) to a point relative to the picture's centre (y up).
Vector2 FromPictureCentre(float x, float y, const LevelFile& file) {
  // In a 1000 by 800 picture the pixel point (100, 100) becomes (-400, 300).
  return {x - static_cast<float>(file.width) / 2, static_cast<float>(file.height) / 2 - y};
}

// A rectangle at (100, 50) sized 40 by 20 has its centre at pixel (120, 60), which is (-380, 340)
// in a 1000 by 800 picture.
Vector2 RectCentre(const PixelRect& r, const LevelFile& file) {
  return FromPictureCentre(static_cast<float>(r.x) + static_cast<float>(r.width) / 2,
                           static_cast<float>(r.y) + static_cast<float>(r.height) / 2, file);
}

// Gives "Up Difference [3] - Used+" when this side has the patch, "- Used" without the plus when
// only the other side has it, and "- Empty" when neither does.
std::string TriggerName(const char* side, int index, bool thisSideUsed, bool pairUsed) {
  return std::string(side) + " Difference [" + std::to_string(index) + "]" +
         (thisSideUsed || pairUsed ? " - Used" : " - Empty") + (thisSideUsed ? "+" : "");
}

// The parent must be centred on the picture and as large as it, because the trigger is placed by
// its offset from the picture's centre.
DifferenceTrigger* BuildTrigger(const TemplateData& data, const levelfile::Trigger& trigger,
                                const std::shared_ptr<Sprite>& patch, bool pairUsed,
                                const char* side, Transform* parent) {
  const LevelFile& file = data.file;
  const Vector2 centre = RectCentre(trigger.rect, file);
  RectTransform* rect = UiRects::Centred(
      TriggerName(side, trigger.index, patch != nullptr, pairUsed), parent, centre,
      {static_cast<float>(trigger.rect.width), static_cast<float>(trigger.rect.height)});
  auto* tapImage = rect->gameObject()->AddComponent<Image>();
  // The trigger's own image is there to receive taps, not to be seen; what the player sees is the
  // patch image below.
  tapImage->color = Color::clear();
  // The file's paddings are negated and put in the order left, bottom, right, top.
  tapImage->raycastPadding = {
      static_cast<float>(-trigger.padding.left), static_cast<float>(-trigger.padding.bottom),
      static_cast<float>(-trigger.padding.right), static_cast<float>(-trigger.padding.top)};

  Vector2 patchPosition;
  Vector2 patchSize;
  if (trigger.patch) {
    // The patch is a child of the trigger, so the trigger's centre is subtracted: with centres at
    // (-370, 340) and (-380, 340) the patch sits at (10, 0).
    patchPosition = RectCentre(trigger.patch->rect, file) - centre;
    patchSize = {static_cast<float>(trigger.patch->rect.width),
                 static_cast<float>(trigger.patch->rect.height)};
  }
  RectTransform* patchRect = UiRects::Centred("Image", rect, patchPosition, patchSize);
  auto* patchImage = patchRect->gameObject()->AddComponent<Image>();
  // The patch may cover the trigger, so it must let taps through to the tap image.
  patchImage->raycastTarget = false;
  patchImage->SetSprite(patch);
  // A trigger without a patch still gets the image object, switched off, so the component's image
  // reference is set either way.
  patchRect->gameObject()->SetActive(patch != nullptr);

  auto* difference = rect->gameObject()->AddComponent<DifferenceTrigger>();
  difference->components.index = trigger.index;
  difference->components._rectTransform = rect;
  difference->components.tapImage = tapImage;
  difference->components._image = patchImage;
  difference->linkedSprite = patch;
  // The centre is optional. When given, it becomes an empty marker, again relative to the trigger;
  // otherwise centerTransform is left as it was.
  if (trigger.center) {
    const PixelPoint c = *trigger.center;
    difference->centerTransform = UiRects::Centred(
        "Center Transform", rect,
        FromPictureCentre(static_cast<float>(c.x), static_cast<float>(c.y), file) - centre, {0, 0});
  }
  return difference;
}

// The parts of one built copy that BuildLevel needs for pairing triggers and filling the level's
// components.
struct Copy {
  RectTransform* content = nullptr;
  Image* image = nullptr;
  Transform* differences = nullptr;
  Transform* circles = nullptr;
  std::vector<Ref<DifferenceTrigger>> triggers;
};

// One copy of the picture in its scroll view: the upper one fills the root's upper half.
Copy BuildCopy(const TemplateData& data, bool upper, Transform* root) {
  const char* side = upper ? "Up" : "Down";
  const std::string prefix = side;
  RectTransform* scroll = UiRects::Centred(prefix + " Scroll View", root);
  scroll->SetAnchors({0, upper ? 0.5f : 0.f}, {1, upper ? 1.f : 0.5f});
  // With no size of its own beyond the anchors, the viewport follows its half of the root at any
  // screen size.
  scroll->SetSizeDelta({0, 0});
  scroll->SetAnchoredPosition({0, 0});
  scroll->gameObject()->AddComponent<RectMask2D>();

  Copy copy;
  const Vector2 pictureSize{static_cast<float>(data.file.width),
                            static_cast<float>(data.file.height)};
  // The content is one unit per picture pixel, so the file's pixel offsets serve directly as
  // positions inside it.
  copy.content = UiRects::Centred(prefix + " Content", scroll, {0, 0}, pictureSize);
  // The zoom component pans the content; the scroll view only keeps it covering the viewport.
  auto* scrollRect = scroll->gameObject()->AddComponent<NoDragScrollRect>();
  scrollRect->content = copy.content;
  scrollRect->movementType = ScrollRect::MovementType::Clamped;
  scrollRect->inertia = false;
  RectTransform* imageRect = UiRects::Stretched(prefix + " Image", copy.content);
  copy.image = imageRect->gameObject()->AddComponent<Image>();
  copy.image->SetSprite(data.picture);
  // Taps on the picture fall through to the miss detector below it.
  copy.image->raycastTarget = false;
  copy.differences = UiRects::Stretched(prefix + " Differences", copy.content);
  // Circles come after the differences as siblings, so they are drawn over the patches.
  copy.circles = UiRects::Stretched(prefix + " Circles", copy.content);

  const auto& triggers = upper ? data.file.upTriggers : data.file.downTriggers;
  const auto& patches = upper ? data.upPatches : data.downPatches;
  const auto& pairPatches = upper ? data.downPatches : data.upPatches;
  for (size_t i = 0; i < triggers.size(); ++i) {
    // The other side's list may be shorter, hence the bounds check; this side's patches always
    // match its triggers in number.
    const bool pairUsed = i < pairPatches.size() && pairPatches[i] != nullptr;
    copy.triggers.emplace_back(
        BuildTrigger(data, triggers[i], patches[i], pairUsed, side, copy.differences));
  }
  return copy;
}

GameObject* BuildLevel(const TemplateData& data, Transform* parent) {
  RectTransform* root = UiRects::Stretched(levelfile::LevelKey(data.levelId), parent);
  const Copy up = BuildCopy(data, true, root);
  const Copy down = BuildCopy(data, false, root);
  // Triggers are paired by their place in the two lists, not by their index field. Any surplus on
  // the longer side stays unpaired.
  const size_t pairs = std::min(up.triggers.size(), down.triggers.size());
  for (size_t i = 0; i < pairs; ++i) {
    up.triggers[i]->SetPair(down.triggers[i].get());
    down.triggers[i]->SetPair(up.triggers[i].get());
  }

  GameObject* go = root->gameObject();
  auto* timer = go->AddComponent<LevelTimer>();
  auto* zoom = go->AddComponent<UIZoomImage>();
  // One zoom component gets both contents, so the two copies can be moved together.
  zoom->targetTransforms = {up.content, down.content};
  auto* level = go->AddComponent<DifferencesLevel>();
  level->levelSprite = data.picture;
  level->levelTime = data.file.levelTime;
  level->errorTime = data.file.errorTime;
  // Counts the upper list, whether or not its entries carry a patch, since a pair may have its
  // patch on the lower side only.
  level->totalDifferences = static_cast<int>(up.triggers.size());
  auto& c = level->components;
  c.Timer = timer;
  c.UiZoomImage = zoom;
  c.upImage = up.image;
  c.downImage = down.image;
  c.upDifferencesParent = up.differences;
  c.downDifferencesParent = down.differences;
  c.upCirclesParent = up.circles;
  c.downCirclesParent = down.circles;
  c.upTriggers = up.triggers;
  c.downTriggers = down.triggers;
  // Comes last, so that the tutorial is handed a level whose components are already filled in.
  if (data.levelId == kTutorialLevelId) FirstLevelTutorial::Add(level);
  return go;
}

// "Levels/Level 0007" gives 7; anything else under "Levels/" gives nothing.
std::optional<int> LevelIdOf(const std::string& path) {
  const std::string prefix = std::string(kLevelsFolder) + kLevelPrefix;
  if (path.rfind(prefix, 0) != 0) return std::nullopt;
  const std::string digits = path.substr(prefix.size());
  // At most nine digits are accepted, so the largest id is 999999999 and std::stoi cannot overflow
  // an int. Leading zeros do not count: "0007" and "7" give the same id.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
      digits.size() > 9) {
    return std::nullopt;
  }
  return std::stoi(digits);
}
}  // namespace

void LevelTemplate::Register() {
  Resources::SetPrefabLoader([](const std::string& path) -> std::optional<Prefab> {
    const auto id = LevelIdOf(path);
    // An empty result means this loader has no template for the path, which covers unrelated
    // paths, absent files and files that Load rejects.
    if (!id) return std::nullopt;
    const auto file = Resources::Find(path, {".json"});
    if (!file) return std::nullopt;
    return Load(*file, *id);
  });
}

std::optional<Prefab> LevelTemplate::Load(const std::filesystem::path& levelJson, int levelId) {
  const std::string key = levelfile::LevelKey(levelId);
  levelfile::LevelFileLoad load = LevelFile::Load(levelJson);
  if (!load.level) {
    Debug::LogError(key + " cannot be read: " + load.error);
    return std::nullopt;
  }
  const std::filesystem::path folder = levelfile::AssetFolder(levelJson);
  const auto problems = levelfile::ValidateLevel(*load.level, levelId, folder);
  if (!problems.empty()) {
    // Every problem is logged before giving up, so a broken file can be mended in one go.
    for (const auto& problem : problems) Debug::LogError(key + " is broken: " + problem);
    return std::nullopt;
  }
  auto data = std::make_shared<TemplateData>();
  // The level is moved out here, so the lines below must read data->file and no longer load.level.
  data->file = std::move(*load.level);
  data->levelId = levelId;
  data->picture = SpriteOfFile(folder / data->file.picture, data->file.width, data->file.height);
  data->upPatches = Patches(data->file.upTriggers, folder);
  data->downPatches = Patches(data->file.downTriggers, folder);
  // The lambda holds a share of the data, which keeps the file and sprites alive for as long as
  // the prefab can still build copies.
  Prefab prefab{key, [data](Transform* parent) { return BuildLevel(*data, parent); }};
  // Lists the textures behind the template on the prefab: the picture's, then those of the patches
  // that exist, upper side first.
  prefab.textures.push_back(data->picture->texture);
  for (const auto* patches : {&data->upPatches, &data->downPatches}) {
    for (const auto& patch : *patches) {
      if (patch) prefab.textures.push_back(patch->texture);
    }
  }
  return prefab;
}
