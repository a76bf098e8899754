#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform_clients/core/AnalyticsEvent.h"
#include "platform_clients/core/RequestQueue.h"

namespace platform_clients {

// Puts events into analytics batches of at most maxCount, all under the queue's lock: queued
// batches still ReadyToSend are topped up first, front of the queue first, then the rest is cut
// into new batches at the back. Returns the new batches only; the caller's list ends empty.
// Batch needs Events() (a mutable list) and is made by make(list of events).
template <class Batch, class Make>
std::vector<std::shared_ptr<Batch>> BatchAnalyticsEvents(RequestQueue& queue,
                                                         std::vector<AnalyticsEvent>& events,
                                                         std::size_t maxCount, Make make) {
    maxCount = std::max<std::size_t>(maxCount, 1);
    std::vector<std::shared_ptr<Batch>> created;
    queue.WithLock([&](RequestQueue::Handlers& handlers) {
        auto next = events.begin();
        for (const auto& handler : handlers) {
            if (next == events.end()) {
                break;
            }
            auto* batch = dynamic_cast<Batch*>(handler.get());
            if (batch == nullptr || batch->Status() != RequestStatus::ReadyToSend) {
                continue;
            }
            auto& held = batch->Events();
            while (held.size() < maxCount && next != events.end()) {
                held.push_back(std::move(*next++));
            }
        }
        while (next != events.end()) {
            const auto take = std::min<std::size_t>(maxCount, static_cast<std::size_t>(events.end() - next));
            std::vector<AnalyticsEvent> cut(std::make_move_iterator(next),
                                            std::make_move_iterator(next + take));
            next += static_cast<std::ptrdiff_t>(take);
            std::shared_ptr<Batch> batch = make(std::move(cut));
            handlers.push_back(batch);
            created.push_back(std::move(batch));
        }
    });
    events.clear();
    return created;
}

// Takes the event with this replay id out of the queued batch still ReadyToSend that holds it,
// under the queue's lock; a batch left empty leaves the queue. False when no such batch holds it
// (it is being sent, or was never queued).
template <class Batch>
bool RemoveQueuedAnalyticsEvent(RequestQueue& queue, const std::string& replayId) {
    bool removed = false;
    queue.WithLock([&](RequestQueue::Handlers& handlers) {
        for (auto handler = handlers.begin(); handler != handlers.end(); ++handler) {
            auto* batch = dynamic_cast<Batch*>(handler->get());
            if (batch == nullptr || batch->Status() != RequestStatus::ReadyToSend) {
                continue;
            }
            auto& held = batch->Events();
            const auto found = std::find_if(held.begin(), held.end(), [&](const AnalyticsEvent& event) {
                return event.replay_id.HasValue() && event.replay_id.Value() == replayId;
            });
            if (found == held.end()) {
                continue;
            }
            held.erase(found);
            if (held.empty()) {
                handlers.erase(handler);
            }
            removed = true;
            return;
        }
    });
    return removed;
}

}  // namespace platform_clients
