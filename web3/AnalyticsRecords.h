#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace omnara {

// One analytics session: its id (the server-aligned start in ms times 10000 plus a draw of
// 0..9998) and start, and whether it is paused.
class SessionData final {
public:
    SessionData();

    std::int64_t Id = 0;
    std::int64_t SessionStartTime = 0;

    bool IsPaused() const { return _isPaused; }
    void PauseSession() { _isPaused = true; }
    void ContinueSession() { _isPaused = false; }

private:
    bool _isPaused = false;
};

// A monotonic stopwatch whose elapsed time adds up across stops and starts.
class Stopwatch final {
public:
    void Start();
    void Stop();
    void Restart();
    std::int64_t ElapsedMilliseconds() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration _accumulated{};
    Clock::time_point _startedAt{};
    bool _running = false;
};

// The play-time watches: all level play of the run, and the current (or last) level's.
class PlayData final {
public:
    PlayData();

    std::int64_t TotalPlaytime() const { return _totalPlaytimeWatch.ElapsedMilliseconds(); }
    std::int64_t LevelPlaytime() const { return _levelPlaytimeWatch.ElapsedMilliseconds(); }
    bool IsPlaying() const { return _isPlaying; }

    void StartPlaying();
    void PausePlaying();
    void ContinuePlaying();
    void EndPlaying();

private:
    void StopWatches();

    Stopwatch _totalPlaytimeWatch;
    Stopwatch _levelPlaytimeWatch;
    bool _isPlaying = false;
};

// One level attempt, named by a random replay id.
struct LevelData final {
    LevelData();

    std::string ReplayId;
};

}  // namespace omnara
