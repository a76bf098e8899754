#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "framework/core/NorvoPlatformRecords.h"
#include "framework/core/SDKInitializationStep.h"
#include "framework/core/StorableData.h"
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
// The pending set's lock guards all pending-event work; the client is called with it held, so
// the client must raise its request events with no lock of its own held. Storage work runs on
// the main thread only.
class NorvoEventCache final : public std::enable_shared_from_this<NorvoEventCache> {
public:
    static constexpr std::string_view KeyPrefix = "norvo_event_";

    NorvoEventCache(NorvoPlatformClient& client, MainThreadRunner runFromMainThread);

    // Raised for each new event and for each event sent again after a restart, with the pending
    // set's lock held: a listener must not wait for the main thread.
    engine::ConcurrentEvent<const platform_clients::AnalyticsEvent&> AnalyticsEventRequested;

    // Absent: events carry no session.
    void SetSessionPropertyFetcher(SessionPropertyDelegate fetcher) {
        _sessionPropertyFetcher = std::move(fetcher);
    }
    // Main thread: reads the stored events back into the pending set; the host sends them once the
    // client is logged in. Entries that are missing or unreadable are logged and skipped.
    void Start(NorvoPlatformHost& host);
    // Any thread.
    void Track(const std::string& eventName, platform_clients::OrderedStringMap parameters);
    // The client's worker: an acknowledged batch's events leave the set and the store.
    void OnRequestSucceeded(platform_clients::RequestHandler& request);

    // A copy of the pending set, in its order.
    std::vector<platform_clients::AnalyticsEvent> PendingAnalyticsEvents() const;
    // The lookup record, created empty when absent. Main thread.
    NorvoEventLookup& NorvoEventLookupData();

private:
    // Main thread.
    void SaveLookup();
    bool AddPending(const platform_clients::AnalyticsEvent& event);
    std::vector<platform_clients::AnalyticsEvent> ReadStoredEvents();

    NorvoPlatformClient& _client;
    const MainThreadRunner _runFromMainThread;
    SessionPropertyDelegate _sessionPropertyFetcher;

    mutable std::mutex _pendingAnalyticsEventsLock;
    std::vector<platform_clients::AnalyticsEvent> _pendingAnalyticsEvents;
    StorableData<NorvoEventLookup> _norvoEventLookupDataHandler;
    std::string _eventLookupString;
};

}  // namespace norvo
