/*
 * Draws a frame: first the sprites and particles outside any canvas, then each canvas layer by
 * walking its transform tree. Visit carries the matrix, tint and mask filter down the tree and
 * hands what it finds to the image, text, sprite and particle drawing, most of which ends in
 * triangles for the Painter. Draw sets the view matrix and DrawWorld gathers the sprite masks
 * before the layers are walked, because sprites under a canvas use both. EndFrame looks after the
 * text and texture caches.
 */
#include "engine/backend/sdl/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/backend/sdl/ImageMesh.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kDotSize = 64;
constexpr uint64_t kSweepEvery = 120;
// Textures queued ahead that go up per frame: one level picture (1080x810) and its patches, about
// a millisecond of uploading on a software renderer.
constexpr size_t kUploadBytesPerFrame = 4 << 20;

// A stencil test of NotEqual passes where the mask did not draw; a graphic with another comparison
// belongs inside.
bool ShowsOutsideMasks(const Graphic& g) {
  return g.materialForRendering()->stencilComparison() == CompareFunction::NotEqual;
}

// What a walk finds on one object, in one pass over its components.
struct Parts {
  Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  bool rectMask = false;
  ParticleSystem* particles = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  SpriteRenderer* sprite = nullptr;
};

// Takes the first active and enabled component of each kind; later ones of the same kind are
// ignored. The pointers are borrowed from the object.
Parts PartsOf(const GameObject& go) {
  Parts p;
  for (const auto& c : go.components()) {
    if (!c->isActiveAndEnabled()) continue;
    Component* raw = c.get();
    if (!p.canvas) p.canvas = dynamic_cast<Canvas*>(raw);
    if (!p.graphic) p.graphic = dynamic_cast<Graphic*>(raw);
    if (!p.mask) p.mask = dynamic_cast<Mask*>(raw);
    p.rectMask = p.rectMask || dynamic_cast<RectMask2D*>(raw);
    if (!p.particles) p.particles = dynamic_cast<ParticleSystem*>(raw);
    if (!p.skeleton) p.skeleton = dynamic_cast<SkeletonAnimation*>(raw);
    if (!p.sprite) p.sprite = dynamic_cast<SpriteRenderer*>(raw);
  }
  return p;
}

// Starts with t itself, so a canvas on the same object counts.
bool UnderCanvas(const Transform* t) {
  for (; t; t = t->parent()) {
    if (EnabledComponent<Canvas>(t->gameObject())) return true;
  }
  return false;
}

// Includes a skeleton on t itself. Visit gathers the same product on its way down, so a caller
// uses one or the other, not both.
Color SkeletonTintAbove(const Transform* t) {
  Color tint = Color::white();
  for (; t; t = t->parent()) {
    if (const auto* s = EnabledComponent<SkeletonAnimation>(t->gameObject()))
      tint = tint * s->color;
  }
  return tint;
}

// Whether a pass with the filter would draw anything below t (t's own graphic included).
bool DrawsUnder(const Transform& t, bool inside) {
  const GameObject* go = t.gameObject();
  if (!go->activeSelf()) return false;
  const Parts parts = PartsOf(*go);
  if (parts.canvas && parts.canvas->overrideSorting) return false;
  if (parts.graphic && ShowsOutsideMasks(*parts.graphic) != inside) return true;
  if (parts.particles && inside) return true;
  for (const Transform* child : t.children()) {
    if (DrawsUnder(*child, inside)) return true;
  }
  return false;
}

// Where a sprite lies in its object's space: its pixels at its pixels per unit, about its pivot.
Rect SpriteArea(const Sprite& sprite) {
  const Vector2 size = sprite.size() / (sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1.f);
  return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

// Sibling indices from the root down. Comparing them gives the order of a tree walk: {0, 2} comes
// before its child {0, 2, 1}, which comes before {0, 3}.
std::vector<int> HierarchyPath(const Transform* t) {
  std::vector<int> path;
  for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// A soft white disc for particles. Its colour is white even where it is transparent, so tinting
// works and filtered edges do not darken.
SDL_Texture* MakeDot(SDL_Renderer* renderer) {
  std::vector<uint8_t> pixels(kDotSize * kDotSize * 4);
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      const float dx = (x + 0.5f) / kDotSize * 2 - 1, dy = (y + 0.5f) / kDotSize * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Opaque up to 0.65 of the radius, then a smooth fall to zero at the rim: at 0.825 the edge
      // is 0.5 and the alpha about 128. The corners lie beyond 1 and clamp to zero.
      const float edge = std::clamp((1 - d) / 0.35f, 0.f, 1.f);
      uint8_t* p = &pixels[(y * kDotSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(edge * edge * (3 - 2 * edge) * 255));
    }
  }
  SDL_Texture* dot = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       kDotSize, kDotSize);
  if (!dot) return nullptr;
  SDL_UpdateTexture(dot, nullptr, pixels.data(), kDotSize * 4);
  SDL_SetTextureBlendMode(dot, SDL_BLENDMODE_BLEND);
  return dot;
}
}  // namespace

UiRenderer::UiRenderer(Painter& painter, FontChain& fonts)
    : painter_(painter),
      textures_(painter.renderer()),
      text_(painter, fonts),
      masks_(painter),
      dot_(MakeDot(painter.renderer())) {}

UiRenderer::~UiRenderer() {
  if (dot_) SDL_DestroyTexture(dot_);
}

// Flips y, since the canvas counts upwards and the output downwards. With scale 2, offset (10, 20)
// and screen height 100, the point (5, 0) lands at (20, 220) and (5, 100) at (20, 20).
Affine2D UiRenderer::ViewMatrix(const CanvasView& view) {
  return {
      view.scale, 0, 0, -view.scale, view.offsetX, view.offsetY + view.screenHeight * view.scale};
}

std::vector<Canvas*> UiRenderer::LayersInDrawingOrder() {
  struct Layer {
    Canvas* canvas;
    int order;
    int scene;
    std::vector<int> path;
  };
  std::vector<Layer> layers;
  for (Canvas* c : Canvas::ActiveCanvases()) {
    if (!c->rectTransform() || !c->formsLayer()) continue;
    layers.push_back(
        {c, c->sortingOrder, c->gameObject()->scene().handle, HierarchyPath(c->transform())});
  }
  // Sorting order decides first, then the scene handle, then the place in the hierarchy, so a
  // canvas is drawn before those nested in it at the same order.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.scene != b.scene) return a.scene < b.scene;
    return a.path < b.path;
  });
  std::vector<Canvas*> ordered;
  for (const Layer& l : layers) ordered.push_back(l.canvas);
  return ordered;
}

// All four corners are needed because the matrix may rotate or flip. For a rotated rectangle the
// box is larger than the shape itself.
Rect UiRenderer::OutputBox(const Rect& local, const Affine2D& m) {
  const Vector2 corners[4] = {m.Apply(local.min()), m.Apply({local.xMax(), local.yMin()}),
                              m.Apply(local.max()), m.Apply({local.xMin(), local.yMax()})};
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const Vector2& c : corners) {
    xMin = std::min(xMin, c.x);
    xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y);
    yMax = std::max(yMax, c.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void UiRenderer::Draw(const CanvasView& view) {
  // Set before anything is drawn: sprite masks and world-space particles are placed with it
  // further down.
  view_ = ViewMatrix(view);
  DrawWorld(view_);
  for (Canvas* canvas : LayersInDrawingOrder()) {
    Transform& root = *canvas->transform();
    // The root gets its full world matrix; from there on VisitChildren multiplies in local ones
    // only.
    Visit(root, view_ * Affine2D::World(root), {}, true);
  }
}

void UiRenderer::EndFrame() {
  text_.EndFrame();
  // Comes after drawing, so textures the frame has already uploaded are skipped and leave the
  // budget to others.
  textures_.UploadQueued(kUploadBytesPerFrame);
  // Get sweeps only when something new is uploaded; this catches textures let go of while nothing
  // new comes in.
  if (++frames_ % kSweepEvery == 0) textures_.Sweep();
}

void UiRenderer::DrawWorld(const Affine2D& view) {
  // This list also serves the sprites drawn later under canvases, so it has to be rebuilt before
  // the layers are visited.
  spriteMasks_.clear();
  for (SpriteMask* m : FindObjectsOfType<SpriteMask>()) {
    if (m->isActiveAndEnabled() && m->sprite) spriteMasks_.push_back(m);
  }
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* s : FindObjectsOfType<SpriteRenderer>()) {
    // A sprite under a canvas is drawn in its canvas's turn, so it can lie over the interface.
    if (s->isActiveAndEnabled() && s->sprite && !UnderCanvas(s->transform())) sprites.push_back(s);
  }
  // Stable, so sprites of equal order keep the order in which they were found.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  for (SpriteRenderer* s : sprites) DrawSpriteRenderer(*s, view * Affine2D::World(*s->transform()));
  // World particles come after all world sprites, whatever the sprites' sorting order.
  for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>()) {
    if (!p->isActiveAndEnabled() || UnderCanvas(p->transform())) continue;
    DrawParticles(*p, view * Affine2D::World(*p->transform()), view,
                  SkeletonTintAbove(p->transform()));
  }
}

void UiRenderer::DrawSpriteRenderer(const SpriteRenderer& s, const Affine2D& m) {
  const Color color = s.color * SkeletonTintAbove(s.transform());
  auto draw = [&] { DrawSprite(*s.sprite, m, color, s.flipX, s.flipY); };
  // Without any mask there is no inside: a sprite visible only inside is left out, and the others
  // are drawn plainly.
  if (s.maskInteraction == SpriteRenderer::MaskInteraction::None || spriteMasks_.empty()) {
    if (s.maskInteraction != SpriteRenderer::MaskInteraction::VisibleInsideMask) draw();
    return;
  }
  // The union of the masks' output boxes; starting from the first box keeps the origin from being
  // drawn into it.
  Rect box{};
  bool first = true;
  for (SpriteMask* mask : spriteMasks_) {
    const Rect b =
        OutputBox(SpriteArea(*mask->sprite), view_ * Affine2D::World(*mask->transform()));
    box = first ? b
                : Rect::MinMaxRect(std::min(box.xMin(), b.xMin()), std::min(box.yMin(), b.yMin()),
                                   std::max(box.xMax(), b.xMax()), std::max(box.yMax(), b.yMax()));
    first = false;
  }
  // The masks are drawn in white, unflipped and in one go, so together they form a single shape.
  // They use view_ rather than m, which belongs to the sprite.
  auto drawMasks = [&] {
    for (SpriteMask* mask : spriteMasks_) {
      DrawSprite(*mask->sprite, view_ * Affine2D::World(*mask->transform()), Color::white(), false,
                 false);
    }
  };
  const auto keep = s.maskInteraction == SpriteRenderer::MaskInteraction::VisibleInsideMask
                        ? MaskLayer::Keep::Inside
                        : MaskLayer::Keep::Outside;
  // The list is not empty here, as that case has returned above, so front() is valid.
  masks_.Draw(box, keep, spriteMasks_.front()->alphaCutoff, drawMasks, draw);
}

// The state comes by value, so a tint multiplied in here reaches this subtree but not its
// siblings. Testing activeSelf is enough, because an inactive parent has already ended the walk.
void UiRenderer::Visit(Transform& t, const Affine2D& matrix, VisitState state, bool layerRoot) {
  GameObject& go = *t.gameObject();
  if (!go.activeSelf()) return;
  const Parts parts = PartsOf(go);
  // A canvas that sorts itself is drawn in its own layer's turn.
  if (!layerRoot && parts.canvas && parts.canvas->overrideSorting) return;
  if (parts.skeleton) state.tint = state.tint * parts.skeleton->color;
  auto* rect = dynamic_cast<RectTransform*>(&t);
  const bool clips = parts.rectMask && rect;
  // Pushed only after the early returns, so that each push meets its pop at the end of the
  // function.
  if (clips) painter_.PushClip(OutputBox(rect->rect(), matrix));
  // With a mask the children are drawn by DrawMasked alone; calling VisitChildren as well would
  // show them a second time, unmasked.
  if (parts.mask && parts.graphic && rect) {
    if (parts.mask->showMaskGraphic) DrawGraphic(*parts.graphic, matrix, state);
    DrawMasked(t, *parts.graphic, matrix, state);
  } else {
    if (parts.graphic) DrawGraphic(*parts.graphic, matrix, state);
    if (parts.sprite && parts.sprite->sprite && state.filter != Filter::Outside) {
      // No tint is passed on, because DrawSpriteRenderer collects the skeleton colours itself.
      DrawSpriteRenderer(*parts.sprite, matrix);
    }
    if (parts.particles && state.filter != Filter::Outside) {
      // The skeleton tint is already in the state, while the group's alpha is looked up here.
      DrawParticles(*parts.particles, matrix, view_,
                    state.tint * Color(1, 1, 1, CanvasGroup::AlphaAt(&t)));
    }
    VisitChildren(t, matrix, state);
  }
  if (clips) painter_.PopClip();
}

void UiRenderer::VisitChildren(Transform& t, const Affine2D& matrix, const VisitState& state) {
  for (Transform* child : t.children()) {
    Visit(*child, matrix * Affine2D::Local(*child), state, false);
  }
}

// Walks the children up to twice, once for those shown inside the shape and once for those shown
// outside it. The filter in the copied state makes DrawGraphic pass over the graphics of the other
// walk.
void UiRenderer::DrawMasked(Transform& t, Graphic& maskGraphic, const Affine2D& matrix,
                            const VisitState& state) {
  const Rect box = OutputBox(maskGraphic.rectTransform()->rect(), matrix);
  auto drawShape = [&] {
    if (auto* image = dynamic_cast<Image*>(&maskGraphic)) {
      // White instead of the image's own colour, so that a faded or hidden mask graphic still
      // masks at full strength.
      DrawImage(*image, matrix, Color::white());
    } else {
      // Any other graphic masks with its whole rectangle.
      DrawMesh(nullptr, ImageMesh::Simple(maskGraphic.rectTransform()->rect(), {0, 0, 1, 1}),
               matrix, Color::white());
    }
  };
  for (const bool inside : {true, false}) {
    bool any = false;
    // The search ends at the first child that has something to draw.
    for (const Transform* child : t.children()) any = any || DrawsUnder(*child, inside);
    if (!any) continue;
    VisitState pass = state;
    pass.filter = inside ? Filter::Inside : Filter::Outside;
    masks_.Draw(box, inside ? MaskLayer::Keep::Inside : MaskLayer::Keep::Outside, -1, drawShape,
                [&] { VisitChildren(t, matrix, pass); });
  }
}

// Graphics other than images and texts draw nothing here, though they can still serve as a mask's
// shape.
void UiRenderer::DrawGraphic(Graphic& graphic, const Affine2D& matrix, const VisitState& state) {
  if (state.filter != Filter::All &&
      ShowsOutsideMasks(graphic) != (state.filter == Filter::Outside))
    return;
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    DrawImage(*image, matrix, graphic.ColorForRendering() * state.tint);
  } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
    // Only the tint is passed, since the text painter multiplies in the label's own colour.
    text_.Draw(*text, matrix, state.tint);
  }
}

// An image without a sprite goes on with a null texture, while one whose sprite's texture cannot
// be had is not drawn at all.
void UiRenderer::DrawImage(const Image& image, const Affine2D& matrix, Color color) {
  if (color.a <= 0) return;
  TextureCache::Entry texture;
  if (const auto& sprite = image.sprite()) {
    texture = textures_.Get(sprite->texture);
    if (!texture.texture) return;
  }
  DrawMesh(texture.texture, ImageMesh::Build(image, texture.size), matrix, color);
}

void UiRenderer::DrawSprite(const Sprite& sprite, const Affine2D& matrix, Color color, bool flipX,
                            bool flipY) {
  if (color.a <= 0) return;
  TextureCache::Entry texture;
  Rect uv(0, 0, 1, 1);
  if (sprite.texture) {
    texture = textures_.Get(sprite.texture);
    // The size test also guards the divisions below.
    if (!texture.texture || texture.size.x <= 0 || texture.size.y <= 0) return;
    // Turns the sprite's pixel rectangle into fractions of the texture: x 64 and width 128 in a
    // texture 512 wide give 0.125 and 0.25.
    uv = Rect(sprite.rect.x / texture.size.x, sprite.rect.y / texture.size.y,
              sprite.rect.width / texture.size.x, sprite.rect.height / texture.size.y);
  }
  ImageMesh mesh = ImageMesh::Simple(SpriteArea(sprite), uv);
  for (ImageMesh::Vertex& v : mesh.vertices) {
    // Mirrors within the sprite's own part of the texture and leaves the quad where it is: between
    // 0.25 and 0.5, a u of 0.25 becomes 0.5. The v formula uses 1 - y because v runs downwards
    // while the rectangle is measured upwards.
    if (flipX) v.uv.x = uv.xMin() + uv.xMax() - v.uv.x;
    if (flipY) v.uv.y = (1 - uv.yMin()) + (1 - uv.yMax()) - v.uv.y;
  }
  DrawMesh(texture.texture, mesh, matrix, color);
}

void UiRenderer::DrawMesh(SDL_Texture* texture, const ImageMesh& mesh, const Affine2D& matrix,
                          Color color) {
  std::vector<DrawVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const ImageMesh::Vertex& v : mesh.vertices) {
    vertices.push_back({matrix.Apply(v.position), color, v.uv});
  }
  painter_.Triangles(texture, vertices, mesh.indices);
}

// The view places the centres of world-space particles and the system's matrix those of local
// ones. Size and rotation go through the system's matrix in both cases.
void UiRenderer::DrawParticles(const ParticleSystem& system, const Affine2D& matrix,
                               const Affine2D& view, Color color) {
  if (system.particles().empty() || color.a <= 0) return;
  const bool world = system.main.simulationSpace == ParticleSystemSimulationSpace::World;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  vertices.reserve(system.particles().size() * 4);
  for (const Particle& p : system.particles()) {
    const Color c = p.startColor * color;
    if (c.a <= 0) continue;
    const Vector2 center = world ? view.Apply(p.position) : matrix.Apply(p.position);
    const float radians = p.rotation * std::numbers::pi_v<float> / 180;
    const float half = p.startSize / 2;
    // The particle's own axes, through the system's scale and rotation.
    const Vector2 ax{std::cos(radians) * half, std::sin(radians) * half};
    // The first axis turned by a quarter: at rotation 0 and size 2 they are (1, 0) and (0, 1).
    const Vector2 ay{-ax.y, ax.x};
    // Only the linear part of the matrix is applied, because these are directions and must not
    // take its translation.
    const Vector2 u{matrix.a * ax.x + matrix.c * ax.y, matrix.b * ax.x + matrix.d * ax.y};
    const Vector2 v{matrix.a * ay.x + matrix.c * ay.y, matrix.b * ay.x + matrix.d * ay.y};
    // Taken from the vertex count and not the particle's index, as invisible particles add no
    // vertices.
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({center - u - v, c, {0, 1}});
    vertices.push_back({center + u - v, c, {1, 1}});
    vertices.push_back({center + u + v, c, {1, 0}});
    vertices.push_back({center - u + v, c, {0, 0}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  // One call draws the whole system, each particle tinted through its vertex colours.
  painter_.Triangles(dot_, vertices, indices);
}
