/*
 * Builds level records from random draws whose odds shift with the level's place in the campaign,
 * and writes them as files. A fresh builder is made for each level: it lists the unlocked kinds,
 * fills the rows from the bottom up, and adds a brick if none came out. Candidates pass the
 * placement checks before they reach the record, except sideways movers, which get a free row and
 * are placed directly. The order of the draws is part of the result: one draw more or less changes
 * everything the level draws after it.
 */
#include "tools/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/files/Files.h"
#include "engine/random/RandomGenerator.h"
#include "game/board/BlockTypes.h"
#include "game/board/BoardGrid.h"
#include "game/board/LevelRecords.h"
#include "tools/LevelContentRules.h"

namespace quendle {
namespace {

// Placement and mirroring take a block's size from here, so another two by two kind must be added
// or it will be treated as a single cell.
bool IsTwoByTwo(BlockType type) {
    return type == BlockType::SquareBrick2By2 || type == BlockType::FullCircleBrick2By2 ||
           type == BlockType::UltimateBomb2By2;
}

bool IsMoving(BlockType type) {
    return type == BlockType::SquareBrickHorizontalMove || type == BlockType::FullCircleBrickHorizontalMove;
}

bool IsBooster(BlockType type) {
    const BlockCategory category = BlockTypes::CategoryOf(type);
    return category == BlockCategory::Laser || category == BlockCategory::Randomizer;
}

// One level's generation: the board so far and the level's dials.
class LevelBuilder final {
public:
    // The multiplication wraps at 32 bits, and as the factor is odd, different levels give
    // different starting values for the same seed. Progress runs from 0 on level 1 to 1 on level
    // 1200. Movers are left out of the list of specials because Build places them by itself, one
    // to a row.
    LevelBuilder(int level, std::uint32_t seed)
        : _level(level),
          _random(static_cast<int>(seed ^ (static_cast<std::uint32_t>(level) * 2654435761u))),
          _progress(static_cast<double>(level - 1) / (LevelContentRules::LevelCount - 1)) {
        for (int value = BlockTypes::FirstPlaced + 1; value <= BlockTypes::LastPlaced; ++value) {
            const auto type = static_cast<BlockType>(value);
            if (LevelContentRules::UnlockLevel(type) <= level && !IsMoving(type)) {
                _specials.push_back(type);
            }
        }
    }

    // Meant to run once per builder, since the board, the counters and the record are not reset.
    LevelDTO Build() {
        const int startRow = _random.Range(0, 3);
        // Range leaves out its upper bound, so level 1 gets 3 to 5 rows. The last level asks for
        // 13 to 15, cut to what fits above the start row.
        const int rowCount =
            std::min(3 + static_cast<int>(std::lround(_progress * 10.0)) + _random.Range(0, 3),
                     BoardGrid::LastRow - startRow + 1);
        const double density = 0.45 + 0.35 * _progress;
        const bool mirrored = _random.Range(0, 2) == 0;
        const bool movingUnlocked =
            LevelContentRules::UnlockLevel(BlockType::SquareBrickHorizontalMove) <= _level;
        for (int row = startRow; row < startRow + rowCount; ++row) {
            // The draw is made only when the first two conditions hold, so levels before the
            // unlock spend no random number here. The start row never holds a mover.
            if (movingUnlocked && row > startRow && _random.Value() < 0.04 + 0.06 * _progress) {
                // A two by two block from the row below may already reach into this row. The row
                // is then filled in the ordinary way.
                if (RowIsFree(row)) {
                    const BlockType moving = _random.Range(0, 2) == 0
                                                 ? BlockType::SquareBrickHorizontalMove
                                                 : BlockType::FullCircleBrickHorizontalMove;
                    Place({_random.Range(-3, 4), row}, moving);
                    // Closes the row to TryPlace, so the mover keeps it to itself even when
                    // PlaceSomeBrick searches the rows again.
                    _movingRows.insert(row);
                    continue;
                }
            }
            // A mirrored level draws only the left half and the middle column, and each placed
            // block is then copied to the other side.
            const int lastColumn = mirrored ? 0 : BoardGrid::LastColumn;
            for (int column = BoardGrid::FirstColumn; column <= lastColumn; ++column) {
                if (_random.Value() >= density) {
                    continue;
                }
                const BlockType type = PickKind(row);
                const BoardCell cell{column, row};
                if (!TryPlace(cell, type)) {
                    continue;
                }
                if (mirrored) {
                    const int width = IsTwoByTwo(type) ? 2 : 1;
                    // The anchor is the left column, so a wide block shifts by one: columns -3 and
                    // -2 are mirrored to an anchor of 2, covering 2 and 3. In the middle column
                    // the copy meets the block just placed and is refused, which is why the result
                    // is ignored.
                    TryPlace({-column - (width - 1), row}, type);
                }
            }
        }
        if (LevelRecords::BrickCount(_record) == 0) {
            PlaceSomeBrick(startRow);
        }
        _record.level = _level;
        _record.version = 0;
        return _record;
    }

private:
    // The chance of a special grows from 8 to 50 percent over the campaign. A special over its
    // limit becomes a plain brick instead of being drawn again, so limits also raise the number of
    // bricks.
    BlockType PickKind(int row) {
        const double specialShare = 0.08 + 0.42 * _progress;
        if (_specials.empty() || _random.Value() >= specialShare) {
            return BlockType::Brick;
        }
        const BlockType type =
            _specials[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_specials.size())))];
        // The booster limit grows from 4 to 10 and drops fractions, so level 600 allows 6 and
        // level 601 allows 7. No further fixed block is picked once two columns have one.
        const bool tooMany =
            (IsBooster(type) && _boosters >= 4 + static_cast<int>(_progress * 6.0)) ||
            (type == BlockType::SquareBlockFixed && (_fixedRowByColumn.size() >= 2 || row == 0)) ||
            (type == BlockType::UltimateBomb2By2 && _ultimateBombs >= 1);
        return tooMany ? BlockType::Brick : type;
    }

    // Every level needs a brick to be won: the first free cell from the bottom row takes one.
    void PlaceSomeBrick(int startRow) {
        for (int row = startRow; row <= BoardGrid::LastRow; ++row) {
            for (int column = BoardGrid::FirstColumn; column <= BoardGrid::LastColumn; ++column) {
                if (TryPlace({column, row}, BlockType::Brick)) {
                    return;
                }
            }
        }
    }

    bool RowIsFree(int row) const {
        return std::none_of(_occupied.begin(), _occupied.end(),
                            [row](BoardCell cell) { return cell.y == row; });
    }

    // All checks come before Place, so a refused block leaves the board unchanged. With 96 cells
    // taken, a two by two block would make 100 and is refused, while a single cell still fits.
    bool TryPlace(BoardCell anchor, BlockType type) {
        const BoardCell offset = IsTwoByTwo(type) ? BoardCell{1, 1} : BoardCell{0, 0};
        if (!BoardGrid::Fits(anchor, offset)) {
            return false;
        }
        const auto cells = BoardGrid::CoveredCells(anchor, offset);
        if (static_cast<int>(_occupied.size() + cells.size()) > LevelContentRules::MaxOccupiedCells) {
            return false;
        }
        for (const BoardCell cell : cells) {
            if (_occupied.contains(cell) || _movingRows.contains(cell.y) || AboveFixedBlock(cell)) {
                return false;
            }
        }
        return Place(anchor, type);
    }

    // A fixed block never steps down and holds back whatever stands on it: a brick above it
    // would stay above the playing area for good and the level could never be won. Rows fill
    // from the bottom, so its column is closed for the rows above it.
    bool AboveFixedBlock(BoardCell cell) const {
        const auto fixed = _fixedRowByColumn.find(cell.x);
        return fixed != _fixedRowByColumn.end() && cell.y > fixed->second;
    }

    // Does no checks itself, so the caller must know the cells are free. Cells, counters and
    // record change together only here, which keeps them in step. Only bricks draw hit points;
    // other kinds store 0 and use no random number.
    bool Place(BoardCell anchor, BlockType type) {
        const BoardCell offset = IsTwoByTwo(type) ? BoardCell{1, 1} : BoardCell{0, 0};
        for (const BoardCell cell : BoardGrid::CoveredCells(anchor, offset)) {
            _occupied.insert(cell);
        }
        if (type == BlockType::SquareBlockFixed) {
            _fixedRowByColumn.emplace(anchor.x, anchor.y);
        }
        _boosters += IsBooster(type) ? 1 : 0;
        _ultimateBombs += type == BlockType::UltimateBomb2By2 ? 1 : 0;
        _record.blocks.push_back({anchor.x, anchor.y, type, BlockTypes::IsBrick(type) ? Health() : 0});
        return true;
    }

    // Mostly green bricks; purple and red ones grow more common with the level.
    int Health() {
        const auto range = LevelContentRules::BrickHealth(_level);
        const double band = _random.Value();
        const double red = 0.02 + 0.06 * _progress;
        const double purple = red + 0.15 + 0.15 * _progress;
        int low = range.min;
        int high = std::max(range.min, _level);
        if (band < red) {
            low = std::max(range.min, 2 * _level + 1);
            high = range.max;
        } else if (band < purple) {
            low = std::max(range.min, _level + 1);
            high = std::max(low, 2 * _level);
        }
        // The added 1 makes the highest value reachable, because Range leaves out its upper bound.
        return _random.Range(low, std::min(high, range.max) + 1);
    }

    int _level;
    engine::RandomGenerator _random;
    double _progress;
    std::vector<BlockType> _specials;
    std::set<BoardCell> _occupied;
    std::set<int> _movingRows;
    std::map<int, int> _fixedRowByColumn;
    int _boosters = 0;
    int _ultimateBombs = 0;
    LevelDTO _record;
};

}  // namespace

LevelDTO LevelGenerator::Generate(int level, std::uint32_t seed) {
    return LevelBuilder(level, seed).Build();
}

std::string LevelGenerator::FileName(int level) {
    return "Level-" + std::to_string(level) + ".json";
}

// Levels count from 1 and include count itself. Files written before a failure stay in the folder.
engine::Status LevelGenerator::WriteAll(const std::filesystem::path& folder, int count, std::uint32_t seed) {
    for (int level = 1; level <= count; ++level) {
        auto status =
            engine::Files::WriteAllText(folder / FileName(level), LevelRecords::Write(Generate(level, seed)));
        if (!status) {
            return status;
        }
    }
    return engine::Status::Success();
}

}  // namespace quendle
