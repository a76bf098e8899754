/*
 * Carries analytics events from creation to acknowledgement, with a pending set in memory and a
 * copy in the preferences store. Tracking adds an event to the set, queues its storage for the
 * main thread and passes it to the client; a successful batch takes its events out of both places.
 * On a restart the stored lookup leads back to the saved texts, which refill the set and are sent
 * again after login. The set is the source from which the lookup is rebuilt at each save, and one
 * lock orders the changes to it.
 */
#include "framework/core/NorvoEventCache.h"

#include <algorithm>
#include <utility>

#include "engine/crypto/Uuid.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/NorvoPlatformHost.h"
#include "framework/core/StoredAnalyticsEvent.h"
#include "platform_clients/core/TrackAnalyticsEventsRequestHandler.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"
#include "platform_clients/norvo/NorvoPlatformUtils.h"

namespace norvo {
namespace {

using platform_clients::AnalyticsEvent;

std::string KeyOf(const std::string& replayId) {
    return std::string(NorvoEventCache::KeyPrefix) + replayId;
}

// Used for log lines only; a field without a value is written as empty, so an event named "login"
// with no replay id gives "login()".
std::string NameAndId(const AnalyticsEvent& event) {
    return (event.name.HasValue() ? event.name.Value() : std::string()) + "(" +
           (event.replay_id.HasValue() ? event.replay_id.Value() : std::string()) + ")";
}

}  // namespace

// The client is held by reference and must outlive the cache. The cache itself must be owned by a
// shared_ptr: otherwise weak_from_this gives an empty pointer and the queued storage tasks do
// nothing.
NorvoEventCache::NorvoEventCache(NorvoPlatformClient& client, MainThreadRunner runFromMainThread)
    : _client(client), _runFromMainThread(std::move(runFromMainThread)) {}

// The caller must hold the pending lock. Duplicates are found by comparing whole events, not just
// replay ids, and new events go to the end, so the set keeps its order of arrival.
bool NorvoEventCache::AddPending(const AnalyticsEvent& event) {
    if (std::find(_pendingAnalyticsEvents.begin(), _pendingAnalyticsEvents.end(), event) !=
        _pendingAnalyticsEvents.end()) {
        return false;
    }
    _pendingAnalyticsEvents.push_back(event);
    return true;
}

void NorvoEventCache::Track(const std::string& eventName, platform_clients::OrderedStringMap parameters) {
    AnalyticsEvent event;
    event.name = eventName;
    event.data = std::move(parameters);
    event.timestamp = _client.ServerTime().value;
    event.replay_id = engine::Uuid::NewV4();
    // The fetcher runs before the lock is taken, so the time it needs does not hold up other
    // threads working on the pending set.
    if (_sessionPropertyFetcher) {
        const SessionProperty session = _sessionPropertyFetcher();
        event.gameSessionID = session.gameSessionId;
        event.isOffline = session.offline;
    }
    const std::string replayId = event.replay_id.Value();

    std::lock_guard lock(_pendingAnalyticsEventsLock);
    // The event joins the set before the client gets it, so that an acknowledgement can find it
    // there.
    if (!AddPending(event)) {
        engine::Log::Warning("Event with replay_id (" + replayId + ") is already pending.");
        return;
    }
    // The event is turned into text here, on the calling thread, and the task owns its copies. The
    // runner must queue the task and not run it inline: SaveLookup takes the lock held here, and
    // std::mutex is not recursive. The weak pointer lets a task that outlives the cache end
    // without writing.
    _runFromMainThread([weak = weak_from_this(), replayId, text = StoredAnalyticsEvent::ToText(event)] {
        if (const auto self = weak.lock()) {
            engine::Preferences::Current().SetString(KeyOf(replayId), text);
            self->SaveLookup();
        }
    });
    // Listeners run under the pending lock, so calling Track or PendingAnalyticsEvents from one on
    // this thread would lock the same mutex twice.
    AnalyticsEventRequested.Invoke(event);
    std::vector<AnalyticsEvent> batch{event};
    _client.TrackAnalyticsEvent(batch);
    engine::Log::Info("Tracking \"" + NorvoPlatformUtils::ToPrettyString(event) + "\"");
}

void NorvoEventCache::OnRequestSucceeded(platform_clients::RequestHandler& request) {
    // Other kinds of request also end up here and are ignored.
    const auto* batch = dynamic_cast<const platform_clients::TrackAnalyticsEventsRequestHandler*>(&request);
    if (batch == nullptr) {
        return;
    }
    std::lock_guard lock(_pendingAnalyticsEventsLock);
    for (const AnalyticsEvent& event : batch->Events()) {
        const auto found = std::find(_pendingAnalyticsEvents.begin(), _pendingAnalyticsEvents.end(), event);
        if (found == _pendingAnalyticsEvents.end()) {
            engine::Log::Warning("Successfully sent event was not on the event cache! " + NameAndId(event));
            continue;
        }
        _pendingAnalyticsEvents.erase(found);
        // The name, id and line are copied because the task runs later, when the batch may no
        // longer exist.
        _runFromMainThread([weak = weak_from_this(), line = NameAndId(event),
                            replayId = event.replay_id.HasValue() ? event.replay_id.Value() : std::string()] {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            engine::Log::Info("Analytics event removed from queue. " + line);
            // The lookup is saved before the text is deleted, so a run that ends between the two
            // steps leaves an unlisted text and not a listed id without one. The lock is held for
            // the whole loop, so with three events in a batch the first task's save already leaves
            // out all three ids.
            self->SaveLookup();
            engine::Preferences& store = engine::Preferences::Current();
            if (store.HasKey(KeyOf(replayId))) {
                store.DeleteKey(KeyOf(replayId));
            } else {
                engine::Log::Warning("Event with replay_id (" + replayId + ") is already deleted.");
            }
        });
    }
}

std::vector<AnalyticsEvent> NorvoEventCache::ReadStoredEvents() {
    std::vector<AnalyticsEvent> events;
    const std::string lookup = NorvoEventLookupData()._eventLookup;
    std::size_t start = 0;
    while (start <= lookup.size()) {
        // The clamp to the text's size ends the loop: after the last piece, start becomes size +
        // 1. With a bare npos, adding 1 would wrap to 0 and the scan would begin again.
        const std::size_t comma = std::min(lookup.find(',', start), lookup.size());
        const std::string replayId = lookup.substr(start, comma - start);
        start = comma + 1;
        const std::string key = KeyOf(replayId);
        // A skipped id does not enter the pending set, so the next SaveLookup leaves it out of the
        // lookup.
        if (!engine::Preferences::Current().HasKey(key)) {
            engine::Log::Warning("[CACHE] Event with replay id (" + replayId +
                                 ") does not exist in storage.");
            continue;
        }
        const std::string text = engine::Preferences::Current().GetString(key);
        // One unreadable entry is skipped; the rest are replayed. Its text stays out of the log:
        // an event's data may hold ids.
        if (auto event = StoredAnalyticsEvent::Read(text)) {
            events.push_back(std::move(*event));
        } else {
            engine::Log::Error("[CACHE] Cached event with replay_id (" + replayId + ") is corrupted.\n(" +
                               std::to_string(text.size()) + " characters, not shown)");
        }
    }
    return events;
}

// Has to run before the first Track, because it empties the pending set before refilling it from
// the store.
void NorvoEventCache::Start(NorvoPlatformHost& host) {
    {
        std::lock_guard lock(_pendingAnalyticsEventsLock);
        _pendingAnalyticsEvents.clear();
    }
    _norvoEventLookupDataHandler.Load();
    if (!_norvoEventLookupDataHandler.Data()) {
        return;
    }
    std::vector<AnalyticsEvent> events = ReadStoredEvents();
    {
        // The stored events become pending at once, before login, so that a lookup saved in the
        // meantime still lists them.
        std::lock_guard lock(_pendingAnalyticsEventsLock);
        for (const AnalyticsEvent& event : events) {
            AddPending(event);
        }
    }
    host.DoAfter(
        [weak = weak_from_this()] {
            // Once the cache is gone this condition stays false.
            const auto self = weak.lock();
            return self != nullptr && self->_client.LoggedIn();
        },
        [weak = weak_from_this(), events = std::move(events)]() mutable {
            const auto self = weak.lock();
            if (!self || events.empty()) {
                return;
            }
            std::lock_guard lock(self->_pendingAnalyticsEventsLock);
            // The client gets the vector itself through a modifiable argument, so the events to
            // announce are taken from a copy made beforehand.
            const std::vector<AnalyticsEvent> sent = events;
            self->_client.TrackAnalyticsEvent(events);
            for (const AnalyticsEvent& event : sent) {
                self->AnalyticsEventRequested.Invoke(event);
            }
        });
    engine::Log::Info("Request buffer data cleared.");
}

// Must be called without the pending lock, which it takes itself. The text is rebuilt from the
// whole set, with a comma after each id: pending events "a" and "b" give "a,b,".
void NorvoEventCache::SaveLookup() {
    std::lock_guard lock(_pendingAnalyticsEventsLock);
    _eventLookupString.clear();
    for (const AnalyticsEvent& event : _pendingAnalyticsEvents) {
        _eventLookupString += (event.replay_id.HasValue() ? event.replay_id.Value() : std::string()) + ",";
    }
    NorvoEventLookupData()._eventLookup = _eventLookupString;
    _norvoEventLookupDataHandler.Save();
}

std::vector<AnalyticsEvent> NorvoEventCache::PendingAnalyticsEvents() const {
    std::lock_guard lock(_pendingAnalyticsEventsLock);
    return _pendingAnalyticsEvents;
}

// Creates the record in memory only; it reaches the store with the next Save.
NorvoEventLookup& NorvoEventCache::NorvoEventLookupData() {
    if (!_norvoEventLookupDataHandler.Data()) {
        _norvoEventLookupDataHandler.SetData(NorvoEventLookup{});
    }
    return *_norvoEventLookupDataHandler.Data();
}

}  // namespace norvo
