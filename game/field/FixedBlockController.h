#pragma once

#include "engine/core/ObjectRef.h"
#include "game/field/BlockController.h"

namespace quendle {

class AudioController;

// A block without hit points that never moves: balls bounce off it with the brick-hit sound,
// and the blocks resting on it stay where they are at a step.
class FixedBlockController final : public BlockController {
public:
    void Start() override;
    void OnContactBegin(const engine::Collision& collision) override;

private:
    engine::ObjectRef<AudioController> _audioController;
};

}  // namespace quendle
