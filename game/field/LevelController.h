#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/board/BlockTemplate.h"
#include "game/board/BlockType.h"
#include "game/board/BoardCell.h"
#include "game/board/LevelDTO.h"

namespace engine {
class Sequence;
}  // namespace engine

namespace quendle {

class BlockController;
class BlockPrefabController;
class BrickController;
class IFieldBrickBar;
class UserController;

// The board of one level, placed in the gameplay scene at the board origin: every block it
// creates is its child, so child positions are board positions. It builds a campaign level from
// its record (with the difficulty rules) or the rows of the endless mode, steps the field down
// after each volley and back up after more moves, keeps the hit-point totals, counts destroyed
// bricks and decides completion and failure from its bricks' events. It reports through its
// events and never opens screens itself.
class LevelController final : public engine::Component {
public:
    static constexpr float StepSeconds = 0.2f;
    static constexpr float VisibleMaxY = 3.81f;
    static constexpr float EndlessFirstRowY = 3.71f;
    static constexpr float EndlessRowY = 4.425f;
    static constexpr int EndlessColorLimit = 50;
    static constexpr int MaxOccupiedCells = 98;
    static constexpr int BoardCells = 100;

    engine::Event<> OnLevelCompleted;
    engine::Event<> OnStepCompleted;
    engine::Event<> OnHealthUpdated;
    engine::Event<> OnLevelFailed;
    // True while some brick is in the warning area.
    engine::Event<bool> OnWarningStateUpdated;
    // The endless score.
    engine::Event<int> OnScoreUpdated;
    // The endless score and the whole seconds of real time played.
    engine::Event<int, int> OnInfiniteLevelEnd;

    int Level = 0;
    int Version = 0;

    // Scene data, optional: the brick bar of the gameplay scene; while none is set the field
    // says once that it has no bar to show or fill.
    IFieldBrickBar* BrickBar = nullptr;
    // Taken from the service locator when the component wakes, unless the scene set it.
    engine::ObjectRef<BlockPrefabController> BlockPrefabs;
    // The profile, whose A/B group and difficulty tier scale a campaign level's bricks; taken from
    // the service locator when the component wakes, unless the scene set it. Without one the
    // bricks keep their designed hit points (group 0).
    engine::ObjectRef<::quendle::UserController> UserController;

    int TotalHealth() const { return _totalHealth; }
    int CurrentHealth() const { return _currentHealth; }
    bool IsInfiniteLevel() const { return _isInfiniteLevel; }

    void Awake() override;
    void OnDisable() override;

    void Init(const LevelDTO& record);
    void InitInfinityLevel();
    // One step down; onComplete runs once the move has finished.
    void NextStep(std::function<void()> onComplete);
    // One step back up after the player bought more moves; failed bricks come back.
    void UserGetMoves(std::function<void()> onComplete);
    // Waits for the effects released during the volley, then raises OnStepCompleted; nothing
    // once the level is decided.
    void StartPostStepCoroutine();
    void StopPostStepCoroutine();
    bool IsLevelFinished() const { return _finished; }
    // Reports the destroyed bricks to quests and tournaments, at most once per field.
    void IncreaseDestroyBricksAmount();
    // The count handed to quests and tournaments; none before the report.
    std::optional<int> ReportedBrickCount() const { return _reportedBrickCount; }
    int GetExplodeBrickCount() const { return _explodeBrickCount; }
    void SetExplodeBrickCount(int count) { _explodeBrickCount = count; }

    // Blocks made during play (lasers of the laser power-up); they are not bricks.
    BlockController* CreateBlockInGivenPos(BlockType type, engine::Vector2 position, bool& success);
    bool CreateBlocksInRandomPos(BlockType type, int amount, int firstRow, int lastRow, int firstColumn,
                                 int lastColumn);
    std::vector<engine::Vector2> GetRandomAvailableBlocksPos(int amount, int firstRow, int lastRow,
                                                             int firstColumn, int lastColumn);
    engine::Vector2 GetRandomBlockPos(int firstRow, int lastRow, int firstColumn, int lastColumn);
    std::vector<engine::Vector2> GetBlocksPositions() const;

    const std::vector<BlockController*>& GetAllBlockControllers() const { return _blockControllers; }
    std::vector<BlockController*> GetActiveBlockControllers() const;
    std::vector<BlockController*> GetVisibleBlockControllers() const;
    std::vector<BlockController*> GetFixedBlockControllers() const;
    std::vector<BlockController*> GetActiveObstructedBlockControllers() const;
    std::vector<BlockController*> GetActiveUnobstructedBlockControllersExceptFixedBlockControllers() const;
    std::vector<BlockController*> GetActiveBlockControllersExceptFixedBlockControllers() const;
    std::vector<BrickController*> GetAllBrickControllers() const { return _brickControllers; }
    std::vector<BrickController*> GetActiveBrickControllers() const;
    std::vector<BrickController*> GetVisibleBrickControllers() const;
    std::vector<BlockController*> GetActiveBlockControllersInAbove(const BlockController& block) const;
    std::vector<BrickController*> GetBricksOnBottomLine() const;
    std::vector<BrickController*> GetBricksOnAdjacent(const BrickController& brick) const;
    static bool IsBlockActive(const BlockController& block);
    static bool IsBlockVisible(const BlockController& block);
    static int SortByPosYAscending(const BlockController& a, const BlockController& b);

    void CheckObstructedBlocks();
    void CheckObstructedBlockInAbove(BlockController& block);
    void CreateInfinityStep();
    void DecreaseInfinityStepClosedXPositions();
    bool IsInfinityStepBlockAvailableToCreate(BoardCell offset, int column) const;
    void CloseInfinityStepAppropriateXPositions(BoardCell offset, int column);
    void UpdateBrickColors();
    void RegisterBrickEvents(BrickController& brick);
    void UnregisterBrickEvents(BrickController& brick);

    int CurrentStep() const { return _currentStep; }
    int StartBrickCount() const { return _startBrickCount; }
    int InWarningCount() const { return _inWarningCount; }
    float PostStepWaitTime() const { return _postStepWaitTime; }

private:
    void OnBrickHit(int damage);
    void OnBrickExplode(BrickController& brick);
    void OnBrickFail();
    void OnBrickEffectSpawn(float seconds);
    void OnEnterWarning();
    void OnExitWarning();
    engine::Routine PostStep();
    BlockController* CreateBlock(const BlockTemplate& block, engine::Vector2 position);
    const BlockTemplate* TemplateOf(BlockType type) const;
    float DifficultyFactor() const;
    void ShowBrickBar();
    // A sequence moving the blocks by deltaY together over one step; the caller appends its ending.
    engine::Sequence& MoveOneRow(const std::vector<BlockController*>& blocks, float deltaY);

    std::vector<BlockController*> Select(const std::function<bool(const BlockController&)>& keep) const;

    // The field's own children, in creation order; destroyed blocks stay, flagged.
    std::vector<BlockController*> _blockControllers;
    std::vector<BrickController*> _brickControllers;
    std::vector<int> _infinityStepUsedXPositions;
    std::map<int, int> _infinityStepClosedXPositions;
    int _totalHealth = 0;
    int _currentHealth = 0;
    bool _isInfiniteLevel = false;
    int _currentStep = 0;
    int _lastCreatedStep = 0;
    int _startBrickCount = 0;
    int _explodeBrickCount = 0;
    int _inWarningCount = 0;
    bool _finished = false;
    bool _isDestroyBricksAmountIncreased = false;
    std::optional<int> _reportedBrickCount;
    bool _brickBarMissingReported = false;
    double _infiniteStartTime = 0.0;
    float _postStepWaitTime = 0.0f;
    engine::RoutineHandle _postStepCoroutine;
};

}  // namespace quendle
