#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace engine {

// White glyph textures of one font file, per pixel size and code point, for one renderer. Text is
// drawn glyph by glyph onto the quads of the widget tree's text layout, so what is drawn matches
// what the layout measured, also after a component has moved the character quads.
class GlyphCache final {
public:
    GlyphCache(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Null when the font cannot be opened or the glyph cannot be drawn (logged once per font).
    SDL_Texture* Glyph(char32_t codePoint, int pixelSize);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct FontDeleter {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    TTF_Font* Font(int pixelSize);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFile;
    bool _fontFailed = false;
    std::map<int, std::unique_ptr<TTF_Font, FontDeleter>> _fonts;
    std::map<std::pair<int, char32_t>, std::unique_ptr<SDL_Texture, TextureDeleter>> _glyphs;
};

}  // namespace engine
