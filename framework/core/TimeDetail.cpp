#include "framework/core/TimeDetail.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/ServerTime.h"

namespace norvo {
namespace {

constexpr int MaxSweepSteps = 999;
constexpr float CancelWindowMilliseconds = 100.0f;

std::int64_t LastOr(const std::vector<std::int64_t>& stamps, std::int64_t fallback) {
    return stamps.empty() ? fallback : stamps.back();
}

// Two stamps closer than the cancel window, measured in single precision as the rule is given.
bool WithinCancelWindow(std::int64_t time, std::int64_t other) {
    return std::fabs(static_cast<float>(time - other)) < CancelWindowMilliseconds;
}

}  // namespace

bool TimeDetail::TimeFrame::Intersect(const TimeFrame& other) const {
    return (other.Start < Start && Start < other.End) || (Start < other.Start && other.Start < End);
}

TimeDetail::TimeDetail() : MLDataDetail(DefaultDetailTag, ""), _startedAt(-1), _finishedAt(-1) {}

void TimeDetail::Start() {
    StartAt(SessionTimeMilliseconds());
}

void TimeDetail::StartAt(std::int64_t time) {
    _startedAt = time;
    UpdateOnlineStatus();
}

void TimeDetail::Stop() {
    _finishedAt = SessionTimeMilliseconds();
}

void TimeDetail::StopAt(std::int64_t time) {
    _finishedAt = time;
}

void TimeDetail::Pause() {
    PauseAt(SessionTimeMilliseconds());
}

void TimeDetail::Continue() {
    ContinueAt(SessionTimeMilliseconds());
}

void TimeDetail::PauseAt(std::int64_t time) {
    const std::int64_t lastPause = LastOr(_pausedAt, -1);
    const std::int64_t lastContinue = LastOr(_continuedAt, -1);
    if (lastPause != -1 && lastContinue <= lastPause) {
        return;
    }
    if (WithinCancelWindow(time, lastContinue)) {
        if (!_continuedAt.empty()) {
            _continuedAt.pop_back();
        }
        return;
    }
    _pausedAt.push_back(time);
}

void TimeDetail::ContinueAt(std::int64_t time) {
    const std::int64_t lastPause = LastOr(_pausedAt, -1);
    if (!_continuedAt.empty()) {
        const std::int64_t lastContinue = _continuedAt.back();
        if (lastContinue != -1 && lastContinue >= lastPause) {
            return;
        }
    }
    if (WithinCancelWindow(time, lastPause)) {
        if (!_pausedAt.empty()) {
            _pausedAt.pop_back();
        }
        return;
    }
    _continuedAt.push_back(time);
}

void TimeDetail::UpdateOnlineStatus() {
    const std::int64_t lastOnline = LastOr(_onlineAt, -1);
    const std::int64_t lastOffline = LastOr(_offlineAt, -1);
    if (NorvoGameManager::CurrentReachability() != engine::NetworkReachability::NotReachable) {
        if (lastOnline != -1 && lastOnline >= lastOffline) {
            return;
        }
        _onlineAt.push_back(SessionTimeMilliseconds());
        return;
    }
    if (lastOffline != -1 && lastOffline >= lastOnline) {
        return;
    }
    _offlineAt.push_back(SessionTimeMilliseconds());
}

bool TimeDetail::IsPaused() const {
    if (!IsRunning()) {
        engine::Log::Info("[MLVerbose] session is not running so it is not paused.");
        return false;
    }
    if (_pausedAt.empty()) {
        engine::Log::Info("[MLVerbose] There are no pause entries");
        return false;
    }
    const std::int64_t lastPause = _pausedAt.back();
    const std::int64_t lastActive = LastOr(_continuedAt, _startedAt);
    const bool paused = lastActive < lastPause;
    engine::Log::Info("[MLVerbose] last pause: " + std::to_string(lastPause) + " | last active: " +
                      std::to_string(lastActive) + " | paused: " + (paused ? "True" : "False") + " ");
    return paused;
}

std::int64_t TimeDetail::GetTotalDuration() const {
    if (_startedAt == -1) {
        return 0;
    }
    const std::int64_t end = _finishedAt != -1 ? _finishedAt : SessionTimeMilliseconds();
    return std::max<std::int64_t>(end - _startedAt, 0);
}

TimeDetail::SmallestTimeEntry TimeDetail::GetNextStep(std::int64_t pause, std::int64_t resume,
                                                      std::int64_t online, std::int64_t offline) {
    SmallestTimeEntry smallest{StepType::PAUSE, pause};
    if (resume < smallest.result) {
        smallest = {StepType::CONTINUE, resume};
    }
    if (online < smallest.result) {
        smallest = {StepType::TO_ONLINE, online};
    }
    if (offline < smallest.result) {
        smallest = {StepType::TO_OFFLINE, offline};
    }
    return smallest;
}

TimeDetail::ActiveSplit TimeDetail::Sweep() const {
    ActiveSplit split;
    if (GetTotalDuration() == 0) {
        return split;
    }
    if (_pausedAt.empty() && _continuedAt.empty() && _offlineAt.empty() && _onlineAt.size() < MaxSweepSteps) {
        // Only online stamps: the sweep stays active and online from the start to the end, and a
        // stamp at or after the end stops it there.
        const std::int64_t end = _finishedAt != -1 ? _finishedAt : SessionTimeMilliseconds();
        split.online = std::max<std::int64_t>(end - _startedAt, 0);
        return split;
    }
    // Positions in the stamp lists stand for the stamps already passed: read only, no copies.
    std::size_t pauses = 0;
    std::size_t continues = 0;
    std::size_t onlines = 0;
    std::size_t offlines = 0;
    std::int64_t previous = _startedAt;
    const std::int64_t end = _finishedAt != -1 ? _finishedAt : SessionTimeMilliseconds();
    bool active = true;
    bool online = true;
    const auto firstOr = [end](const std::vector<std::int64_t>& stamps, std::size_t at) {
        return at < stamps.size() ? stamps[at] : end;
    };
    const auto dropFirst = [](const std::vector<std::int64_t>& stamps, std::size_t& at) {
        if (at < stamps.size()) {
            ++at;
        }
    };
    for (int step = 0; step < MaxSweepSteps; ++step) {
        const SmallestTimeEntry next =
            GetNextStep(firstOr(_pausedAt, pauses), firstOr(_continuedAt, continues),
                        firstOr(_onlineAt, onlines), firstOr(_offlineAt, offlines));
        // A stamp before the one already passed (a device clock set back) adds nothing.
        if (active) {
            (online ? split.online : split.offline) += std::max<std::int64_t>(next.result - previous, 0);
        }
        switch (next.index) {
            case StepType::PAUSE:
                dropFirst(_pausedAt, pauses);
                active = false;
                break;
            case StepType::CONTINUE:
                dropFirst(_continuedAt, continues);
                active = true;
                break;
            case StepType::TO_ONLINE:
                dropFirst(_onlineAt, onlines);
                online = true;
                break;
            case StepType::TO_OFFLINE:
                dropFirst(_offlineAt, offlines);
                online = false;
                break;
        }
        if (next.result >= end) {
            break;
        }
        previous = std::max(previous, next.result);
    }
    return split;
}

std::int64_t TimeDetail::GetDuration(bool forOnlineStatus) const {
    const ActiveSplit split = Sweep();
    return forOnlineStatus ? split.online : split.offline;
}

std::int64_t TimeDetail::GetActiveDuration() const {
    const ActiveSplit split = Sweep();
    return split.online + split.offline;
}

std::int64_t TimeDetail::GetInactiveDuration() const {
    return std::max<std::int64_t>(GetTotalDuration() - GetActiveDuration(), 0);
}

bool TimeDetail::ActiveIn(std::int64_t startFrom, std::int32_t duration) const {
    const std::int64_t windowEnd = startFrom + duration;
    if (_finishedAt > 0 && _finishedAt < startFrom) {
        return false;
    }
    if (windowEnd < _startedAt) {
        return false;
    }
    const std::int64_t end =
        _finishedAt > 0 ? _finishedAt : engine::DeviceClock::Current().UtcNowMilliseconds().value;
    const TimeFrame window{startFrom, windowEnd};
    if (TimeFrame{_startedAt, _pausedAt.empty() ? end : _pausedAt.front()}.Intersect(window)) {
        return true;
    }
    for (std::size_t i = 0; i < _continuedAt.size(); ++i) {
        const std::int64_t frameEnd = i + 1 < _pausedAt.size() ? _pausedAt[i + 1] : end;
        if (TimeFrame{_continuedAt[i], frameEnd}.Intersect(window)) {
            return true;
        }
    }
    return false;
}

std::string TimeDetail::ToJsonText() const {
    return engine::RecordJson::ToText(*this);
}

bool TimeDetail::FromJsonText(std::string_view text) {
    return static_cast<bool>(engine::RecordJson::Overwrite(text, *this));
}

}  // namespace norvo
