/*
 * Builds a field, either from a level record or as endless rows, and turns the events of its
 * bricks into level events. After a volley, StartPostStepCoroutine waits out the running effects
 * and raises OnStepCompleted; a listener then calls NextStep, which moves the rows down. Two lists
 * are shared by nearly everything: all blocks for moving and occupancy, and the bricks for events
 * and colours. Destroyed blocks stay in both, so the queries filter them out. _finished lets a win
 * or loss be reported once, until UserGetMoves clears it.
 */
#include "game/field/LevelController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/board/BlockPrefabController.h"
#include "game/board/BoardGrid.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/field/BlockFactory.h"
#include "game/field/BrickController.h"
#include "game/field/DifficultyScaling.h"
#include "game/field/IFieldBrickBar.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/QuestController.h"
#include "game/social/TournamentController.h"
#include "plugins/VeltoActionExtension.h"

namespace quendle {
namespace {

// Tolerance for telling whether two blocks share a row or column; positions are floats that have
// been moved by tweens.
constexpr float Near = 0.1f;
constexpr float AdjacentReach = 0.815f;
// Compared with a squared distance, so it stands for a gap of 0.00001 units.
constexpr float SamePosition = 1e-10f;
// Draws of a brick kind that fits a column before the column is given up.
constexpr int MaxKindDraws = 64;

engine::Vector2 BoardPosition(const BlockController& block) {
    return block.GetTransform().LocalPosition().XY();
}

bool IsFixed(const BlockController& block) {
    return block.BlockType == BlockType::SquareBlockFixed;
}

}  // namespace

// Fills only the references that are still empty, so whatever was assigned beforehand wins.
// Without a ControllerManager they stay as they are.
void LevelController::Awake() {
    ControllerManager* locator = ControllerManager::Instance();
    if (locator == nullptr) {
        return;
    }
    if (!BlockPrefabs) {
        BlockPrefabs = locator->BlockPrefabController;
    }
    if (!UserController) {
        UserController = locator->UserController;
    }
}

void LevelController::OnDisable() {
    // The total is reported before the teardown. Stopping the wait keeps OnStepCompleted from
    // being raised by a disabled field.
    IncreaseDestroyBricksAmount();
    StopPostStepCoroutine();
    for (BrickController* brick : _brickControllers) {
        UnregisterBrickEvents(*brick);
    }
}

const BlockTemplate* LevelController::TemplateOf(BlockType type) const {
    if (!BlockPrefabs) {
        engine::Log::Error("[LevelController] no block templates; the block is not built");
        return nullptr;
    }
    return BlockPrefabs->GetBlockPrefab(type);
}

float LevelController::DifficultyFactor() const {
    // The qualified name is needed because the member UserController hides the type of the same
    // name here. Without a user the factor is 1, which leaves the designed health unscaled.
    const ::quendle::UserController* user = UserController.Get();
    return user != nullptr ? DifficultyScaling::Factor(user->GetSubscriptionPopupABStatus(),
                                                       user->GetUserDifficultyTier())
                           : 1.0f;
}

// The one place that adds to _blockControllers; a block missing there would neither move nor
// occupy its cells. Init and CreateInfinityStep also enter their bricks in _brickControllers and
// register for their events.
BlockController* LevelController::CreateBlock(const BlockTemplate& block, engine::Vector2 position) {
    BlockController* created = BlockFactory::Create(block, GetGameObject(), position);
    if (created != nullptr) {
        _blockControllers.push_back(created);
    }
    return created;
}

// Expects a fresh controller, since it appends to the lists and adds to _totalHealth without
// clearing them. A block whose template is missing is skipped and the rest of the level is still
// built.
void LevelController::Init(const LevelDTO& record) {
    Level = record.level;
    Version = record.version;
    const float factor = DifficultyFactor();
    for (const BlockDTO& block : record.blocks) {
        const BlockTemplate* blockTemplate = TemplateOf(block.type);
        if (blockTemplate == nullptr) {
            continue;
        }
        BlockController* created = CreateBlock(*blockTemplate, BoardGrid::CellPosition({block.x, block.y}));
        if (created != nullptr && created->IsBrick()) {
            auto* brick = static_cast<BrickController*>(created);
            brick->Init(DifficultyScaling::ScaledHealth(factor, Level, block.health));
            _brickControllers.push_back(brick);
        }
    }
    // Counts the bricks that were really built, not the entries in the record, so a skipped block
    // cannot make the level impossible to win.
    _startBrickCount = static_cast<int>(_brickControllers.size());
    for (BrickController* brick : _brickControllers) {
        brick->SetColorLimits(Level);
        // Read after Init has scaled the health: bricks of 10 and 20 give a total of 30, and a hit
        // of 5 leaves 25.
        _totalHealth += brick->Health;
        RegisterBrickEvents(*brick);
    }
    _currentHealth = _totalHealth;
    ShowBrickBar();
}

void LevelController::ShowBrickBar() {
    if (BrickBar != nullptr) {
        BrickBar->ShowBrickBar();
    } else if (!_brickBarMissingReported) {
        _brickBarMissingReported = true;
        engine::Log::Warning("[LevelController] no brick bar in this scene: bricks are not shown collected");
    }
}

void LevelController::RegisterBrickEvents(BrickController& brick) {
    brick.OnHit.Add(this, &LevelController::OnBrickHit);
    brick.OnExplode.Add(this, &LevelController::OnBrickExplode);
    brick.OnFail.Add(this, &LevelController::OnBrickFail);
    brick.OnEffectSpawn.Add(this, &LevelController::OnBrickEffectSpawn);
    brick.OnEnterWarning.Add(this, &LevelController::OnEnterWarning);
    brick.OnExitWarning.Add(this, &LevelController::OnExitWarning);
}

// Has to mirror RegisterBrickEvents line for line; an event left out here would keep calling the
// field.
void LevelController::UnregisterBrickEvents(BrickController& brick) {
    brick.OnHit.Remove(this, &LevelController::OnBrickHit);
    brick.OnExplode.Remove(this, &LevelController::OnBrickExplode);
    brick.OnFail.Remove(this, &LevelController::OnBrickFail);
    brick.OnEffectSpawn.Remove(this, &LevelController::OnBrickEffectSpawn);
    brick.OnEnterWarning.Remove(this, &LevelController::OnEnterWarning);
    brick.OnExitWarning.Remove(this, &LevelController::OnExitWarning);
}

void LevelController::OnBrickHit(int damage) {
    _currentHealth -= damage;
    velto::VeltoActionExtension::SafeInvoke(OnHealthUpdated);
}

void LevelController::OnBrickExplode(BrickController& brick) {
    // Removed first, so nothing the brick raises later reaches the field and it is counted once.
    UnregisterBrickEvents(brick);
    // Counted before the early return, so endless levels and explosions after the end still enter
    // the number reported to quests and tournaments.
    ++_explodeBrickCount;
    if (_isInfiniteLevel || _finished) {
        return;
    }
    if (BrickBar != nullptr) {
        BrickBar->CollectBrick(brick);
    }
    if (_explodeBrickCount >= _startBrickCount && _startBrickCount > 0) {
        // Set before the event is raised, so a listener that asks for another step or causes a
        // failure finds the level already over.
        _finished = true;
        velto::VeltoActionExtension::SafeInvoke(OnLevelCompleted);
    }
}

// Several bricks may fail in the same step; only the first one ends the level.
void LevelController::OnBrickFail() {
    if (_finished) {
        return;
    }
    _finished = true;
    if (_isInfiniteLevel) {
        // Whole seconds, cut off: 59.9 s is reported as 59. The step count starts at 0, so the
        // score sent with it is one higher.
        const int seconds = static_cast<int>(engine::Time::RealtimeSinceStartup() - _infiniteStartTime);
        velto::VeltoActionExtension::SafeInvoke(OnInfiniteLevelEnd, _currentStep + 1, seconds);
    } else {
        velto::VeltoActionExtension::SafeInvoke(OnLevelFailed);
    }
}

void LevelController::OnBrickEffectSpawn(float seconds) {
    // Effects run side by side, so the longest one decides: 0.2 s and 0.6 s together wait 0.6 s,
    // not 0.8 s.
    _postStepWaitTime = std::max(_postStepWaitTime, seconds);
}

// Listeners hear only the change between no brick and some brick in the warning area. With two
// bricks inside, the first entry raises true and the last exit raises false.
void LevelController::OnEnterWarning() {
    if (_inWarningCount == 0) {
        velto::VeltoActionExtension::SafeInvoke(OnWarningStateUpdated, true);
    }
    ++_inWarningCount;
}

void LevelController::OnExitWarning() {
    // An exit without a counted entry is ignored, so the count cannot go below zero and swallow
    // the next warning.
    if (_inWarningCount <= 0) {
        return;
    }
    --_inWarningCount;
    if (_inWarningCount == 0) {
        velto::VeltoActionExtension::SafeInvoke(OnWarningStateUpdated, false);
    }
}

void LevelController::InitInfinityLevel() {
    Level = 1200;
    _isInfiniteLevel = true;
    _infiniteStartTime = engine::Time::RealtimeSinceStartup();
    // Clearing forgets the pointers only; it does not destroy the blocks.
    _blockControllers.clear();
    _brickControllers.clear();
    _infinityStepUsedXPositions.clear();
    _infinityStepClosedXPositions.clear();
    CreateInfinityStep();
}

void LevelController::CreateInfinityStep() {
    // Range leaves out its upper bound, so a row asks for 2 to 8 columns, and one row in four on
    // average gets a laser at a random place among them.
    const int count = engine::Random::Range(2, 9);
    const int laserIndex = engine::Random::Range(0, 4) == 0 ? engine::Random::Range(0, count) : -1;
    std::vector<int> columns;
    // Draws until the columns are distinct, so the board needs at least as many columns as count
    // can reach, or the loop would not end.
    while (static_cast<int>(columns.size()) < count) {
        const int column = engine::Random::Range(BoardGrid::FirstColumn, BoardGrid::LastColumn + 1);
        if (std::find(columns.begin(), columns.end(), column) == columns.end()) {
            columns.push_back(column);
        }
    }
    _infinityStepUsedXPositions.clear();
    // Ages the closures left by earlier rows before this row reads them; the used columns, in
    // contrast, belong to a single row.
    DecreaseInfinityStepClosedXPositions();
    // The first row stays where it is created. Later rows are created by NextStep just before its
    // move, which carries them down one row.
    const float y = _currentStep < 1 ? EndlessFirstRowY : EndlessRowY;
    for (int index = 0; index < count; ++index) {
        const int column = columns[static_cast<std::size_t>(index)];
        // A tall or wide brick already covers this cell. The column is dropped without a
        // replacement, so a row can come out shorter than count, and without its laser.
        if (_infinityStepClosedXPositions.contains(column)) {
            continue;
        }
        // Marked before a kind is chosen. The fit test looks only at columns to the right of its
        // own, so this entry does not block the brick itself.
        _infinityStepUsedXPositions.push_back(column);
        const engine::Vector2 position{static_cast<float>(column) * BoardGrid::CellWidth, y};
        if (index == laserIndex) {
            if (BlockPrefabs) {
                if (const BlockTemplate* laser = BlockPrefabs->GetRandomLaser()) {
                    CreateBlock(*laser, position);
                }
            }
            continue;
        }
        const BlockTemplate* kind = nullptr;
        // Bounded, because the columns to the right may rule out every kind that is drawn. Without
        // templates no draw is made and the column stays empty.
        for (int draw = 0; draw < MaxKindDraws && kind == nullptr && BlockPrefabs; ++draw) {
            const BlockTemplate* candidate = BlockPrefabs->GetRandomBrick();
            if (candidate != nullptr &&
                IsInfinityStepBlockAvailableToCreate(candidate->settleTilesOffset, column)) {
                kind = candidate;
            }
        }
        if (kind == nullptr) {
            engine::Log::Warning("[LevelController] no brick fits column " + std::to_string(column) +
                                 " of the endless row; it stays empty");
            continue;
        }
        BlockController* created = CreateBlock(*kind, position);
        if (created != nullptr && created->IsBrick()) {
            auto* brick = static_cast<BrickController*>(created);
            // At step 0 the health is 25 to 74, at step 10 it is 25 to 94: the ceiling rises by
            // two per step and the floor stays.
            brick->Init(engine::Random::Range(25, 2 * _currentStep + 75));
            brick->SetColorLimits(EndlessColorLimit);
            _brickControllers.push_back(brick);
            RegisterBrickEvents(*brick);
        }
        if (kind->settleTilesOffset != BoardCell{}) {
            CloseInfinityStepAppropriateXPositions(kind->settleTilesOffset, column);
        }
    }
}

void LevelController::DecreaseInfinityStepClosedXPositions() {
    for (auto it = _infinityStepClosedXPositions.begin(); it != _infinityStepClosedXPositions.end();) {
        if (--it->second <= 0) {
            // erase returns the next valid iterator; advancing the erased one would be undefined.
            it = _infinityStepClosedXPositions.erase(it);
        } else {
            ++it;
        }
    }
}

// Tells whether a kind reaching offset.x columns to the right fits. With an offset of 1, the last
// column is refused, and so is a column whose right neighbour is used or closed.
bool LevelController::IsInfinityStepBlockAvailableToCreate(BoardCell offset, int column) const {
    if (column + offset.x > BoardGrid::LastColumn) {
        return false;
    }
    for (int x = column + 1; x <= column + offset.x; ++x) {
        const bool used = std::find(_infinityStepUsedXPositions.begin(), _infinityStepUsedXPositions.end(),
                                    x) != _infinityStepUsedXPositions.end();
        if (used || _infinityStepClosedXPositions.contains(x)) {
            return false;
        }
    }
    return true;
}

void LevelController::CloseInfinityStepAppropriateXPositions(BoardCell offset, int column) {
    for (int x = column; x <= column + offset.x; ++x) {
        // The extra one is used up by the decrease at the start of the next row. A two-row brick
        // (offset.y = 1) stores 2: the next row lowers it to 1 and stays closed, the one after
        // erases it and is open again.
        _infinityStepClosedXPositions[x] = offset.y + 1;
    }
}

engine::Sequence& LevelController::MoveOneRow(const std::vector<BlockController*>& blocks, float deltaY) {
    engine::Sequence& sequence = engine::Tweens::CreateSequence();
    for (BlockController* block : blocks) {
        engine::Transform& transform = block->GetTransform();
        const engine::Vector3 target = transform.LocalPosition() + engine::Vector3{0.0f, deltaY, 0.0f};
        // Each tween is inserted at time 0, so the whole field moves together. With no blocks the
        // sequence is empty, and the callers still append their callback to it.
        sequence.Insert(0.0f, engine::Tweens::LocalMove(transform, target, StepSeconds)
                                  .SetEase(engine::Ease::OutQuad)
                                  .OnComplete([&transform, target] { transform.SetLocalPosition(target); }));
    }
    return sequence;
}

void LevelController::NextStep(std::function<void()> onComplete) {
    ++_currentStep;
    if (_isInfiniteLevel) {
        // A row is created once per step number. If UserGetMoves goes back from step 5 to 4, the
        // next step is 5 again, which is not above _lastCreatedStep, so no second row appears.
        if (_lastCreatedStep < _currentStep) {
            velto::VeltoActionExtension::SafeInvoke(OnScoreUpdated, _currentStep + 1);
            CreateInfinityStep();
            _lastCreatedStep = _currentStep;
        }
    } else {
        CheckObstructedBlocks();
    }
    // The blocks are chosen here, after the new row exists and the obstructed flags are fresh;
    // chosen earlier, the new row would stay behind.
    engine::Sequence& sequence = MoveOneRow(
        GetActiveUnobstructedBlockControllersExceptFixedBlockControllers(), -BoardGrid::CellHeight);
    sequence.AppendCallback([this, onComplete = std::move(onComplete)] {
        for (BrickController* brick : _brickControllers) {
            brick->StartStep();
        }
        if (onComplete) {
            onComplete();
        }
    });
    // The callback uses this controller, so the sequence is tied to its life.
    sequence.SetLink(*this);
    UpdateBrickColors();
}

// Takes one step back. Obstructed blocks move up too, unlike in NextStep, which leaves them in
// place.
void LevelController::UserGetMoves(std::function<void()> onComplete) {
    --_currentStep;
    engine::Sequence& sequence =
        MoveOneRow(GetActiveBlockControllersExceptFixedBlockControllers(), BoardGrid::CellHeight);
    sequence.AppendCallback([this, onComplete = std::move(onComplete)] {
        if (onComplete) {
            // Runs while _finished is still set, so a failure raised or a step wait requested from
            // inside it is ignored. The bricks are revived only after the field is open again.
            onComplete();
        }
        _finished = false;
        // A revived brick that was in the warning area leaves it through its own exit event.
        for (BrickController* brick : _brickControllers) {
            brick->RewardedWatched();
        }
    });
    sequence.SetLink(*this);
}

// The flags are rebuilt from nothing at each step: all are cleared, then set again upwards from
// the fixed blocks. A block whose support has been destroyed is thereby free to move again.
void LevelController::CheckObstructedBlocks() {
    for (BlockController* block : GetActiveObstructedBlockControllers()) {
        block->SetObstructed(false);
    }
    for (BlockController* fixed : GetFixedBlockControllers()) {
        CheckObstructedBlockInAbove(*fixed);
    }
}

void LevelController::CheckObstructedBlockInAbove(BlockController& block) {
    const float x = BoardPosition(block).x;
    for (BlockController* above : GetActiveBlockControllersInAbove(block)) {
        // Already reached through another support. Skipping it spares walking the same stack
        // twice.
        if (above->IsObstructed()) {
            continue;
        }
        const float aboveX = BoardPosition(*above).x;
        bool overlaps = false;
        for (int i = 0; i <= block.SettleTilesOffset.x && !overlaps; ++i) {
            for (int j = 0; j <= above->SettleTilesOffset.x && !overlaps; ++j) {
                // Compares each column of one block with each column of the other. A block at
                // column 0 with offset 1 covers 0 and 1, so a block above it at column 1 overlaps
                // and is held.
                overlaps = std::fabs((x + static_cast<float>(i) * BoardGrid::CellWidth) -
                                     (aboveX + static_cast<float>(j) * BoardGrid::CellWidth)) < Near;
            }
        }
        if (overlaps) {
            above->SetObstructed(true);
            CheckObstructedBlockInAbove(*above);
        }
    }
}

void LevelController::UpdateBrickColors() {
    for (BrickController* brick : _brickControllers) {
        if (!brick->IsDestroyed()) {
            brick->UpdateColor(true);
        }
    }
}

// A wait that is still running is replaced, so one step cannot complete twice. After the end of
// the level no wait is started.
void LevelController::StartPostStepCoroutine() {
    if (_finished) {
        return;
    }
    StopPostStepCoroutine();
    // With nothing to wait for, the routine completes the step inside the start, and a step
    // listener may already have started the next wait: only a routine still running is kept.
    const engine::RoutineHandle postStep = StartRoutine(PostStep(), "PostStep");
    if (IsRoutineRunning(postStep)) {
        _postStepCoroutine = postStep;
    }
}

void LevelController::StopPostStepCoroutine() {
    if (_postStepCoroutine.IsValid()) {
        StopRoutine(_postStepCoroutine);
        _postStepCoroutine = {};
    }
}

engine::Routine LevelController::PostStep() {
    // The time left is a member read anew each frame, so an effect spawned during the wait extends
    // it: with 0.1 s left, a report of 0.6 s sets it back to 0.6 s.
    while (_postStepWaitTime > 0.0f) {
        _postStepWaitTime -= static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
    _postStepWaitTime = 0.0f;
    // Cleared before the event, because a listener may start the next wait. Cleared afterwards, it
    // would erase the handle of that new routine.
    _postStepCoroutine = {};
    velto::VeltoActionExtension::SafeInvoke(OnStepCompleted);
}

void LevelController::IncreaseDestroyBricksAmount() {
    // The field can be disabled more than once, and the amounts below are added up by their
    // receivers, so they are sent a single time.
    if (_isDestroyBricksAmountIncreased) {
        return;
    }
    _isDestroyBricksAmountIncreased = true;
    _reportedBrickCount = _explodeBrickCount;
    ControllerManager* locator = ControllerManager::Instance();
    if (QuestController* quests = locator != nullptr ? locator->QuestController.Get() : nullptr) {
        quests->IncreaseDestroyBricksQuestDestroyAmount(_explodeBrickCount);
    } else {
        SkipAbsentControllerCall("LevelController",
                                 "QuestController.IncreaseDestroyBricksQuestDestroyAmount");
    }
    if (TournamentController* tournaments =
            locator != nullptr ? locator->TournamentController.Get() : nullptr) {
        tournaments->UpdateTournamentProgress(_explodeBrickCount);
    } else {
        SkipAbsentControllerCall("LevelController", "TournamentController.UpdateTournamentProgress");
    }
}

BlockController* LevelController::CreateBlockInGivenPos(BlockType type, engine::Vector2 position,
                                                        bool& success) {
    success = false;
    // Counts occupied cells and not blocks: a two-by-two block weighs four. Blocks above the
    // visible area do not count.
    if (static_cast<int>(GetBlocksPositions().size()) > MaxOccupiedCells) {
        return nullptr;
    }
    const BlockTemplate* blockTemplate = TemplateOf(type);
    BlockController* created = blockTemplate != nullptr ? CreateBlock(*blockTemplate, position) : nullptr;
    success = created != nullptr;
    return created;
}

// Places all the blocks or none: every check comes before the first CreateBlock, so a false result
// leaves the field unchanged.
bool LevelController::CreateBlocksInRandomPos(BlockType type, int amount, int firstRow, int lastRow,
                                              int firstColumn, int lastColumn) {
    // An exact fill is refused as well, so at least one cell of the board stays free.
    if (amount + static_cast<int>(GetBlocksPositions().size()) >= BoardCells) {
        return false;
    }
    const BlockTemplate* blockTemplate = TemplateOf(type);
    if (blockTemplate == nullptr) {
        return false;
    }
    const std::vector<engine::Vector2> positions =
        GetRandomAvailableBlocksPos(amount, firstRow, lastRow, firstColumn, lastColumn);
    if (static_cast<int>(positions.size()) < amount) {
        return false;
    }
    for (const engine::Vector2 position : positions) {
        CreateBlock(*blockTemplate, position);
    }
    return true;
}

std::vector<engine::Vector2> LevelController::GetRandomAvailableBlocksPos(int amount, int firstRow,
                                                                          int lastRow, int firstColumn,
                                                                          int lastColumn) {
    // Bounds given either way round cover the same cells, for the count and the draws alike.
    if (firstRow > lastRow) {
        std::swap(firstRow, lastRow);
    }
    if (firstColumn > lastColumn) {
        std::swap(firstColumn, lastColumn);
    }
    const std::vector<engine::Vector2> occupied = GetBlocksPositions();
    // Matches only blocks resting on their cells; while MoveOneRow is still running they lie
    // between cells and would be taken for free ones.
    const auto taken = [](const std::vector<engine::Vector2>& cells, engine::Vector2 position) {
        return std::any_of(cells.begin(), cells.end(), [position](engine::Vector2 cell) {
            return (cell - position).SqrMagnitude() < SamePosition;
        });
    };
    // Drawing until a free cell comes up never ends when the bounds hold too few free cells.
    int free = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            free += taken(occupied, BoardGrid::CellPosition({column, row})) ? 0 : 1;
        }
    }
    std::vector<engine::Vector2> positions;
    if (free < amount) {
        engine::Log::Warning("[LevelController] only " + std::to_string(free) + " free cells for " +
                             std::to_string(amount) + " blocks");
        return positions;
    }
    // The count above guarantees enough free cells, so this ends. The second test keeps two new
    // blocks off the same cell. An amount of 0 returns an empty list.
    while (static_cast<int>(positions.size()) < amount) {
        const engine::Vector2 position = GetRandomBlockPos(firstRow, lastRow, firstColumn, lastColumn);
        if (!taken(occupied, position) && !taken(positions, position)) {
            positions.push_back(position);
        }
    }
    return positions;
}

engine::Vector2 LevelController::GetRandomBlockPos(int firstRow, int lastRow, int firstColumn,
                                                   int lastColumn) {
    // The column is drawn before the row; swapping the two would change what a given seed
    // produces. Both bounds are included through the + 1.
    const int column = engine::Random::Range(firstColumn, lastColumn + 1);
    const int row = engine::Random::Range(firstRow, lastRow + 1);
    return BoardGrid::CellPosition({column, row});
}

std::vector<engine::Vector2> LevelController::GetBlocksPositions() const {
    std::vector<engine::Vector2> cells;
    for (const BlockController* block : _blockControllers) {
        if (!IsBlockVisible(*block)) {
            continue;
        }
        const engine::Vector2 at = BoardPosition(*block);
        // A block's position is its lower left cell and the offsets count the further cells, so an
        // offset of (1, 1) yields four positions.
        for (int i = 0; i <= block->SettleTilesOffset.x; ++i) {
            for (int j = 0; j <= block->SettleTilesOffset.y; ++j) {
                cells.push_back({at.x + static_cast<float>(i) * BoardGrid::CellWidth,
                                 at.y + static_cast<float>(j) * BoardGrid::CellHeight});
            }
        }
    }
    return cells;
}

// Returns a new list in order of creation, so callers may add blocks to the field while they walk
// through it.
std::vector<BlockController*> LevelController::Select(
    const std::function<bool(const BlockController&)>& keep) const {
    std::vector<BlockController*> selected;
    std::copy_if(_blockControllers.begin(), _blockControllers.end(), std::back_inserter(selected),
                 [&keep](const BlockController* block) { return keep(*block); });
    return selected;
}

std::vector<BlockController*> LevelController::GetActiveBlockControllers() const {
    return Select([](const BlockController& block) { return !block.IsDestroyed(); });
}

std::vector<BlockController*> LevelController::GetVisibleBlockControllers() const {
    return Select(&LevelController::IsBlockVisible);
}

std::vector<BlockController*> LevelController::GetFixedBlockControllers() const {
    return Select(&IsFixed);
}

std::vector<BlockController*> LevelController::GetActiveObstructedBlockControllers() const {
    return Select([](const BlockController& block) { return !block.IsDestroyed() && block.IsObstructed(); });
}

std::vector<BlockController*>
LevelController::GetActiveUnobstructedBlockControllersExceptFixedBlockControllers() const {
    return Select([](const BlockController& block) {
        return !block.IsDestroyed() && !block.IsObstructed() && !IsFixed(block);
    });
}

std::vector<BlockController*> LevelController::GetActiveBlockControllersExceptFixedBlockControllers() const {
    return Select([](const BlockController& block) { return !block.IsDestroyed() && !IsFixed(block); });
}

// Stricter than GetActiveBlockControllers: the brick's collider has to be enabled too, not just
// the brick undestroyed.
std::vector<BrickController*> LevelController::GetActiveBrickControllers() const {
    std::vector<BrickController*> bricks;
    std::copy_if(_brickControllers.begin(), _brickControllers.end(), std::back_inserter(bricks),
                 [](const BrickController* brick) { return IsBlockActive(*brick); });
    return bricks;
}

std::vector<BrickController*> LevelController::GetVisibleBrickControllers() const {
    std::vector<BrickController*> bricks;
    std::copy_if(_brickControllers.begin(), _brickControllers.end(), std::back_inserter(bricks),
                 [](const BrickController* brick) { return IsBlockVisible(*brick); });
    return bricks;
}

std::vector<BlockController*> LevelController::GetActiveBlockControllersInAbove(
    const BlockController& block) const {
    // The row above the block's top cell. With offset.y = 1 that is two cell heights above its
    // position; the other block is compared by its own lowest row.
    const float rowAbove = BoardPosition(block).y +
                           static_cast<float>(block.SettleTilesOffset.y) * BoardGrid::CellHeight +
                           BoardGrid::CellHeight;
    return Select([rowAbove](const BlockController& other) {
        return !other.IsDestroyed() && std::fabs(BoardPosition(other).y - rowAbove) < Near;
    });
}

std::vector<BrickController*> LevelController::GetBricksOnBottomLine() const {
    std::vector<BrickController*> live = GetActiveBrickControllers();
    // After sorting, the front is the lowest brick. The stable sort keeps bricks of equal height
    // in order of creation.
    std::stable_sort(live.begin(), live.end(), [](const BrickController* a, const BrickController* b) {
        return SortByPosYAscending(*a, *b) < 0;
    });
    std::vector<BrickController*> bottom;
    if (live.empty()) {
        return bottom;
    }
    const float lowest = BoardPosition(*live.front()).y;
    for (BrickController* brick : live) {
        const float y = BoardPosition(*brick).y;
        // If even the lowest brick lies above the visible area, the result is empty.
        if (std::fabs(y - lowest) < Near && y <= VisibleMaxY) {
            bottom.push_back(brick);
        }
    }
    return bottom;
}

std::vector<BrickController*> LevelController::GetBricksOnAdjacent(const BrickController& brick) const {
    const engine::Vector2 at = BoardPosition(brick);
    std::vector<BrickController*> adjacent;
    for (BrickController* other : GetActiveBrickControllers()) {
        const engine::Vector2 position = BoardPosition(*other);
        // Tested on each axis separately, so diagonal neighbours count. The brick itself is
        // included as well while it is active, since its distance is 0.
        if (std::fabs(position.x - at.x) < AdjacentReach && std::fabs(position.y - at.y) < AdjacentReach &&
            position.y <= VisibleMaxY) {
            adjacent.push_back(other);
        }
    }
    return adjacent;
}

bool LevelController::IsBlockActive(const BlockController& block) {
    return !block.IsDestroyed() && block.IsColliderEnabled();
}

bool LevelController::IsBlockVisible(const BlockController& block) {
    return IsBlockActive(block) && BoardPosition(block).y <= VisibleMaxY;
}

int LevelController::SortByPosYAscending(const BlockController& a, const BlockController& b) {
    const float ya = BoardPosition(a).y;
    const float yb = BoardPosition(b).y;
    // The sign is what counts: the sort tests for a result below 0, so equal heights order neither
    // way.
    return ya < yb ? -1 : (ya > yb ? 1 : 0);
}

}  // namespace quendle
