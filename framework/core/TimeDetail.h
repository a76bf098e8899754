#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/MLDataDetail.h"

namespace norvo {

// The timing of one player-modelling record: its start and finish, the pauses and continues while
// it was open and the moments the device was seen going online or offline. Stamps are Unix
// milliseconds of the open session's clock (SessionTimeMilliseconds); -1 until set. Durations are
// never negative, also where a device clock set back put a stamp before an earlier one. Main thread.
class TimeDetail : public MLDataDetail {
public:
    static constexpr std::string_view DefaultDetailTag = "norvo-time-detail";

    struct TimeFrame {
        std::int64_t Start = 0;
        std::int64_t End = 0;
        // The other frame's start strictly inside this one, or this one's start strictly inside it.
        bool Intersect(const TimeFrame& other) const;
    };
    enum class StepType { PAUSE = 0, CONTINUE = 1, TO_ONLINE = 2, TO_OFFLINE = 3 };
    struct SmallestTimeEntry {
        StepType index = StepType::PAUSE;
        std::int64_t result = 0;
    };

    TimeDetail();

    void Start();
    void StartAt(std::int64_t time);
    void Stop();
    void StopAt(std::int64_t time);
    void Pause();
    void Continue();
    // A pause within 100 ms of the last continue cancels that continue, and the other way round.
    void PauseAt(std::int64_t time);
    void ContinueAt(std::int64_t time);
    // Adds an online or offline stamp when the reachability differs from the last stamp.
    void UpdateOnlineStatus();

    bool IsStarted() const { return _startedAt > 0; }
    bool IsStopped() const { return _finishedAt > 0 && _finishedAt >= _startedAt; }
    bool IsRunning() const { return IsStarted() && !IsStopped(); }
    bool IsPaused() const;

    std::int64_t StartedAt() const { return _startedAt; }
    std::int64_t FinishedAt() const { return _finishedAt; }
    const std::vector<std::int64_t>& PausedAt() const { return _pausedAt; }
    const std::vector<std::int64_t>& ContinuedAt() const { return _continuedAt; }
    const std::vector<std::int64_t>& OnlineAt() const { return _onlineAt; }
    const std::vector<std::int64_t>& OfflineAt() const { return _offlineAt; }

    // To the finish, or to server now while unfinished; 0 when never started.
    std::int64_t GetTotalDuration() const;
    // The active milliseconds spent online (true) or offline (false): a sweep over the stamps in
    // time order of at most 999 steps.
    std::int64_t GetDuration(bool forOnlineStatus) const;
    std::int64_t GetOnlineDuration() const { return GetDuration(true); }
    std::int64_t GetOfflineDuration() const { return GetDuration(false); }
    // Online and offline together, from one sweep.
    std::int64_t GetActiveDuration() const;
    std::int64_t GetInactiveDuration() const;
    // The smallest candidate, in the order pause, continue, online, offline; the first wins ties.
    static SmallestTimeEntry GetNextStep(std::int64_t pause, std::int64_t resume, std::int64_t online,
                                         std::int64_t offline);
    // Whether an active span of the record meets [startFrom, startFrom + duration]; strict bounds.
    bool ActiveIn(std::int64_t startFrom, std::int32_t duration) const;

    std::string ToJsonText() const override;
    bool FromJsonText(std::string_view text) override;

private:
    struct ActiveSplit {
        std::int64_t online = 0;
        std::int64_t offline = 0;
    };
    // The sweep behind the durations: every step's active span goes to the status it was spent in.
    ActiveSplit Sweep() const;

    std::int64_t _startedAt;
    std::int64_t _finishedAt;
    std::vector<std::int64_t> _pausedAt;
    std::vector<std::int64_t> _continuedAt;
    std::vector<std::int64_t> _onlineAt;
    std::vector<std::int64_t> _offlineAt;

public:
    QUENDLE_JSON_FIELDS_WITH_BASE(TimeDetail, MLDataDetail, _startedAt, _finishedAt, _pausedAt, _continuedAt,
                                  _onlineAt, _offlineAt)
};

}  // namespace norvo
