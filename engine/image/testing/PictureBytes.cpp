/*
 * Fills an SDL surface with one opaque colour, encodes it into a memory buffer and returns just
 * the bytes written, throwing when SDL fails.
 */
#include "engine/image/testing/PictureBytes.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string>

namespace engine::testing {

std::vector<std::uint8_t> PictureBytes(int width, int height, PictureFormat format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 120, 200, 255));
    // Raw pixel size plus room for headers: 48x30 gives 5760 + 4096 = 9856 bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 +
                                    4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 after the stream keeps it open, since its position is still needed.
    const int saved =
        format == PictureFormat::Png ? IMG_SavePNG_RW(surface, out, 0) : IMG_SaveJPG_RW(surface, out, 0, 90);
    // The position is the encoded length; it must be read before the stream is closed.
    const Sint64 written = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (saved != 0 || written <= 0) {
        throw std::runtime_error(std::string("cannot encode the picture: ") + IMG_GetError());
    }
    bytes.resize(static_cast<std::size_t>(written));
    return bytes;
}

}  // namespace engine::testing
