/*
 * Draws one frame of a World: first the sprites and world texts seen by the main camera, then the
 * overlay canvases on top. Draw sorts the canvases into layers, and DrawCanvas walks each layer's
 * objects from parent to child, handing down alpha and clip. DrawGraphic and DrawGlyphs turn
 * components into screen quads for the painter. Draw has to set _height before anything is
 * projected, and _layer tells the walk which canvas it is drawing.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

namespace engine {

namespace {

// The extra alpha multiplies the colour's own: 0.5 in a group at 0.5 is drawn at 0.25.
SDL_Color ToSdl(Color color, float alpha = 1.0f) {
    const Color faded = color.WithAlpha(color.a * alpha);
    return SDL_Color{faded.RedByte(), faded.GreenByte(), faded.BlueByte(), faded.AlphaByte()};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The tint of the selectable (on the same object or above) whose target graphic this is.
Color StateTintFor(const Graphic& graphic) {
    for (const GameObject* object = &graphic.GetGameObject(); object != nullptr; object = object->Parent()) {
        if (const Selectable* selectable = object->GetComponent<Selectable>()) {
            // The nearest selectable decides and the search ends there. A label inside a button
            // whose target is the background therefore stays untinted, even if another selectable
            // lies further up.
            return selectable->TargetGraphic() == &graphic ? selectable->StateTint() : Color::White();
        }
    }
    return Color::White();
}

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The largest part of the quad, centred, with the given width to height ratio.
Painter::Quad FitAspect(const Painter::Quad& quad, float aspect) {
    // Lengths are measured along the quad's own edges, so a rotated quad gets the right ratio too.
    const float width = std::hypot(quad[3].x - quad[0].x, quad[3].y - quad[0].y);
    const float height = std::hypot(quad[1].x - quad[0].x, quad[1].y - quad[0].y);
    // A collapsed quad has no ratio, and the divisions below would be by zero.
    if (width <= 0.0f || height <= 0.0f) {
        return quad;
    }
    float u = 1.0f;
    float v = 1.0f;
    // A 200 by 100 quad with aspect 1 is too wide: u becomes 100 * 1 / 200 = 0.5, leaving 100 by
    // 100 in the middle. A 100 by 200 quad gets v = 0.5 instead.
    if (width / height > aspect) {
        u = height * aspect / width;
    } else {
        v = width / aspect / height;
    }
    const SDL_FPoint centre{(quad[0].x + quad[2].x) * 0.5f, (quad[0].y + quad[2].y) * 0.5f};
    Painter::Quad fitted;
    for (size_t i = 0; i < 4; ++i) {
        // Corners move toward the centre along the quad's own axes.
        const SDL_FPoint across{(quad[3].x - quad[0].x) * 0.5f, (quad[3].y - quad[0].y) * 0.5f};
        const SDL_FPoint up{(quad[1].x - quad[0].x) * 0.5f, (quad[1].y - quad[0].y) * 0.5f};
        const float sx = (i == 2 || i == 3) ? u : -u;
        const float sy = (i == 1 || i == 2) ? v : -v;
        fitted[i] = {centre.x + across.x * sx + up.x * sy, centre.y + across.y * sx + up.y * sy};
    }
    return fitted;
}

// One entry in the shared drawing order of sprites and world texts. Exactly one of the two
// pointers is set, and neither owns its component.
struct WorldDrawable {
    int sortingOrder;
    SpriteRenderer* sprite;
    WorldText* text;
};

}  // namespace

// Painter, glyphs and textures all get the same renderer, because SDL can draw a texture only with
// the renderer that created it.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path assetsRoot,
                             std::filesystem::path fontFile)
    : _renderer(renderer),
      _painter(renderer),
      _glyphs(renderer, std::move(fontFile)),
      _textures(renderer, std::move(assetsRoot)) {}

std::filesystem::path SceneRenderer::DefaultFontFile() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::filesystem::path SceneRenderer::DefaultAssetsRoot() {
    return Resources::Root();
}

// Uses the height given to the current Draw: at 720, a point at y = 700 lands 20 pixels from the
// top.
SDL_FPoint SceneRenderer::ToScreen(Vector3 screenPoint) const {
    // The game counts rows from the bottom, SDL from the top.
    return {screenPoint.x, static_cast<float>(_height) - screenPoint.y};
}

// An asset path wins over encoded bytes. A null result is an ordinary outcome, and callers then
// fill the shape with plain colour.
SDL_Texture* SceneRenderer::TextureOf(const std::shared_ptr<const Texture>& texture) {
    if (texture == nullptr) {
        return nullptr;
    }
    if (!texture->assetPath.empty()) {
        return _textures.Get(texture->assetPath);
    }
    if (texture->encoded.empty()) {
        return nullptr;
    }
    auto found = _decoded.find(texture.get());
    // The key is only an address, which a new texture may reuse after the old one is gone.
    // Comparing the locked weak pointer keeps such a texture from getting the old picture.
    if (found != _decoded.end() && found->second.source.lock() == texture) {
        return found->second.texture.get();
    }
    SDL_RWops* stream =
        SDL_RWFromConstMem(texture->encoded.data(), static_cast<int>(texture->encoded.size()));
    // The final 1 makes SDL_image close the stream, whether or not decoding succeeds.
    SDL_Texture* decoded = stream != nullptr ? IMG_LoadTexture_RW(_renderer, stream, 1) : nullptr;
    if (decoded != nullptr) {
        SDL_SetTextureBlendMode(decoded, SDL_BLENDMODE_BLEND);
    }
    // A failed decode is stored as null too, so it is not tried again every frame. The source is
    // held weakly, so this cache does not keep the game's texture alive.
    _decoded[texture.get()] = Decoded{texture, std::unique_ptr<SDL_Texture, DecodedDeleter>(decoded)};
    return decoded;
}

void SceneRenderer::Draw(World& world, int width, int height) {
    _height = height;
    // Frees the decoded pictures of textures the game has dropped since the last frame.
    std::erase_if(_decoded, [](const auto& entry) { return entry.second.source.expired(); });
    // The world pass sets no clip of its own, so one left on the renderer would cut it off.
    SDL_RenderSetClipRect(_renderer, nullptr);
    const Camera* camera = Camera::Main(world);
    _painter.Clear(ToSdl(camera != nullptr ? camera->BackgroundColor() : Color::Black()));
    (void)width;
    if (camera != nullptr) {
        DrawWorld(world);
    }
    // Layout must be up to date before corners and text vertices are read below.
    Canvas::ForceUpdateCanvases(world);
    // Root canvases and nested ones that override sorting each draw as a layer of their own.
    std::vector<Canvas*> layers;
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && (canvas->IsRootCanvas() || canvas->OverrideSorting()) &&
            canvas->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay) {
            layers.push_back(canvas);
        }
    }
    // Canvases of equal order keep the order in which they were found, so overlaps do not depend
    // on the sort.
    std::stable_sort(layers.begin(), layers.end(), [](const Canvas* a, const Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    for (Canvas* canvas : layers) {
        const GameObject* parent = canvas->GetGameObject().Parent();
        // Starts from the parent because DrawCanvas applies the groups on the canvas object
        // itself; starting at the object would count them twice.
        const float alpha = parent != nullptr ? CanvasGroup::GroupAlpha(*parent) : 1.0f;
        _layer = canvas;
        // A layer starts without a clip, so a mask above a nested canvas that overrides sorting
        // does not cut it.
        DrawCanvas(canvas->GetGameObject(), alpha, nullptr);
    }
    _layer = nullptr;
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Needs a main camera, since the projection dereferences it unchecked; Draw calls this only when
// there is one.
void SceneRenderer::DrawWorld(World& world) {
    const Camera* camera = Camera::Main(world);
    std::vector<WorldDrawable> drawables;
    for (SpriteRenderer* sprite : world.FindObjectsOfType<SpriteRenderer>()) {
        if (sprite->IsActiveAndEnabled()) {
            drawables.push_back({sprite->SortingOrder(), sprite, nullptr});
        }
    }
    for (WorldText* text : world.FindObjectsOfType<WorldText>()) {
        if (text->IsActiveAndEnabled()) {
            drawables.push_back({text->SortingOrder(), nullptr, text});
        }
    }
    // Sprites and texts share one list so they can interleave. Sprites were added first and the
    // sort is stable, so at equal order a text lies over a sprite.
    std::stable_sort(drawables.begin(), drawables.end(), [](const WorldDrawable& a, const WorldDrawable& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    const auto project = [&](const Transform& transform, Vector3 local) {
        return ToScreen(camera->WorldToScreenPoint(transform.TransformPoint(local)));
    };
    for (const WorldDrawable& drawable : drawables) {
        if (drawable.text != nullptr) {
            WorldText& text = *drawable.text;
            const std::vector<Vector3>& vertices = text.DisplayedVertices();
            std::vector<char32_t> characters;
            for (const CharacterInfo& info : text.GetTextInfo().characterInfo) {
                // Invisible characters have no quad among the displayed vertices. Keeping them
                // would shift every later glyph onto the wrong quad.
                if (info.isVisible) {
                    characters.push_back(info.character);
                }
            }
            DrawGlyphs(vertices, characters, text.GetTransform(), ToSdl(text.GetColor()), camera);
            continue;
        }
        SpriteRenderer& sprite = *drawable.sprite;
        const Transform& transform = sprite.GetTransform();
        const Vector2 size = sprite.Size();
        const Vector2 pivot =
            sprite.GetSprite() != nullptr ? sprite.GetSprite()->Pivot() : Vector2{0.5f, 0.5f};
        // The pivot is the local origin: a sprite of size 2 by 1 with pivot (0.5, 0) spans x from
        // -1 to 1 and y from 0 to 1.
        const float left = -size.x * pivot.x;
        const float bottom = -size.y * pivot.y;
        const Painter::Quad quad = {project(transform, {left, bottom, 0}),
                                    project(transform, {left, bottom + size.y, 0}),
                                    project(transform, {left + size.x, bottom + size.y, 0}),
                                    project(transform, {left + size.x, bottom, 0})};
        const SDL_Color color = ToSdl(sprite.GetColor());
        SDL_Texture* texture =
            sprite.GetSprite() != nullptr ? TextureOf(sprite.GetSprite()->GetTexture()) : nullptr;
        if (texture != nullptr) {
            // Flipping swaps the texture coordinates and leaves the quad in place, so the sprite
            // does not move when its pivot is off centre.
            const SDL_FPoint uvMin{sprite.FlipX() ? 1.0f : 0.0f, sprite.FlipY() ? 1.0f : 0.0f};
            const SDL_FPoint uvMax{sprite.FlipX() ? 0.0f : 1.0f, sprite.FlipY() ? 0.0f : 1.0f};
            _painter.DrawTexture(texture, quad, uvMin, uvMax, color);
        } else if (sprite.GetShape() == SpriteRenderer::Shape::Circle) {
            _painter.FillEllipse(quad, color);
        } else {
            _painter.FillQuad(quad, color);
        }
    }
}

// Draws an object, then its children in order, so later siblings cover earlier ones. An inactive
// object hides its whole subtree. Alpha and clip are passed down and changes to them never reach a
// sibling.
void SceneRenderer::DrawCanvas(GameObject& object, float alpha, const SDL_Rect* clip) {
    if (!object.ActiveSelf()) {
        return;
    }
    // The comparison with _layer lets the walk enter the canvas it started from, while other
    // sorted canvases below it are left to their own turn.
    if (const Canvas* nested = object.GetComponent<Canvas>();
        nested != nullptr && nested != _layer && nested->IsActiveAndEnabled() && nested->OverrideSorting()) {
        return;  // a layer of its own
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled()) {
            // With 0.5 from above and 0.5 here the result is 0.25; a group that ignores its
            // parents gives 0.5.
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        }
    }
    if (alpha <= 0.0f) {
        return;
    }
    // Lives outside the block below because clip may point to it until the children have been
    // drawn.
    SDL_Rect ownClip;
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (mask != nullptr && mask->IsEnabled() && rect != nullptr) {
        const Rect bounds = rect->WorldBounds();
        // The game's yMax is the top edge: with a height of 100 and bounds from y = 20 to 60, the
        // clip starts at row 40 and is 40 high.
        SDL_Rect maskRect{static_cast<int>(std::floor(bounds.xMin())),
                          static_cast<int>(std::floor(static_cast<float>(_height) - bounds.yMax())),
                          static_cast<int>(std::ceil(bounds.width)),
                          static_cast<int>(std::ceil(bounds.height))};
        if (clip != nullptr) {
            SDL_Rect both;
            // Without an overlap nothing of this object or its children could show.
            if (SDL_IntersectRect(&maskRect, clip, &both) == SDL_FALSE) {
                return;
            }
            maskRect = both;
        }
        ownClip = maskRect;
        clip = &ownClip;
    }
    SDL_RenderSetClipRect(_renderer, clip);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) {
            DrawGraphic(*graphic, alpha);
        }
    }
    for (Transform* child : object.GetTransform().Children()) {
        DrawCanvas(child->GetGameObject(), alpha, clip);
        // A masked child leaves its narrower clip on the renderer, so this object's own is put
        // back.
        SDL_RenderSetClipRect(_renderer, clip);
    }
}

void SceneRenderer::DrawGraphic(Graphic& graphic, float alpha) {
    const Color color = Multiply(graphic.GetColor(), StateTintFor(graphic));
    const SDL_Color sdlColor = ToSdl(color, alpha);
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        const std::vector<Vector3>& vertices = text->DisplayedVertices();
        std::vector<char32_t> characters;
        for (const CharacterInfo& info : text->GetTextInfo().characterInfo) {
            if (info.isVisible) {
                characters.push_back(info.character);
            }
        }
        // Without a camera, DrawGlyphs takes world positions as screen pixels, as the other
        // overlay graphics do.
        DrawGlyphs(vertices, characters, text->GetTransform(), sdlColor, nullptr);
        return;
    }
    const auto corners = graphic.GetRectTransform().GetWorldCorners();
    // The corners come in the order Quad expects: bottom-left, top-left, top-right, bottom-right.
    Painter::Quad quad = {ToScreen(corners[0]), ToScreen(corners[1]), ToScreen(corners[2]),
                          ToScreen(corners[3])};
    SDL_FPoint uvMin{0.0f, 0.0f};
    SDL_FPoint uvMax{1.0f, 1.0f};
    SDL_Texture* texture = nullptr;
    if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
        texture = TextureOf(raw->GetTexture());
        const Rect uv = raw->UvRect();
        // UvRect counts v from the bottom, the painter from the top: a rect from 0 to 0.5 becomes
        // 0.5 to 1, the lower half of the picture.
        uvMin = {uv.xMin(), 1.0f - uv.yMax()};
        uvMax = {uv.xMax(), 1.0f - uv.yMin()};
    } else if (auto* image = dynamic_cast<Image*>(&graphic)) {
        if (image->GetSprite() != nullptr) {
            texture = TextureOf(image->GetSprite()->GetTexture());
            const Vector2 pixels = image->GetSprite()->PixelSize();
            // The size check also keeps the ratio from dividing by zero.
            if (image->PreserveAspect() && pixels.x > 0.0f && pixels.y > 0.0f) {
                quad = FitAspect(quad, pixels.x / pixels.y);
            }
        }
        if (image->GetType() == Image::Type::Filled) {
            const float amount = image->FillAmount();
            if (image->GetFillMethod() == Image::FillMethod::Radial360) {
                _painter.FillRadial(quad, amount, sdlColor, texture);
                return;
            }
            if (image->GetFillMethod() == Image::FillMethod::Horizontal) {
                // Fills from the left. At 0.25 the right corners move to a quarter of the width
                // and uvMax.x becomes 0.25, so the picture is cut off, not squeezed.
                quad[2] = Lerp(quad[1], quad[2], amount);
                quad[3] = Lerp(quad[0], quad[3], amount);
                uvMax.x = amount;
            } else {
                // Fills from the bottom: at 0.25 the top corners come down and v starts at 0.75,
                // keeping the picture's lowest quarter.
                quad[1] = Lerp(quad[0], quad[1], amount);
                quad[2] = Lerp(quad[3], quad[2], amount);
                uvMin.y = 1.0f - amount;
            }
        }
    }
    if (texture != nullptr) {
        _painter.DrawTexture(texture, quad, uvMin, uvMax, sdlColor);
    } else {
        _painter.FillQuad(quad, sdlColor);
    }
}

void SceneRenderer::DrawGlyphs(const std::vector<Vector3>& vertices, const std::vector<char32_t>& characters,
                               const Transform& transform, SDL_Color color, const Camera* camera) {
    const auto project = [&](Vector3 local) {
        const Vector3 world = transform.TransformPoint(local);
        return ToScreen(camera != nullptr ? camera->WorldToScreenPoint(world) : world);
    };
    // Each character's quad spans one line height; the glyph is drawn at the pixel size that
    // fills it.
    const float emPerLine = FontMetrics::LineHeight(1.0f);
    // Character i owns vertices 4i to 4i + 3; the second test stops the loop if there are fewer
    // quads than characters.
    for (size_t i = 0; i < characters.size() && i * 4 + 3 < vertices.size(); ++i) {
        const Painter::Quad quad = {project(vertices[i * 4]), project(vertices[i * 4 + 1]),
                                    project(vertices[i * 4 + 2]), project(vertices[i * 4 + 3])};
        const float height = std::hypot(quad[1].x - quad[0].x, quad[1].y - quad[0].y);
        const int pixelSize = static_cast<int>(std::lround(height / emPerLine));
        // Text scaled down to almost nothing is skipped here, because the glyph cache would raise
        // a size of 0 to 1.
        if (pixelSize <= 0) {
            continue;
        }
        // The texture is drawn at once and not kept, since a later Glyph call may empty a full
        // cache and destroy it. A character without a glyph leaves a gap.
        if (SDL_Texture* glyph = _glyphs.Glyph(characters[i], pixelSize)) {
            _painter.DrawTexture(glyph, quad, {0.0f, 0.0f}, {1.0f, 1.0f}, color);
        }
    }
}

}  // namespace engine
