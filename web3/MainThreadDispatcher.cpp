/*
 * Moves callbacks through two lists. Every thread appends to one static buffer behind a lock,
 * while the component's own list is touched by Update alone and needs none. A pass runs the own
 * list, removes what finished, and only then empties the buffer into it.
 */
#include "web3/MainThreadDispatcher.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/time/Time.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

std::mutex& AddBufferLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::shared_ptr<MainThreadDispatcher::MainThreadCallback>>& AddBuffer() {
    static std::vector<std::shared_ptr<MainThreadDispatcher::MainThreadCallback>> buffer;
    return buffer;
}

}  // namespace

bool MainThreadDispatcher::MainThreadCallback::Process() {
    // After a throw the delay stays at or below zero, so the entry is due again in the next pass.
    _delay -=
        static_cast<float>(_useScaledTime ? engine::Time::DeltaTime() : engine::Time::UnscaledDeltaTime());
    if (_delay > 0.0f) {
        return false;
    }
    _action();
    return true;
}

void MainThreadDispatcher::AddMainThreadCallback(std::function<void()> callback, float delaySeconds,
                                                 bool useScaledTime) {
    if (!callback) {
        return;
    }
    auto entry = std::make_shared<MainThreadCallback>(std::move(callback), delaySeconds, useScaledTime);
    std::lock_guard lock(AddBufferLock());
    AddBuffer().push_back(std::move(entry));
}

void MainThreadDispatcher::Update() {
    // The last pass's finished entries are let go here, not right after their run.
    _executedListBuffer.clear();
    for (const std::shared_ptr<MainThreadCallback>& entry : _callbackList) {
        if (entry == nullptr) {
            continue;
        }
        try {
            if (entry->Process()) {
                _executedListBuffer.push_back(entry);
            }
        } catch (const std::exception& error) {
            // No stack trace in this build: the error's kind stands for it.
            OvoLogger::LogError("[OMNARA-ERROR] " + std::string(error.what()) +
                                ", Stack Trace: " + typeid(error).name() + "\n" + error.what());
        }
    }
    // Removal waits for the loop's end because erasing inside it would break the iteration; an
    // entry that threw is not in the executed list and stays.
    std::erase_if(_callbackList, [this](const std::shared_ptr<MainThreadCallback>& entry) {
        return std::find(_executedListBuffer.begin(), _executedListBuffer.end(), entry) !=
               _executedListBuffer.end();
    });
    std::vector<std::shared_ptr<MainThreadCallback>> added;
    {
        // The lock covers just the swap, never a running action, so a callback can hand in another
        // without blocking on a mutex its own thread holds.
        std::lock_guard lock(AddBufferLock());
        added.swap(AddBuffer());
    }
    _callbackList.insert(_callbackList.end(), added.begin(), added.end());
}

void MainThreadDispatcher::OnDestroy() {
    std::lock_guard lock(AddBufferLock());
    AddBuffer().clear();
}

}  // namespace omnara
