/*
 * Callers and one worker thread meet in a single waiting slot guarded by one mutex: Hand fills it,
 * Run empties it and calls the disk function with the mutex released, and Flush sleeps until the
 * slot is empty and no write is running.
 */
#include "game/meta/profile/ProfileWriter.h"

#include <utility>

namespace quendle {

// Run starts at once, so _thread has to stay the last member declared, after everything Run uses.
ProfileWriter::ProfileWriter(Disk disk) : _disk(std::move(disk)), _thread([this] { Run(); }) {}

ProfileWriter::~ProfileWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void ProfileWriter::Hand(Save save) {
    {
        std::lock_guard lock(_mutex);
        if (_waiting) {
            save.forced = save.forced || _waiting->forced;
        }
        _waiting = std::move(save);
    }
    _changed.notify_all();
}

void ProfileWriter::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_waiting && !_writing; });
}

std::int64_t ProfileWriter::Written() const {
    std::lock_guard lock(_mutex);
    return _written;
}

void ProfileWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _waiting || _stopping; });
        // Stopping still writes the save that waits: quitting never drops the last change.
        if (!_waiting) {
            return;
        }
        Save save = std::move(*_waiting);
        _waiting.reset();
        // Set before unlocking, so that Flush does not take the emptied slot for a finished write.
        _writing = true;
        lock.unlock();
        _disk(save);
        lock.lock();
        _writing = false;
        _written = save.sequence;
        _changed.notify_all();
    }
}

}  // namespace quendle
