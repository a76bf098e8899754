/*
 * Looks a path up in the map first and touches the disk only on a miss. The map owns the textures,
 * so callers must not destroy them, and the SDL renderer must outlive the cache.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include "engine/log/Log.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path root)
    : _renderer(renderer), _root(std::move(root)) {}

SDL_Texture* TextureCache::Get(const std::string& path) {
    const auto found = _textures.find(path);
    if (found != _textures.end()) {
        return found->second.get();
    }
    const std::filesystem::path file = _root / path;
    SDL_Texture* texture = nullptr;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
        texture = IMG_LoadTexture(_renderer, file.c_str());
        if (texture == nullptr) {
            Log::Warning("Cannot load image " + file.string() + ": " + IMG_GetError());
        } else {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Null is stored too, so a failed path is not tried again.
    _textures.emplace(path, texture);
    return texture;
}

}  // namespace engine
