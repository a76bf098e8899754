#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/MachineLearningRecords.h"

namespace engine {
class Preferences;
}

namespace norvo {

// Writes the player-modelling containers on a thread of its own, so that no store change encodes
// the whole container or writes it to disk on the main thread. A container handed over while an
// older form of it still waits replaces that one in its place (each is the whole container);
// containers are written in the order they were handed over, each into the preferences store it
// was taken from, which is then saved, as the profile's saves are. A form taken before the store
// was cleared is not written. Flush waits until everything handed over is written; the
// destructor writes what still waits first.
class ContainerWriter final {
public:
    ContainerWriter();
    ~ContainerWriter();
    ContainerWriter(const ContainerWriter&) = delete;
    ContainerWriter& operator=(const ContainerWriter&) = delete;

    // Main thread; the store outlives the writer.
    void Hand(std::string key, MLCollectionSnapshot snapshot, engine::Preferences& preferences);
    void Flush();

private:
    struct Write {
        std::string key;
        MLCollectionSnapshot snapshot;
        engine::Preferences* preferences = nullptr;
        std::uint64_t resets = 0;
    };
    void Run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Write> _waiting;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace norvo
