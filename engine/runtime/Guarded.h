#pragma once

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

// Runs one piece of the frame and logs what it throws, so one failing part never ends the
// frame for the others.
template <class Callback>
void Guarded(const char* what, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(std::string(what) + " failed: " + error.what());
    } catch (...) {
        Log::Exception(std::string(what) + " failed");
    }
}

}  // namespace engine
