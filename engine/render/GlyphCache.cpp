#include "engine/render/GlyphCache.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
// Scaling text animations ask for many sizes; past this many glyphs the cache starts over.
constexpr size_t kMaxGlyphs = 4096;
}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : _renderer(renderer), _fontFile(std::move(fontFile)) {}

GlyphCache::~GlyphCache() {
    // Textures belong to the renderer and fonts to SDL_ttf: release both before either goes.
    _glyphs.clear();
    _fonts.clear();
}

TTF_Font* GlyphCache::Font(int pixelSize) {
    const auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) {
        return found->second.get();
    }
    if (_fontFailed || TTF_WasInit() == 0) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), pixelSize);
    if (font == nullptr) {
        _fontFailed = true;
        Log::Error("Cannot open font " + _fontFile.string() + ": " + TTF_GetError());
        return nullptr;
    }
    return _fonts.emplace(pixelSize, font).first->second.get();
}

SDL_Texture* GlyphCache::Glyph(char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_pair(pixelSize, codePoint);
    const auto found = _glyphs.find(key);
    if (found != _glyphs.end()) {
        return found->second.get();
    }
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    if (_glyphs.size() >= kMaxGlyphs) {
        _glyphs.clear();
        _fonts.clear();
        font = Font(pixelSize);
        if (font == nullptr) {
            return nullptr;
        }
    }
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface =
            TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255})) {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A glyph that cannot be drawn is remembered as null so it is not retried every frame.
    _glyphs.emplace(key, texture);
    return texture;
}

}  // namespace engine
