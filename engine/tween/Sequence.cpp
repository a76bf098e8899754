/*
 * Builds a timeline of tweens and callbacks and plays it by position. The building calls go
 * through Add and AddCallback, which keep _entries sorted and stretch _duration, and CanAdd
 * refuses them once the sequence has started or been killed. In playback the base timeline calls
 * Render with an eased progress; Render turns it into seconds, seeks the nested tweens and runs
 * the callbacks just passed. _position holds where the last Render stood, and RestartLoop resets
 * it between restarting loops.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

Sequence::Sequence() : Tween(Ease::Linear) {}

Sequence& Sequence::Append(Tween& tween) {
    Add(_duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Add(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween& tween) {
    Add(atTime, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd(nullptr) && seconds > 0.0f) {
        // The interval counts as the last element: after 0.5 s of content an interval of 0.25
        // leaves _lastStart at 0.5 and _duration at 0.75, so a following Join runs alongside the
        // pause.
        _lastStart = _duration;
        _duration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    AddCallback(_duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
    AddCallback(atTime, std::move(callback));
    return *this;
}

bool Sequence::CanAdd(const Tween* tween) const {
    if (IsStarted() || IsKilled()) {
        Log::Error("Tween sequence: cannot add to a sequence that has already started");
        return false;
    }
    if (tween == nullptr) {
        return true;
    }
    if (tween == this || tween->IsNested() || tween->IsStarted() || tween->IsKilled()) {
        Log::Error("Tween sequence: a tween can join one sequence, before it has started");
        return false;
    }
    return true;
}

void Sequence::Add(float atTime, Tween& tween) {
    if (!CanAdd(&tween)) {
        return;
    }
    if (tween.IsInfinite()) {
        Log::Warning("Tween sequence: a nested tween with endless loops plays one loop");
    }
    float start = std::max(0.0f, atTime);
    tween.MarkNested();
    // upper_bound lands behind entries with the same start, so equal starts keep their insertion
    // order.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), start,
                               [](float time, const Entry& entry) { return time < entry.start; });
    _entries.insert(at, Entry{start, tween.shared_from_this(), {}});
    _lastStart = start;
    _duration = std::max(_duration, start + tween.TotalDuration());
}

void Sequence::AddCallback(float atTime, Callback callback) {
    if (!CanAdd(nullptr)) {
        return;
    }
    float start = std::max(0.0f, atTime);
    auto at = std::upper_bound(_entries.begin(), _entries.end(), start,
                               [](float time, const Entry& entry) { return time < entry.start; });
    _entries.insert(at, Entry{start, nullptr, std::move(callback)});
    // _lastStart stays as it was, so a Join after a callback lines up with the last tween or
    // interval.
    _duration = std::max(_duration, start);
}

int Sequence::KillNested(const void* target) {
    int killed = 0;
    for (Entry& entry : _entries) {
        if (!entry.tween || entry.tween->IsKilled()) {
            continue;
        }
        if (entry.tween->Target().Matches(target)) {
            entry.tween->Kill();
            ++killed;
        } else {
            killed += entry.tween->KillNested(target);
        }
    }
    return killed;
}

void Sequence::Seek(Entry& entry, float position) {
    float local = position - entry.start;
    Tween& tween = *entry.tween;
    if (local < 0.0f) {
        // Not reached yet: only a tween that has begun goes back to its start.
        if (tween.IsStarted() && tween.Elapsed() != 0.0f) {
            tween.Goto(0.0f);
        }
        return;
    }
    float target = std::min(local, tween.TotalDuration());
    // The started check matters at 0: a fresh tween already has Elapsed() 0 but still needs Goto
    // to begin. A tween resting on its end is skipped, so its OnUpdate does not run again.
    if (tween.IsStarted() && tween.Elapsed() == target) {
        return;
    }
    tween.Goto(target);
}

void Sequence::Render(float progress) {
    float position = progress * _duration;
    float previous = _position;
    _position = position;
    bool forwards = position >= previous;
    // A copy of the callback is taken per call, so the entries can be walked by index.
    auto visit = [&](Entry& entry) {
        if (entry.tween) {
            Seek(entry, position);
            return;
        }
        // The range is half-open: moving from 0.25 to 0.5 runs a callback at 0.5 but not one at
        // 0.25, which ran before.
        if (forwards && entry.start > previous && entry.start <= position && entry.callback) {
            Callback call = entry.callback;
            call();
        }
    };
    if (forwards) {
        for (size_t i = 0; i < _entries.size() && !IsKilled(); ++i) {
            visit(_entries[i]);
        }
    } else {
        // Later entries go first, so when two tweens drive the same value the earlier one writes
        // last and its value stays.
        for (size_t i = _entries.size(); i > 0 && !IsKilled(); --i) {
            visit(_entries[i - 1]);
        }
    }
}

void Sequence::RestartLoop() {
    for (size_t i = _entries.size(); i > 0 && !IsKilled(); --i) {
        Entry& entry = _entries[i - 1];
        if (entry.tween && entry.tween->IsStarted()) {
            entry.tween->Goto(0.0f);
        }
    }
    _position = -1.0f;
}

}  // namespace engine
