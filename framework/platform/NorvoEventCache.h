#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/ScopedConnection.h"
#include "framework/platform/MainThreadCallbackList.h"
#include "framework/platform/NorvoPlatformRecords.h"
#include "framework/platform/StorableData.h"
#include "platform_clients/core/AnalyticsEvent.h"

namespace platform_clients {
class RequestHandler;
}

namespace norvo {

class NorvoPlatformClient;
class NorvoPlatformHost;

// The game session an analytics event belongs to, as the framework answers when asked.
struct SessionProperty {
    std::int64_t gameSessionId = 0;
    bool offline = false;
};
// Callable from any thread.
using SessionPropertyDelegate = std::function<SessionProperty()>;

// The platform layer's analytics events: each is stamped, kept pending until the backend has
// acknowledged the batch that carried it, mirrored in the preferences store ("norvo_event_" +
// replay id, indexed by the NorvoEventLookup record) so that it survives the run, and handed to
// the client's batching. The pending events of an earlier run are read back at the start and
// sent again after the run's first login.
//
// The storage work of a frame is gathered and done in one main-thread pass (StorePending): the
// entries tracked and acknowledged since the last pass, and the lookup written once, so a burst
// of events costs each its own entry and not a rewrite of the whole list. At most
// MaxPendingEvents are kept: beyond it (a long run offline) the oldest event is dropped, from
// the store and from the client's waiting batches, with a warning naming it.
//
// While the app is paused no frame runs and the process may be killed at any time: the storage
// work is then done at once, on the thread that brought it, and the preferences saved, as they
// are at the pause itself for what was tracked before it.
//
// The pending set's lock guards all pending-event work; the client is called with it held, so
// the client must raise its request events with no lock of its own held. Storage work runs with
// that lock held, on the main thread, or while paused on the thread that tracked or acknowledged.
class NorvoEventCache final : public std::enable_shared_from_this<NorvoEventCache> {
public:
    static constexpr std::string_view KeyPrefix = "norvo_event_";
    static constexpr std::size_t MaxPendingEvents = 1000;

    NorvoEventCache(NorvoPlatformClient& client, MainThreadRunner runFromMainThread);

    // Raised for each new event and for each event sent again after a restart, with the pending
    // set's lock held: a listener must not wait for the main thread.
    engine::ConcurrentEvent<const platform_clients::AnalyticsEvent&> AnalyticsEventRequested;

    // Absent: events carry no session.
    void SetSessionPropertyFetcher(SessionPropertyDelegate fetcher) {
        _sessionPropertyFetcher = std::move(fetcher);
    }
    // Main thread: reads the stored events back into the pending set; the host sends them once the
    // client is logged in, and its pause state decides when storage work is done. Entries that
    // are missing or unreadable are logged and skipped.
    void Start(NorvoPlatformHost& host);
    // Any thread.
    void Track(const std::string& eventName, platform_clients::OrderedStringMap parameters);
    // The client's worker: an acknowledged batch's events leave the set and the store.
    void OnRequestSucceeded(platform_clients::RequestHandler& request);
    // Main thread: the storage work gathered since the last pass, done now (the quit calls it
    // before the client closes, since no frame follows to do it).
    void StorePending();

    // A copy of the pending set, in its order.
    std::vector<platform_clients::AnalyticsEvent> PendingAnalyticsEvents() const;
    // The lookup record, created empty when absent. Main thread.
    NorvoEventLookup& NorvoEventLookupData();

private:
    using Pending = std::list<platform_clients::AnalyticsEvent>;

    // An entry to take out of the store at the next pass, with its line when acknowledged.
    struct Removal {
        std::string replayId;
        std::string acknowledgedLine;
    };

    // With the lock held.
    bool AddPending(platform_clients::AnalyticsEvent event);
    void ErasePending(Pending::iterator event);
    void DropOldestBeyondBound();
    void QueueStoring();
    void StoreLocked();
    // Stores what was gathered and saves the preferences, when there is anything.
    void StoreAndSaveLocked();
    void OnPauseStatusChanged(bool paused);
    std::vector<platform_clients::AnalyticsEvent> ReadStoredEvents();

    NorvoPlatformClient& _client;
    const MainThreadRunner _runFromMainThread;
    SessionPropertyDelegate _sessionPropertyFetcher;

    mutable std::mutex _pendingAnalyticsEventsLock;
    // In the order the events became pending, found by replay id.
    Pending _pendingAnalyticsEvents;
    std::unordered_map<std::string, Pending::iterator> _pendingById;
    // Gathered for the next pass: entries to write (replay id, text) and entries to remove.
    std::vector<std::pair<std::string, std::string>> _toStore;
    std::vector<Removal> _toRemove;
    bool _lookupChanged = false;
    bool _storingQueued = false;
    std::atomic<bool> _paused = false;
    engine::ScopedConnection _pauseConnection;
    StorableData<NorvoEventLookup> _norvoEventLookupDataHandler;
    // The lookup's list, and its stored form between the quotes, kept in step with the pending
    // list while events join at its end and leave at its front (offline, only so); any other
    // removal has them rebuilt at the next pass.
    std::string _eventLookupString;
    std::string _eventLookupJson;
    bool _eventLookupInStep = true;
};

}  // namespace norvo
