#pragma once

namespace engine {

// Keeps SDL_ttf and SDL_image initialised while it lives; one instance at a time (the renderer
// owns it). The offscreen renderer needs no video subsystem; only a window starts SDL video.
class SdlLibraries final {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // False when SDL_ttf could not start (text is then skipped, shapes still draw).
    bool TextAvailable() const { return _text; }

private:
    bool _text = false;
};

}  // namespace engine
