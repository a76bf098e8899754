/*
 * Keeps the marked thread's id in one atomic shared by all callers; a later mark replaces the
 * earlier one.
 */
#include "engine/main_thread/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

std::atomic<std::thread::id>& Marked() {
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace

void MainThread::Mark() {
    Marked().store(std::this_thread::get_id());
}

bool MainThread::IsCurrent() {
    const std::thread::id marked = Marked().load();
    // A default-constructed id stands for no thread.
    return marked == std::thread::id{} || marked == std::this_thread::get_id();
}

}  // namespace engine
