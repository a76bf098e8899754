#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline. The sequence owns the tweens put in it and
// drives them by seeking: a nested tween begins (captures its start) only when the sequence
// reaches it, so appended tweens continue from where the previous ones ended. A sequence is
// built before it first plays; later additions are refused. Linear unless told otherwise.
class Sequence final : public Tween {
public:
    Sequence();

    // After everything already in the sequence.
    Sequence& Append(Tween& tween);
    // At the start of the element appended or inserted last (0 when empty).
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atTime, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atTime, Callback callback);

    int KillNested(const void* target) override;

protected:
    float LoopDuration() const override { return _duration; }
    void Begin() override {}
    void Render(float progress) override;
    void RestartLoop() override;

private:
    struct Entry {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };

    bool CanAdd(const Tween* tween) const;
    void Add(float atTime, Tween& tween);
    void AddCallback(float atTime, Callback callback);
    void Seek(Entry& entry, float position);

    std::vector<Entry> _entries;  // ordered by start time, then by insertion
    float _duration = 0.0f;
    float _lastStart = 0.0f;
    float _position = -1.0f;  // before the start: callbacks at 0 are still to run
};

}  // namespace engine
