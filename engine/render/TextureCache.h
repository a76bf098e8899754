#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

// Image files loaded once into textures of one renderer, by path below an assets root.
class TextureCache final {
public:
    TextureCache(SDL_Renderer* renderer, std::filesystem::path root);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the file is missing or unreadable; the failure is logged once per path and the
    // caller draws a plain shape instead.
    SDL_Texture* Get(const std::string& path);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    SDL_Renderer* _renderer;
    std::filesystem::path _root;
    std::map<std::string, std::unique_ptr<SDL_Texture, TextureDeleter>> _textures;
};

}  // namespace engine
