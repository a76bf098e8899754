/*
 * Carries analytics events from tracking to acknowledgement, keeping memory, the preferences store
 * and the client's batches in agreement. Track and OnRequestSucceeded change the pending list
 * under one lock and note the matching writes and removals; StoreLocked later carries these out
 * together, through a queued main-thread action or at once while paused. Start must come first: it
 * resets this state, takes the host's pause status, reads the stored events back and arranges
 * their replay after login.
 */
#include "framework/platform/NorvoEventCache.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/crypto/Uuid.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/platform/NorvoPlatformHost.h"
#include "framework/platform/StoredAnalyticsEvent.h"
#include "platform_clients/core/TrackAnalyticsEventsRequestHandler.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"
#include "platform_clients/norvo/NorvoPlatformUtils.h"

namespace norvo {
namespace {

using platform_clients::AnalyticsEvent;

std::string KeyOf(const std::string& replayId) {
    return std::string(NorvoEventCache::KeyPrefix) + replayId;
}

// An event without an id counts as having the empty one, so a second such event is refused by
// AddPending as a duplicate.
std::string ReplayIdOf(const AnalyticsEvent& event) {
    return event.replay_id.HasValue() ? event.replay_id.Value() : std::string();
}

// An id as it stands between the quotes of the stored lookup.
std::string Escaped(const std::string& replayId) {
    // Dump returns the id as a quoted JSON string; dropping the first and last character leaves
    // just the escaped text.
    std::string quoted = engine::Json::Dump(engine::JsonValue(replayId));
    return quoted.substr(1, quoted.size() - 2);
}

std::string NameAndId(const AnalyticsEvent& event) {
    return (event.name.HasValue() ? event.name.Value() : std::string()) + "(" + ReplayIdOf(event) + ")";
}

}  // namespace

// The client is held by reference and must outlive the cache. The cache itself must be owned by a
// shared_ptr, or weak_from_this stays empty and the queued storage passes do nothing.
NorvoEventCache::NorvoEventCache(NorvoPlatformClient& client, MainThreadRunner runFromMainThread)
    : _client(client), _runFromMainThread(std::move(runFromMainThread)) {}

bool NorvoEventCache::AddPending(AnalyticsEvent event) {
    std::string replayId = ReplayIdOf(event);
    if (_pendingById.contains(replayId)) {
        return false;
    }
    // Appending keeps both strings equal to a full rebuild: after ids a and b they read "a,b,".
    // Once out of step they are left alone, as StoreLocked rebuilds them from the list.
    if (_eventLookupInStep) {
        _eventLookupString += replayId + ",";
        _eventLookupJson += Escaped(replayId) + ",";
    }
    _pendingAnalyticsEvents.push_back(std::move(event));
    // The map keeps an iterator to the element just appended. List iterators survive insertions
    // and the erasure of other elements, so it stays valid until ErasePending removes this very
    // event.
    _pendingById.emplace(std::move(replayId), std::prev(_pendingAnalyticsEvents.end()));
    return true;
}

void NorvoEventCache::ErasePending(Pending::iterator event) {
    // A copy, because the event that holds the id is destroyed below while the id is still needed
    // for the map.
    const std::string replayId = ReplayIdOf(*event);
    if (_eventLookupInStep && event == _pendingAnalyticsEvents.begin()) {
        // The extra character is the comma: with "ab,cd," and ab leaving, three characters go and
        // "cd," remains. The JSON string is cut by the escaped length, which can be longer than
        // the id.
        _eventLookupString.erase(0, replayId.size() + 1);
        _eventLookupJson.erase(0, Escaped(replayId).size() + 1);
    } else {
        _eventLookupInStep = false;
    }
    _pendingById.erase(replayId);
    _pendingAnalyticsEvents.erase(event);
}

void NorvoEventCache::DropOldestBeyondBound() {
    while (_pendingAnalyticsEvents.size() > MaxPendingEvents) {
        const AnalyticsEvent& oldest = _pendingAnalyticsEvents.front();
        // Copied before ErasePending, which leaves the reference to the oldest event dangling.
        std::string replayId = ReplayIdOf(oldest);
        engine::Log::Warning("[CACHE] " + std::to_string(MaxPendingEvents) +
                             " analytics events wait to be sent, as many as are kept: the oldest, " +
                             NameAndId(oldest) + ", is dropped.");
        // Out of its waiting batch too, so a long run offline holds no more than the bound.
        _client.RemoveQueuedAnalyticsEvent(replayId);
        ErasePending(_pendingAnalyticsEvents.begin());
        // The empty line marks a drop rather than an acknowledgement, so the storage pass deletes
        // the entry without logging it as sent.
        _toRemove.push_back({std::move(replayId), {}});
        _lookupChanged = true;
    }
}

void NorvoEventCache::QueueStoring() {
    if (_paused.load()) {
        StoreAndSaveLocked();
        return;
    }
    // One queued pass covers all that is gathered before it runs; StoreLocked clears the flag so
    // that later changes queue a new one.
    if (_storingQueued) {
        return;
    }
    _storingQueued = true;
    // The action may run after the cache is gone, so it holds a weak pointer and then does
    // nothing.
    _runFromMainThread([weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            self->StorePending();
        }
    });
}

void NorvoEventCache::Track(const std::string& eventName, platform_clients::OrderedStringMap parameters) {
    AnalyticsEvent event;
    event.name = eventName;
    event.data = std::move(parameters);
    event.timestamp = _client.ServerTime().value;
    event.replay_id = engine::Uuid::NewV4();
    // The fetcher and the text conversion below run before the lock is taken, so neither holds up
    // other threads working on the pending set.
    if (_sessionPropertyFetcher) {
        const SessionProperty session = _sessionPropertyFetcher();
        event.gameSessionID = session.gameSessionId;
        event.isOffline = session.offline;
    }
    const std::string replayId = event.replay_id.Value();
    std::string text = StoredAnalyticsEvent::ToText(event);

    std::lock_guard lock(_pendingAnalyticsEventsLock);
    if (!AddPending(event)) {
        engine::Log::Warning("Event with replay_id (" + replayId + ") is already pending.");
        return;
    }
    _toStore.emplace_back(replayId, std::move(text));
    _lookupChanged = true;
    DropOldestBeyondBound();
    // Comes before the client call, so that while paused the event is already written and saved
    // when it is handed over for sending.
    QueueStoring();
    AnalyticsEventRequested.Invoke(event);
    engine::Log::Info("Tracking \"" + NorvoPlatformUtils::ToPrettyString(event) + "\"");
    // The event is moved last, since the listeners and the log line above still read it.
    std::vector<AnalyticsEvent> batch{std::move(event)};
    _client.TrackAnalyticsEvent(batch);
}

void NorvoEventCache::OnRequestSucceeded(platform_clients::RequestHandler& request) {
    // Successes of other request types carry no analytics events and are ignored.
    const auto* batch = dynamic_cast<const platform_clients::TrackAnalyticsEventsRequestHandler*>(&request);
    if (batch == nullptr) {
        return;
    }
    std::lock_guard lock(_pendingAnalyticsEventsLock);
    for (const AnalyticsEvent& event : batch->Events()) {
        const auto found = _pendingById.find(ReplayIdOf(event));
        if (found == _pendingById.end()) {
            engine::Log::Warning("Successfully sent event was not on the event cache! " + NameAndId(event));
            continue;
        }
        // The id is copied out of the map entry first, because ErasePending destroys that entry
        // and invalidates the iterator.
        _toRemove.push_back({found->first, "Analytics event removed from queue. " + NameAndId(event)});
        ErasePending(found->second);
        _lookupChanged = true;
    }
    if (_lookupChanged) {
        QueueStoring();
    }
}

void NorvoEventCache::StorePending() {
    std::lock_guard lock(_pendingAnalyticsEventsLock);
    StoreLocked();
}

void NorvoEventCache::StoreAndSaveLocked() {
    // Avoids a save of the preferences when nothing has changed since the last pass.
    if (_toStore.empty() && _toRemove.empty() && !_lookupChanged) {
        return;
    }
    StoreLocked();
    engine::Preferences::SaveCurrent();
}

void NorvoEventCache::OnPauseStatusChanged(bool paused) {
    // Set before taking the lock, so no event slips between: a tracker that still saw false has
    // gathered its entry under the lock, and the store below picks it up; one that takes the lock
    // later sees true and stores by itself.
    _paused.store(paused);
    if (paused) {
        // What the frames before the pause gathered: no frame comes to store it.
        std::lock_guard lock(_pendingAnalyticsEventsLock);
        StoreAndSaveLocked();
    }
}

void NorvoEventCache::StoreLocked() {
    _storingQueued = false;
    engine::Preferences& store = engine::Preferences::Current();
    // An event that left before its entry was written has nothing to delete.
    std::unordered_set<std::string> neverWritten;
    // Writes run before removals. An event tracked and acknowledged within one frame is no longer
    // pending here, so it costs neither a write nor a delete, and its removal raises no false
    // warning below.
    for (auto& [replayId, text] : _toStore) {
        if (_pendingById.contains(replayId)) {
            store.SetString(KeyOf(replayId), text);
        } else {
            neverWritten.insert(replayId);
        }
    }
    _toStore.clear();
    for (const Removal& removal : _toRemove) {
        if (!removal.acknowledgedLine.empty()) {
            engine::Log::Info(removal.acknowledgedLine);
        }
        if (neverWritten.contains(removal.replayId)) {
            continue;
        }
        if (store.HasKey(KeyOf(removal.replayId))) {
            store.DeleteKey(KeyOf(removal.replayId));
        } else {
            engine::Log::Warning("Event with replay_id (" + removal.replayId + ") is already deleted.");
        }
    }
    _toRemove.clear();
    if (!_lookupChanged) {
        return;
    }
    _lookupChanged = false;
    // An acknowledgement from the middle of the list, say b out of a, b, c, ends up here: both
    // strings are rebuilt once per pass, however many such removals there were.
    if (!_eventLookupInStep) {
        _eventLookupString.clear();
        _eventLookupJson.clear();
        for (const AnalyticsEvent& event : _pendingAnalyticsEvents) {
            _eventLookupString += ReplayIdOf(event) + ",";
            _eventLookupJson += Escaped(ReplayIdOf(event)) + ",";
        }
        _eventLookupInStep = true;
    }
    NorvoEventLookupData()._eventLookup = _eventLookupString;
    // The record's JSON text, written from the list kept in step rather than encoded anew.
    store.SetString(StorableData<NorvoEventLookup>::StorageKey(),
                    "{\"_eventLookup\":\"" + _eventLookupJson + "\"}");
}

std::vector<AnalyticsEvent> NorvoEventCache::ReadStoredEvents() {
    std::vector<AnalyticsEvent> events;
    const std::string lookup = NorvoEventLookupData()._eventLookup;
    std::size_t start = 0;
    while (start <= lookup.size()) {
        // When no comma is left, find returns npos and min caps it at the length, so the start
        // then moves past the end and the loop stops.
        const std::size_t comma = std::min(lookup.find(',', start), lookup.size());
        const std::string replayId = lookup.substr(start, comma - start);
        start = comma + 1;
        const std::string key = KeyOf(replayId);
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

void NorvoEventCache::Start(NorvoPlatformHost& host) {
    {
        std::lock_guard lock(_pendingAnalyticsEventsLock);
        _pendingAnalyticsEvents.clear();
        _pendingById.clear();
        _eventLookupString.clear();
        _eventLookupJson.clear();
        _eventLookupInStep = true;
        _toStore.clear();
        _toRemove.clear();
        _lookupChanged = false;
        _storingQueued = false;
    }
    // Must be known before anything below calls QueueStoring, which chooses by it between storing
    // at once and queueing.
    _paused.store(host.IsPaused());
    _pauseConnection = host.PauseStatusChanged.Connect([weak = weak_from_this()](bool paused) {
        if (const auto self = weak.lock()) {
            self->OnPauseStatusChanged(paused);
        }
    });
    _norvoEventLookupDataHandler.Load();
    if (!_norvoEventLookupDataHandler.Data()) {
        return;
    }
    std::vector<AnalyticsEvent> events = ReadStoredEvents();
    std::vector<std::string> replayIds;
    {
        std::lock_guard lock(_pendingAnalyticsEventsLock);
        // Joined in stored order, so the front stays the oldest and is what the bound drops first.
        // AddPending does not mark the lookup changed, as these ids come from it.
        for (AnalyticsEvent& event : events) {
            AddPending(std::move(event));
        }
        // A save of a run that kept more than the bound.
        DropOldestBeyondBound();
        // True after a drop: with 1003 events read back, three leave, and their entries and the
        // shortened lookup still have to be stored.
        if (_lookupChanged) {
            QueueStoring();
        }
        for (const AnalyticsEvent& event : _pendingAnalyticsEvents) {
            replayIds.push_back(ReplayIdOf(event));
        }
    }
    // Both callbacks hold weak pointers, as the wait for login may outlast the cache. Ids are
    // captured rather than iterators, since events may leave the list meanwhile.
    host.DoAfter(
        [weak = weak_from_this()] {
            const auto self = weak.lock();
            return self != nullptr && self->_client.LoggedIn();
        },
        [weak = weak_from_this(), replayIds = std::move(replayIds)] {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            std::lock_guard lock(self->_pendingAnalyticsEventsLock);
            // What is still pending of them: the bound may have dropped some since the start.
            std::vector<AnalyticsEvent> replayed;
            for (const std::string& replayId : replayIds) {
                if (const auto found = self->_pendingById.find(replayId); found != self->_pendingById.end()) {
                    replayed.push_back(*found->second);
                }
            }
            if (replayed.empty()) {
                return;
            }
            // The client takes a vector it may modify, so the listeners are given events from a
            // separate copy.
            const std::vector<AnalyticsEvent> sent = replayed;
            self->_client.TrackAnalyticsEvent(replayed);
            for (const AnalyticsEvent& event : sent) {
                self->AnalyticsEventRequested.Invoke(event);
            }
        });
    engine::Log::Info("Request buffer data cleared.");
}

std::vector<AnalyticsEvent> NorvoEventCache::PendingAnalyticsEvents() const {
    // Copying under the lock gives a consistent snapshot while other threads track or acknowledge.
    // The lock is not recursive, so AnalyticsEventRequested listeners, which run with it held,
    // must not call this.
    std::lock_guard lock(_pendingAnalyticsEventsLock);
    return {_pendingAnalyticsEvents.begin(), _pendingAnalyticsEvents.end()};
}

NorvoEventLookup& NorvoEventCache::NorvoEventLookupData() {
    // Filling in an empty record first guarantees that the dereference below has a value, also on
    // a first run with nothing stored.
    if (!_norvoEventLookupDataHandler.Data()) {
        _norvoEventLookupDataHandler.SetData(NorvoEventLookup{});
    }
    return *_norvoEventLookupDataHandler.Data();
}

}  // namespace norvo
