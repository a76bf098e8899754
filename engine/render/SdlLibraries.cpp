/*
 * Starts SDL_ttf and SDL_image and shuts them down with the object. Neither failure throws; _text
 * remembers whether text works and keeps TTF_Quit paired with a successful TTF_Init.
 */
#include "engine/render/SdlLibraries.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {

SdlLibraries::SdlLibraries() {
    _text = TTF_Init() == 0;
    if (!_text) {
        Log::Error(std::string("Text rendering unavailable: ") + TTF_GetError());
    }
    const int wanted = IMG_INIT_PNG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
        Log::Warning(std::string("PNG support unavailable: ") + IMG_GetError());
    }
}

SdlLibraries::~SdlLibraries() {
    if (_text) {
        TTF_Quit();
    }
    IMG_Quit();
}

}  // namespace engine
