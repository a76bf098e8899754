/*
 * Passes container snapshots from the calling thread to one worker that encodes and stores them.
 * Hand queues a write, Run takes the whole queue as a batch and works on it with the mutex free,
 * and Flush waits until nothing is queued or in progress. One condition variable carries all the
 * signals, so each waiter checks its own condition.
 */
#include "framework/ads/modelling/ContainerWriter.h"

#include <algorithm>
#include <utility>

#include "engine/prefs/Preferences.h"

namespace norvo {

// _thread is the last member declared, so the mutex, the queue and the flags exist before Run uses
// them.
ContainerWriter::ContainerWriter() : _thread([this] { Run(); }) {}

ContainerWriter::~ContainerWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void ContainerWriter::Hand(std::string key, MLCollectionSnapshot snapshot, engine::Preferences& preferences) {
    // Run compares this reset count with the store's later one to see a clearing in between.
    Write write{std::move(key), std::move(snapshot), &preferences, preferences.Resets()};
    {
        std::lock_guard lock(_mutex);
        const auto older = std::find_if(_waiting.begin(), _waiting.end(), [&](const Write& waiting) {
            return waiting.key == write.key && waiting.preferences == write.preferences;
        });
        if (older != _waiting.end()) {
            *older = std::move(write);
        } else {
            _waiting.push_back(std::move(write));
        }
    }
    _changed.notify_all();
}

void ContainerWriter::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

void ContainerWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _stopping; });
        // Stopping still writes what waits: quitting never drops the last change.
        if (_waiting.empty()) {
            return;
        }
        std::vector<Write> writes = std::move(_waiting);
        _waiting.clear();
        // Set while the mutex is still held; otherwise Flush could see the empty queue and return
        // before the batch is stored.
        _writing = true;
        lock.unlock();
        std::vector<engine::Preferences*> written;
        for (const Write& write : writes) {
            // Cleared since: the records start again and hand their new form over.
            if (write.preferences->Resets() != write.resets) {
                continue;
            }
            write.preferences->SetString(write.key, write.snapshot.ToJsonText());
            if (std::find(written.begin(), written.end(), write.preferences) == written.end()) {
                written.push_back(write.preferences);
            }
        }
        for (engine::Preferences* preferences : written) {
            preferences->Save();
        }
        lock.lock();
        _writing = false;
        _changed.notify_all();
    }
}

}  // namespace norvo
