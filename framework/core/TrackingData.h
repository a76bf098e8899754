#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace norvo {

// The stored record that turns the application's focus changes into sessions: it counts the
// install's sessions, sums each session's visible time, opens a new session after a pause of
// more than ten minutes, and dispatches the session events and the session- and level-state
// updates. It also counts interstitials per session and per server day. Nothing here saves the
// record. Main thread only.
//
// A session's stamps stay on the clock it opened on: device UTC minus the offset to the server
// clock that was in force then (none before the run's first login). A login that measures a new
// offset mid-session moves the framework's server clock but not the open session's, so its spans
// never change sign; the next session opens on the new offset. The interstitial day alone is the
// server clock's. Spans that a moved device clock would make negative count as zero.
class TrackingData {
public:
    static constexpr std::string_view storageKey = "tracking_data";
    static constexpr std::string_view RecordName = "TrackingData";
    static constexpr std::int64_t MILLISECONDS_IN_A_DAY = 86'400'000;
    static constexpr std::int64_t MAX_PAUSE_IN_MILLISECONDS_TO_RENEW_SESSION = 600'000;

    TrackingData() = default;

    static TrackingData DefaultRecord() { return {}; }
    static void StoreDefaultData();

    void ProcessAppPause();
    // A record still visible at a run's first continue was left so by a run that ended without
    // its pause (killed): it is paused at that run's last known time first.
    void ProcessAppContinue();
    // Notes that the application is still running, so a run that is killed leaves a known time.
    void MarkSeen();
    void ProcessInterstitialShow();
    // Publishes OnLevelStateUpdate for the newest player-modelling level record.
    void DispatchLevelStateUpdate() const;

    // A sum that is no longer a finite number (which the stored record cannot hold) is refused
    // with an error line.
    void AddIAPRevenue(double revenue);
    double IAPRevenue() const { return _iapRevenue; }

    std::int64_t SessionID() const { return _sessionID; }
    std::int64_t LastFocusLostTime() const { return _lastFocusLostTime; }
    // The count of the current server day: 0 once that day is not the last counted one.
    int InterstitialCountForCurrentDay() const;
    int InterstitialCountForCurrentSession() const { return _interstitialCountForCurrentSession; }
    int SessionCountAllTime() const { return _sessionCountAllTime; }
    std::int64_t SessionLength() const { return _sessionLength; }
    bool Visible() const { return _visible; }
    bool IsFirstSession() const { return _sessionCountAllTime < 2; }
    // The server day (server ms / a day's ms).
    static std::int64_t CurrentDay();
    // Now on the session's clock, and that clock's offset from device UTC (ms).
    std::int64_t SessionNow() const;
    std::int64_t ClockOffset() const { return _clockOffset; }
    std::int64_t MillisecondsAfterLastPause() const;
    // Whole seconds, 0 to 2^31 - 1.
    int SecondsSinceLastLogin() const;
    int SecondsSinceLastInsterstitial() const;

    void ResetFocusTimes();
    // min plus the magnitude of 8 random bytes (one draw) modulo (max - min): a value in
    // [min, max), also for the widest range; an empty range is refused with an error line.
    static std::optional<std::int64_t> LongRandom(std::int64_t min, std::int64_t max,
                                                  const std::function<std::uint64_t()>& randomBytes);

    // Whether a start or continue has opened this process run's sessions.
    static bool DidSendFirstSessionEvent();
    // A new process run, for tests that play several.
    static void ResetFirstSessionEvent();

private:
    void PauseAt(std::int64_t now);
    void StartNewSession();
    void DispatchSessionStateUpdate(int sessionNumber) const;

    int _sessionCountAllTime = 0;
    int _interstitialCountForCurrentDay = 0;
    int _interstitialCountForCurrentSession = 0;
    std::int64_t _sessionStartTime = -1;
    std::int64_t _sessionEndTime = -1;
    std::int64_t _lastFocusGainedTime = -1;
    std::int64_t _lastFocusLostTime = -1;
    std::int64_t _sessionLength = 0;
    std::int64_t _sessionID = 0;
    std::int64_t _lastActiveDay = 0;
    std::int64_t _lastInterstitialImpressionTime = 0;
    bool _visible = false;
    double _iapRevenue = 0;
    // Device UTC minus the session's clock; 0 (the device clock) in records written before it.
    std::int64_t _clockOffset = 0;
    // The latest time a visible record was known running (focus gain or MarkSeen).
    std::int64_t _lastSeenTime = 0;

    QUENDLE_JSON_FIELDS(TrackingData, _sessionCountAllTime, _interstitialCountForCurrentDay,
                        _interstitialCountForCurrentSession, _sessionStartTime, _sessionEndTime,
                        _lastFocusGainedTime, _lastFocusLostTime, _sessionLength, _sessionID, _lastActiveDay,
                        _lastInterstitialImpressionTime, _visible, _iapRevenue, _clockOffset, _lastSeenTime)
};

}  // namespace norvo
