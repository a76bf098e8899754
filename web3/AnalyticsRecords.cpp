/*
 * Keeps the records that analytics events draw on: a session's id and start, the play-time
 * watches, and a level attempt's replay id. PlayData drives its two watches together behind one
 * playing flag, which a pause leaves set and only EndPlaying clears.
 */
#include "web3/AnalyticsRecords.h"

#include "engine/crypto/Uuid.h"
#include "engine/random/Random.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {

SessionData::SessionData() {
    // The factor leaves four decimal digits for the draw: a start of 1700000000000 with a draw of
    // 42 gives 17000000000000042.
    Id = OvoPlatformController::ServerTime() * 10000 + engine::Random::Range(0, 9999);
    SessionStartTime = OvoPlatformController::ServerTime();
    OvoLogger::Log("New Session Created With Id:" + std::to_string(Id) +
                   ":SessionStartTime:" + std::to_string(SessionStartTime));
}

void Stopwatch::Start() {
    // A second start must not move the start point, or the time run since the first would be lost.
    if (!_running) {
        _startedAt = Clock::now();
        _running = true;
    }
}

void Stopwatch::Stop() {
    if (_running) {
        _accumulated += Clock::now() - _startedAt;
        _running = false;
    }
}

void Stopwatch::Restart() {
    _accumulated = {};
    _startedAt = Clock::now();
    _running = true;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    const Clock::duration elapsed = _accumulated + (_running ? Clock::now() - _startedAt : Clock::duration{});
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

PlayData::PlayData() {
    OvoLogger::Log("New Play Data Created");
}

void PlayData::StartPlaying() {
    if (_isPlaying) {
        return;
    }
    _isPlaying = true;
    // The total resumes while the level watch begins again at zero: after levels of 30 s and 20 s
    // they read 50000 and 20000.
    _totalPlaytimeWatch.Start();
    _levelPlaytimeWatch.Restart();
}

void PlayData::PausePlaying() {
    if (_isPlaying) {
        StopWatches();
    }
}

void PlayData::ContinuePlaying() {
    // Still passes after a pause, which keeps the flag set; outside a level no watch may start.
    if (!_isPlaying) {
        return;
    }
    _totalPlaytimeWatch.Start();
    OvoLogger::Log("Total Play Data Stop Watch Continuing. ElapsedMs:" + std::to_string(TotalPlaytime()));
    _levelPlaytimeWatch.Start();
    OvoLogger::Log("Level Play Data Stop Watch Continuing. ElapsedMs:" + std::to_string(LevelPlaytime()));
}

void PlayData::EndPlaying() {
    if (!_isPlaying) {
        return;
    }
    _isPlaying = false;
    StopWatches();
}

void PlayData::StopWatches() {
    _totalPlaytimeWatch.Stop();
    OvoLogger::Log("Total Play Data Stop Watch Stopped. ElapsedMs:" + std::to_string(TotalPlaytime()));
    _levelPlaytimeWatch.Stop();
    OvoLogger::Log("Level Play Data Stop Watch Stopped. ElapsedMs:" + std::to_string(LevelPlaytime()));
}

LevelData::LevelData() : ReplayId(engine::Uuid::NewV4()) {
    OvoLogger::Log("New LevelData Created With Unique Id:" + ReplayId);
}

}  // namespace omnara
