/*
 * Draws on a small offscreen surface and reads pixels back to check the painter's shapes, a PNG
 * saved and loaded again, and tinted glyphs. The last test covers a font that cannot be opened. In
 * each test the SDL libraries are declared first, so they are destroyed last, after the target and
 * the glyph cache that depend on them.
 */
#include "engine/render/Painter.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/SurfaceTarget.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool Same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Corners follow the order of Painter::Quad, starting at the bottom left; x and y name the top
// left.
Painter::Quad Square(float x, float y, float size) {
    return {SDL_FPoint{x, y + size}, SDL_FPoint{x, y}, SDL_FPoint{x + size, y},
            SDL_FPoint{x + size, y + size}};
}

TEST(PainterTest, ShapesLandOnTheirPixelsAndSurviveAPngRoundTrip) {
    SdlLibraries libraries;
    SurfaceTarget target(64, 64);
    ASSERT_TRUE(target.Valid());
    Painter painter(target.Renderer());
    painter.Clear(kBlack);
    painter.FillRect(4, 4, 10, 10, kRed);
    // The circle has its centre at (45, 45) and a radius of 15, so (31, 31), about 19 pixels away,
    // stays black.
    painter.FillEllipse(Square(30, 30, 30), kBlue);
    // Half a radial fill starts at the top and runs clockwise: the right half only.
    painter.FillRadial(Square(0, 30, 30), 0.5f, kRed);

    EXPECT_TRUE(Same(target.PixelAt(8, 8), kRed));
    EXPECT_TRUE(Same(target.PixelAt(16, 8), kBlack));
    EXPECT_TRUE(Same(target.PixelAt(45, 45), kBlue));
    EXPECT_TRUE(Same(target.PixelAt(31, 31), kBlack));  // corner outside the circle
    // The radial fill's centre is at x = 15: 22 lies in the filled right half and 8 in the empty
    // left half.
    EXPECT_TRUE(Same(target.PixelAt(22, 45), kRed));
    EXPECT_TRUE(Same(target.PixelAt(8, 45), kBlack));

    const TempFolder folder("render");
    const auto file = folder / "painter_test.png";
    ASSERT_TRUE(target.SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    Uint32 pixel = 0;
    // Row 8, column 8 at four bytes per pixel, the spot already found red on the target. The
    // colour must be unpacked before the surface is freed, since its format is needed for that.
    SDL_memcpy(&pixel, static_cast<Uint8*>(rgba->pixels) + 8 * rgba->pitch + 8 * 4, sizeof(pixel));
    SDL_Color color{};
    SDL_GetRGBA(pixel, rgba->format, &color.r, &color.g, &color.b, &color.a);
    SDL_FreeSurface(rgba);
    EXPECT_TRUE(Same(color, kRed));
}

TEST(PainterTest, GlyphsAreDrawnTintedOntoTheirQuads) {
    SdlLibraries libraries;
    ASSERT_TRUE(libraries.TextAvailable());
    SurfaceTarget target(64, 64);
    GlyphCache glyphs(target.Renderer(), kFont);
    Painter painter(target.Renderer());
    painter.Clear(kBlack);
    SDL_Texture* glyph = glyphs.Glyph(U'I', 48);
    ASSERT_NE(glyph, nullptr);
    // The same pointer shows that the second request came from the cache.
    EXPECT_EQ(glyphs.Glyph(U'I', 48), glyph);
    painter.DrawTexture(glyph, Square(0, 0, 64), {0, 0}, {1, 1}, kRed);
    int red = 0;
    for (int x = 0; x < 64; ++x) {
        const SDL_Color c = target.PixelAt(x, 32);
        red += c.r > 128 && c.g < 64 ? 1 : 0;
        // The glyph texture is white, so green would show up here if the red tint were not
        // applied.
        EXPECT_LT(c.g, 64);
    }
    EXPECT_GT(red, 3);   // the stem of the I crosses the middle row
    EXPECT_LT(red, 40);  // and is narrower than the cell
}

TEST(GlyphCacheTest, AMissingFontYieldsNoGlyphsAndIsReportedOnce) {
    SdlLibraries libraries;
    LogCapture log;
    SurfaceTarget target(8, 8);
    GlyphCache glyphs(target.Renderer(), "/nonexistent/font.ttf");
    EXPECT_EQ(glyphs.Glyph(U'a', 12), nullptr);
    // Another size makes the cache look for a font again; the single log line shows that one
    // failure stops further attempts at any size.
    EXPECT_EQ(glyphs.Glyph(U'b', 14), nullptr);
    EXPECT_EQ(log.Count("Cannot open font"), 1);
}

}  // namespace
}  // namespace engine
