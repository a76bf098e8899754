#pragma once

#include <SDL2/SDL.h>

#include <filesystem>

namespace engine {

// A PNG read back from disk, for checking what was written rather than what was drawn. Rows are
// counted from the bottom, as the game counts screen rows.
class PngImage final {
public:
    explicit PngImage(const std::filesystem::path& file);
    ~PngImage();
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    bool Valid() const { return _surface != nullptr; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    // The pixel that holds the point (x, y), the point's fraction dropped.
    SDL_Color At(float x, float y) const;

private:
    SDL_Surface* _surface = nullptr;
};

}  // namespace engine
