#include "engine/image/PictureDecode.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

enum class Kind { Unknown, Png, Jpeg };

Kind KindOf(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t Png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= sizeof Png && std::equal(std::begin(Png), std::end(Png), bytes.begin())) {
        return Kind::Png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
        return Kind::Jpeg;
    }
    return Kind::Unknown;
}

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = 0; i < length; ++i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// The size the header announces, before the decoder allocates for it.
bool HeaderSize(std::span<const std::uint8_t> bytes, Kind kind, std::uint32_t& width, std::uint32_t& height) {
    if (kind == Kind::Png) {
        // The signature, then the IHDR chunk's length and type, then width and height.
        if (bytes.size() < 24 || BigEndian(bytes, 12, 4) != 0x49484452u) {
            return false;
        }
        width = BigEndian(bytes, 16, 4);
        height = BigEndian(bytes, 20, 4);
        return true;
    }
    // Markers after SOI until the first start-of-frame (SOF0 to SOF15 less DHT, JPG and DAC).
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xff) {
            return false;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {
            ++at;
            continue;
        }
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            if (length < 7 || at + 9 > bytes.size()) {
                return false;
            }
            height = BigEndian(bytes, at + 5, 2);
            width = BigEndian(bytes, at + 7, 2);
            return true;
        }
        if (length < 2) {
            return false;
        }
        at += 2 + length;
    }
    return false;
}

void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

std::optional<Texture> PictureDecode::Decode(std::span<const std::uint8_t> encoded, std::string name,
                                             std::string& error) {
    const Kind kind = KindOf(encoded);
    if (kind == Kind::Unknown) {
        error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!HeaderSize(encoded, kind, width, height)) {
        error = "the picture's header gives no size";
        return std::nullopt;
    }
    if (width == 0 || height == 0 || width > MaxPictureSide || height > MaxPictureSide) {
        error = "the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", over " +
                std::to_string(MaxPictureSide) + " on a side or empty";
        return std::nullopt;
    }
    // libjpeg fills a cut stream with grey and calls it decoded: a whole one ends with EOI.
    if (kind == Kind::Jpeg &&
        (encoded.size() < 4 || encoded[encoded.size() - 2] != 0xff || encoded[encoded.size() - 1] != 0xd9)) {
        error = "the JPEG picture is cut short";
        return std::nullopt;
    }
    InitOnce();
    SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (source == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // The format's own loader: the typed load still sniffs every format first, and would hand
    // downloaded bytes holding "<svg" to the vector-picture parser.
    SDL_Surface* surface = kind == Kind::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
    SDL_RWclose(source);
    if (surface == nullptr) {
        error = std::string("undecodable picture: ") + IMG_GetError();
        return std::nullopt;
    }
    Texture texture;
    texture.name = std::move(name);
    texture.width = surface->w;
    texture.height = surface->h;
    SDL_FreeSurface(surface);
    texture.encoded.assign(encoded.begin(), encoded.end());
    return texture;
}

}  // namespace engine
