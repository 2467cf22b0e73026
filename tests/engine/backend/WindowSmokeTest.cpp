// The real window under a display (Xvfb when there is none): an interface of the game's own
// sprites and texts, played by mouse clicks sent through the window, with screenshots kept in
// test-artifacts/engine_backend.
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/res/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "support/SdlEngine.h"
#include "support/XvfbDisplay.h"

namespace {
// Builds the path only, beside the test binary.
std::filesystem::path Artifact(const std::string& name) {
  return TestPaths::BinaryDir() / "test-artifacts" / "engine_backend" / name;
}

// A stand-in for a level: a picture with three spots to find, the lives, a hint button, the
// progress, a dimming layer with a hole over the first spot, and a win panel.
class SpotTheSpots : public Component {
 public:
  // Indexed by spot number. A circle being active is also the record that its spot has been found.
  std::vector<Ref<GameObject>> circles;
  // Holds the mask object, whose child is the dark layer, so switching it off removes both.
  Ref<GameObject> dim;
  Ref<GameObject> winPanel;
  Ref<Image> progress;
  Ref<Text> counter;
  int found = 0;

  void Find(int spot) {
    // An active circle means this spot is already counted, so a repeated click changes nothing.
    // The index itself is not range-checked; the listeners pass 0 to 2.
    if (!circles[spot] || circles[spot]->activeSelf()) return;
    circles[spot]->SetActive(true);
    ++found;
    if (dim) dim->SetActive(false);
    // Dividing by a float keeps the fraction: one spot found fills a third of the bar, three fill
    // it all.
    progress->SetFillAmount(found / 3.f);
    counter->SetText("Found " + std::to_string(found) + "/3");
    if (found == 3) winPanel->SetActive(true);
  }
  bool won() const { return winPanel->activeSelf(); }
};

class WindowSmokeTest : public ::testing::Test {
 protected:
  // Keeps the offscreen settings and changes only where the output goes.
  static SdlBackend::Options WindowOptions() {
    SdlBackend::Options options = SdlEngine::Offscreen();
    options.output = SdlBackend::Options::Output::Window;
    return options;
  }

  // Needs the atlas in ui, so Build loads it before the first call. A missing sprite is reported
  // by name and building goes on, which lets one run list all the missing ones.
  Image* Sprite(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                const std::string& sprite, Image::Type type = Image::Type::Simple) {
    Image* image = UiTree::ImageRect(name, parent, position, size);
    image->SetSprite(ui->GetSprite(sprite));
    EXPECT_NE(image->sprite(), nullptr) << "the UI atlas has no sprite '" << sprite << "'";
    image->type = type;
    return image;
  }
  Text* Label(const std::string& text, Transform* parent, Vector2 position, Vector2 size,
              float fontSize, Color color) {
    RectTransform* rect = UiTree::Rect("Label", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Text* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetFontStyle(FontStyle::Bold);
    label->color = color;
    // Text lies over buttons here and must not catch the clicks meant for them.
    label->raycastTarget = false;
    return label;
  }
  // Scans the table row by row. A table that fails to load counts as empty, and an unknown id is
  // returned as it is, so the label still shows something.
  std::string Localised(const std::string& id) {
    const auto table = Resources::LoadJson("Localization/text_EN");
    for (const auto& row : table.value_or(nlohmann::json::array())) {
      if (row["id"] == id) return row["text"];
    }
    return id;
  }

  // Creates the elements in drawing order, since later siblings cover earlier ones: the background
  // first, then the picture and the controls, then the dimming layer, and the win panel last.
  SpotTheSpots* Build() {
    ui = SpriteAtlas::Load("Atlases/UI");
    tutorial = SpriteAtlas::Load("Atlases/Tutorial");
    EXPECT_NE(ui, nullptr);
    EXPECT_NE(tutorial, nullptr);
    Transform* root = UiTree::RootCanvas()->transform();
    auto* game = root->gameObject()->AddComponent<SpotTheSpots>();
    UiTree::Stretched("Background", root)->gameObject()->AddComponent<Image>()->color = {
        0.96f, 0.92f, 0.85f, 1};

    Image* bar = Sprite("TopBar", root, {0, 860}, {1080, 220}, "top_bar", Image::Type::Sliced);
    for (int i = 0; i < 3; ++i)
      Sprite("Heart", bar->transform(), {-430 + 100.f * i, 0}, {96, 88}, "heart_full");
    Label(Format("Level {0}", 1), bar->transform(), {0, 10}, {500, 100}, 64, {1, 1, 1, 1});

    Image* frame =
        Sprite("Picture", root, {0, 40}, {980, 980}, "picture_frame", Image::Type::Sliced);
    const Vector2 spots[3] = {{-250, 200}, {220, 90}, {-40, -260}};
    for (int i = 0; i < 3; ++i) {
      Image* spot = UiTree::ImageRect("Spot", frame->transform(), spots[i], {180, 180});
      spot->color = {0.45f + 0.2f * i, 0.6f, 0.85f - 0.2f * i, 1};
      spot->SetSprite(ui->GetSprite("rounded_white"));
      spot->type = Image::Type::Sliced;
      // Captures the loop index by value because the listener runs long after the loop has ended.
      spot->gameObject()->AddComponent<Button>()->onClick.AddListener([game, i] { game->Find(i); });
      Image* circle = Sprite("Found", spot->transform(), {0, 0}, {176, 176}, "found_circle");
      // The circle covers nearly the whole spot once shown; it leaves the clicks to the button
      // beneath.
      circle->raycastTarget = false;
      circle->gameObject()->SetActive(false);
      game->circles.push_back(circle->gameObject());
    }

    Image* back =
        Sprite("Progress", root, {0, -560}, {700, 52}, "progress_back", Image::Type::Sliced);
    Image* fill = Sprite("Fill", back->transform(), {0, 0}, {700, 52}, "progress_fill");
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    game->progress = fill;
    game->counter = Label("Found 0/3", root, {0, -640}, {600, 80}, 52, {0.35f, 0.25f, 0.2f, 1});
    Image* hint = Sprite("Hint", root, {380, -780}, {212, 224}, "hint_button");
    Label(Localised("button_hint"), hint->transform(), {0, -70}, {200, 60}, 40, {1, 1, 1, 1});

    // The tutorial's dimming layer, with a hole over the first spot.
    Image* hole = UiTree::ImageRect("Hole", root, {-250, 240}, {300, 300});
    // The hole is a child of the root, not of the picture, so its position adds the two offsets:
    // the picture's {0, 40} and the first spot's {-250, 200} give {-250, 240}.
    hole->SetSprite(tutorial->GetSprite("circle_mask"));
    hole->raycastTarget = false;
    hole->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // Oversized because it is centred on the hole rather than the screen: it reaches 1200 to each
    // side, and 1200 - 250 = 950 still passes the screen's half width of 540.
    Image* dim = UiTree::ImageRect("Dim", hole->transform(), {0, 0}, {2400, 4000});
    dim->color = {0, 0, 0, 0.6f};
    // The layer lies over the spots, so as a raycast target it would take their clicks.
    dim->raycastTarget = false;
    // A copy, so that the shared default material keeps its stencil test. NotEqual draws the dark
    // layer everywhere except inside the circle.
    dim->material = std::make_shared<Material>(*Material::defaultUI());
    dim->material->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
    game->dim = hole->gameObject();

    Image* panel =
        Sprite("WinPanel", root, {0, 0}, {860, 760}, "panel_window", Image::Type::Sliced);
    for (int i = 0; i < 3; ++i) {
      // Places the stars at x -230, 0 and 230, with the middle one raised from 150 to 190.
      Sprite("Star", panel->transform(), {-230 + 230.f * i, 150 + (i == 1 ? 40.f : 0.f)},
             {200, 200}, "star_big");
    }
    Label(Localised("level_number_completed"), panel->transform(), {0, -60}, {760, 110}, 80,
          {0.35f, 0.25f, 0.2f, 1});
    Image* next = Sprite("Continue", panel->transform(), {0, -240}, {420, 150}, "button_primary",
                         Image::Type::Sliced);
    Label(Localised("button_continue"), next->transform(), {0, 6}, {400, 120}, 56, {1, 1, 1, 1});
    auto* confetti =
        UiTree::Rect("Confetti", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {10, 10})
            ->gameObject()
            ->AddComponent<ParticleSystem>();
    confetti->main.startSpeed = {200, 700};
    confetti->main.startSize = {16, 34};
    confetti->main.startLifetime = 3;
    confetti->main.startColor = ParticleColorRange({1, 0.8f, 0.2f, 1}, {0.9f, 0.3f, 0.5f, 1});
    confetti->shape.angle = 60;
    // The confetti is a single burst of 80, with no steady stream after it.
    confetti->emission.rateOverTime = 0;
    confetti->emission.bursts = {{0, 80}};
    // Hidden only after its contents are built; Find shows it all at once with the third spot.
    panel->gameObject()->SetActive(false);
    game->winPanel = panel->gameObject();
    return game;
  }

  // A left click through the window at the centre of an object.
  void Click(const GameObject* object) {
    // The object must carry a RectTransform, as the cast is unchecked.
    engine.Click(static_cast<RectTransform*>(object->transform())->ScreenRect().center());
  }

  void Shoot(const std::string& name) { engine.Shoot(Artifact(name)); }

  // Declared before the window so that the display is up when the window opens and, as members are
  // destroyed in reverse order, outlives it.
  XvfbDisplay display;
  std::unique_ptr<SdlEngine> window =
      display.ready() ? std::make_unique<SdlEngine>(WindowOptions()) : nullptr;
  SdlEngine& engine = *window;
  std::shared_ptr<SpriteAtlas> ui, tutorial;
};

TEST_F(WindowSmokeTest, ARealWindowShowsTheInterfaceAndTakesClicks) {
  ASSERT_TRUE(display.ready()) << display.error();
  SpotTheSpots* game = Build();
  engine.Step(3);
  // The default window is portrait, half the screen's size: the screen fills it exactly.
  EXPECT_EQ(engine.backend().outputWidth(), 540);
  EXPECT_EQ(engine.backend().outputHeight(), 960);
  Shoot("window-start.png");
  const PixelImage& start = engine.backend().lastFrame();
  // The hole in the dimming layer leaves the first spot brighter than the dimmed frame around it.
  const auto brightness = [&](Vector2 screen) {
    // The view maps a screen point to an output pixel, so the image is read directly, without
    // flipping y here.
    const Vector2 p = engine.backend().view().ToOutput(screen);
    const Color c = start.At(static_cast<int>(p.x), static_cast<int>(p.y));
    return c.r + c.g + c.b;
  };
  const Vector2 firstSpot =
      static_cast<RectTransform*>(game->circles[0]->transform())->ScreenRect().center();
  // The second point is 240 above the spot, past the hole's half size of 150 but still on the
  // picture. Black at alpha 0.6 leaves 40 percent of each channel there.
  EXPECT_GT(brightness(firstSpot), brightness(firstSpot + Vector2{0, 240}) + 0.5f);

  // Aims at the spot, the circle's parent, because that is where the button is. Finding the first
  // spot also takes the dimming layer away.
  Click(game->circles[0]->transform()->parent()->gameObject());
  EXPECT_EQ(game->found, 1);
  Shoot("window-mid.png");
  Click(game->circles[1]->transform()->parent()->gameObject());
  Click(game->circles[2]->transform()->parent()->gameObject());
  EXPECT_EQ(game->found, 3);
  ASSERT_TRUE(game->won());
  // Lets the confetti spread before the last screenshot.
  engine.Step(20);
  Shoot("window-win.png");
}
}  // namespace
