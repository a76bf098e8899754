#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "framework/core/GameModSettings.h"
#include "framework/core/IGameModManager.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

class IDataManager;
class IGameEconomicsManager;

// The game-mod module: indexes the settings' content items by id and name and its rewards by id,
// rebuilding the indexes when an item is added or deleted (a replacement leaves them as they
// were), and reads the remote level lists. Once its module step has finished, with the economy
// module up, it seeds a new player's currencies and gifts the default items (the first-start
// grant), then raises InitCompleted again.
class GameModManager : public ModuleBase<IGameModSettings>, public IGameModManager, public GameModModule {
public:
    ~GameModManager() override;

    void Initialize(std::shared_ptr<IGameModSettings> settings) override;
    void Dispose() override;

    ContentItemRef GetContentItemById(int itemId) const override;
    ContentItemList GetContentItemsById(const std::vector<int>& itemIds) const override;
    ContentItemRef GetContentItemByName(std::string_view itemName) const override;
    const RewardContentItem* GetRewardItem(int rewardContentItemID) const override;
    std::vector<int> GetExcludedLevels() const override;
    std::vector<int> GetLevelSequence() const override;

    // The first-start grant on the given modules: currencies when the currency record was just
    // created, default items when the inventory record was.
    void GrantFirstStartContent(IDataManager& data, IGameEconomicsManager& economics);

    // The comma-separated whole numbers of the text, trimmed, in text order; other pieces skipped.
    static std::vector<int> ParseLevelList(std::string_view text);

private:
    void RebuildCaches();
    void OnModuleStepFinished();
    void Unsubscribe();
    std::vector<int> ReadRemoteList(std::string_view key) const;

    std::map<int, ContentItemRef> contentItemCacheById;
    std::map<std::string, ContentItemRef, std::less<>> contentItemCacheByName;
    std::map<int, const RewardContentItem*> rewardsIDCache;
    std::shared_ptr<GameModSettings> _gameModSettings;
    engine::EventToken _addedListener;
    engine::EventToken _deletedListener;
    engine::EventToken _stepListener;
    engine::EventToken _economicsListener;
};

}  // namespace norvo
