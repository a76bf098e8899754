/*
 * Checks quest progress, chest contents, shop rewards and their claiming on the controllers
 * directly, with no menu widgets. A reward is first worked out as a plain value and granted by a
 * separate claim, so the tests compare amounts on the value and look for the effects in the user's
 * data, the power-up stock and the lives. Two probes in the fixture support this: one lists the
 * memberships started, the other counts power-up purchase events. Where a claim adds to what the
 * user has, the starting value is read first and the difference is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/core/ControllerManager.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/QuestController.h"
#include "game/meta/quests/QuestFixture.h"
#include "game/meta/quests/RewardController.h"
#include "game/store/SubscriptionController.h"

namespace quendle {
namespace {

// Stands in for the membership controller on the locator. The override just notes the product, in
// call order and with repeats kept, so a test can compare the whole list.
class RecordingSubscriptions final : public SubscriptionController {
public:
    std::vector<ProductTypes> started;
    void StartSubscription(ProductTypes product) override { started.push_back(product); }
};

// The quest, reward, power-up, lives and session controllers on the starter scene's locator,
// with a membership controller that notes what it is asked to start.
class QuestsTest : public testing::QuestFixture {
protected:
    QuestsTest() {
        StartQuestControllers([this](ControllerManager& controllers, engine::GameObject& object) {
            // The object holds the component; the fixture keeps a plain pointer to it for reading
            // the list later.
            subscriptions = &object.AddComponent<RecordingSubscriptions>();
            controllers.SubscriptionController = subscriptions;
        });
        engine.Step();
        // Counts events, not amounts: a bundle that adds 10 of a type raises its entry by 1. A
        // type that was never announced has no entry, so an empty map means no event at all.
        PowerUps().PowerUpBought.Add([this](PowerUpTypes type) { ++bought[type]; });
    }

    UserController& User() const { return *ControllerManager::Instance()->UserController; }
    QuestController& Quests() const { return *ControllerManager::Instance()->QuestController; }
    RewardController& Rewards() const { return *ControllerManager::Instance()->RewardController; }
    PowerUpController& PowerUps() const { return *ControllerManager::Instance()->PowerUpController; }
    LifeController& Lives() const { return *ControllerManager::Instance()->LifeController; }
    SessionDataController& Session() const { return *ControllerManager::Instance()->SessionDataController; }
    // The amount the user holds of one type. The type must have power-up data, since the result of
    // the lookup is dereferenced.
    int Stock(PowerUpTypes type) const {
        return PowerUps().GetAppropriatePowerUpDataFromType(type)->powerUpAmount;
    }

    RecordingSubscriptions* subscriptions = nullptr;
    std::map<PowerUpTypes, int> bought;
};

// Progress stops at the target, and the session notes what was counted, not what was destroyed:
// 480 + 35 ends at 500 and notes 20. A run with no bricks still overwrites the old 7 with 0, while
// a quest that was already complete leaves the 7 in place.
TEST_F(QuestsTest, DestroyedBricksAreAddedUpToTheTargetAndACompleteQuestIsLeftAlone) {
    struct Case {
        int current;
        int bricks;
        int after;
        int sessionCount;
        bool chest;
    };
    for (const Case c : {Case{480, 35, 500, 20, true}, Case{100, 40, 140, 40, false},
                         Case{500, 40, 500, 7, true}, Case{0, 0, 0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.current) + " + " + std::to_string(c.bricks));
        User().SetDestroyBricksQuest(DestroyBricksQuestDTO(500, c.current));
        // What the session held before: a complete quest leaves it as it was.
        Session().SetLastBrickDestroyAmountQuest(7);
        Session().SetLastBrickDestroyAmountTournament(7);
        // Starts out true just for the complete quest, whose flag must survive the call. In the
        // first case it starts false, so the true expected there can come only from reaching the
        // target.
        Session().SetShouldReturnMainMenuForChest(c.current >= 500);
        Quests().IncreaseDestroyBricksQuestDestroyAmount(c.bricks);
        EXPECT_EQ(User().GetDestroyBricksQuest()->currentDestroyAmount, c.after);
        EXPECT_EQ(Quests().CheckDestroyBricksQuestRequirements(), c.after >= 500);
        EXPECT_EQ(Session().ShouldReturnMainMenuForChest(), c.chest);
        // The tournament count follows the same capped number as the quest count, 20 and not 35 in
        // the first case.
        EXPECT_EQ(Session().LastBrickDestroyAmountTournament(), c.sessionCount);
        EXPECT_EQ(Session().LastBrickDestroyAmountQuest(), c.sessionCount);
    }
    Quests().ResetDestroyBricksQuest();
    EXPECT_EQ(User().GetDestroyBricksQuest()->requiredDestroyAmount, 500);
    EXPECT_EQ(User().GetDestroyBricksQuest()->currentDestroyAmount, 0);
}

// The target lies strictly above the level: 37 gives 40, but 40 gives 60. A freshly reset quest is
// therefore not complete at once, and it becomes complete on reaching the target exactly.
TEST_F(QuestsTest, TheReachLevelQuestAimsAtTheNextMultipleOfTwenty) {
    for (const auto& [level, required] :
         {std::pair{37, 40}, std::pair{40, 60}, std::pair{1, 20}, std::pair{19, 20}}) {
        User().SetUserLevel(level);
        Quests().ResetReachLevelQuest();
        EXPECT_EQ(User().GetReachLevelQuest()->requiredLevel, required) << level;
        EXPECT_FALSE(Quests().CheckReachLevelQuestRequirements());
        User().SetUserLevel(required);
        EXPECT_TRUE(Quests().CheckReachLevelQuestRequirements());
    }
}

TEST_F(QuestsTest, AChestGivesInfiniteMinutesOrPowerUpAndGoldWithinTheirRanges) {
    // Lives not infinite: always 15 minutes, nothing else.
    engine::Random::InitState(5);
    const QuestReward minutes = Rewards().CalculateQuestRewardChest(QuestTypes::ReachLevel);
    EXPECT_EQ(minutes.InfiniteLifeRewardMinutes, 15);
    EXPECT_EQ(minutes.GoldRewardAmount, 0);
    EXPECT_TRUE(minutes.PowerUpRewardList.empty());

    // From here on lives are infinite, which switches the chest from minutes to gold. The draws
    // below depend on it.
    Lives().InfiniteLifeWithFullLife(60);
    struct Case {
        int level;
        int minGold;
        int maxGold;
        bool powerUp;
    };
    // The level decides the kind of chest: level 1 draws 30 to 50 gold alone, level 1200 draws 5
    // to 25 gold together with one power-up entry.
    for (const Case c : {Case{1, 30, 50, false}, Case{1200, 5, 25, true}}) {
        User().SetUserLevel(c.level);
        // With a fixed seed the 200 draws are the same on each run, so the check for both ends of
        // the range below cannot pass on one run and fail on the next.
        engine::Random::InitState(11);
        std::map<int, int> golds;
        for (int draw = 0; draw < 200; ++draw) {
            const QuestReward chest = Rewards().CalculateQuestRewardChest(QuestTypes::DestroyBrick);
            EXPECT_EQ(chest.QuestType, QuestTypes::DestroyBrick);
            EXPECT_EQ(chest.LifeRewardAmount, 0);
            EXPECT_EQ(chest.InfiniteLifeRewardMinutes, 0);
            EXPECT_GE(chest.GoldRewardAmount, c.minGold);
            EXPECT_LE(chest.GoldRewardAmount, c.maxGold);
            EXPECT_EQ(chest.PowerUpRewardList.size(), c.powerUp ? 1u : 0u);
            ++golds[chest.GoldRewardAmount];
        }
        // Both ends of the range come up in 200 draws.
        EXPECT_TRUE(golds.contains(c.minGold) && golds.contains(c.maxGold)) << c.level;
        // The same seed draws the same chest.
        engine::Random::InitState(11);
        const QuestReward first = Rewards().CalculateQuestRewardChest(QuestTypes::DestroyBrick);
        engine::Random::InitState(11);
        EXPECT_EQ(Rewards().CalculateQuestRewardChest(QuestTypes::DestroyBrick).GoldRewardAmount,
                  first.GoldRewardAmount);
    }

    // Claiming: gold added, the power-up raised directly without an event.
    const int gold = User().GetGold();
    const int thunder = Stock(PowerUpTypes::Thunder);
    // A reward built by hand, 20 gold and one Thunder, keeps the claim check free of random
    // amounts.
    Rewards().ClaimQuestRewardChest(
        QuestReward(QuestTypes::ReachLevel, 0, 0, 20, {{PowerUpTypes::Thunder, 1}}));
    EXPECT_EQ(User().GetGold(), gold + 20);
    EXPECT_EQ(Stock(PowerUpTypes::Thunder), thunder + 1);
    EXPECT_TRUE(bought.empty());
}

// Goes by numeric product code, so that codes without a reward can be tried as well. Codes such as
// 10, 101 and 156 lie right beside known ones and must give an empty reward, not that of a
// neighbour.
TEST_F(QuestsTest, EveryProductHasItsRewardAndAnUnknownOneNone) {
    struct Case {
        int product;
        int gold;
        // The amount given of each of the three power-ups, not their sum: code 123 holds 10 of
        // each, 30 in all.
        int eachPowerUp;
        int minutes;
        bool removeAds;
        // The number of the expected subscription type, where 0 goes with a product that is no
        // membership.
        int subscription;
    };
    const std::vector<Case> cases{
        {0, 100, 0, 0, false, 0},       {1, 550, 0, 0, false, 0},        {2, 1150, 0, 0, false, 0},
        {3, 3600, 0, 0, false, 0},      {4, 150, 0, 0, false, 0},        {5, 500, 0, 0, false, 0},
        {6, 1000, 0, 0, false, 0},      {7, 2000, 0, 0, false, 0},       {8, 4000, 0, 0, false, 0},
        {9, 8000, 0, 0, false, 0},      {100, 0, 0, 0, true, 0},         {120, 200, 2, 60, false, 0},
        {121, 500, 2, 0, false, 0},     {122, 1000, 6, 0, false, 0},     {123, 2000, 10, 360, false, 0},
        {124, 4000, 25, 720, false, 0}, {125, 8000, 50, 1440, false, 0}, {150, 0, 0, 0, false, 1},
        {153, 0, 0, 0, false, 4},       {155, 0, 0, 0, false, 6},        {101, 0, 0, 0, false, 0},
        {-1, 0, 0, 0, false, 0},        {10, 0, 0, 0, false, 0},         {156, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const PurchaseReward reward =
            RewardController::CalculatePurchaseReward(static_cast<ProductTypes>(c.product));
        EXPECT_EQ(reward.GoldRewardAmount, c.gold);
        EXPECT_EQ(reward.InfiniteLifeRewardMinutes, c.minutes);
        EXPECT_EQ(reward.LifeRewardAmount, 0);
        EXPECT_EQ(reward.IsRemoveAds, c.removeAds);
        EXPECT_EQ(reward.IsBeginnerBundlePurchased, c.product == 120);
        EXPECT_EQ(reward.IsRemoveAdsSubscription, c.subscription != 0);
        EXPECT_EQ(static_cast<int>(reward.SubscriptionType), c.subscription);
        if (c.eachPowerUp == 0) {
            EXPECT_TRUE(reward.PowerUpRewardList.empty());
        } else {
            // The comparison covers the order of the list too: Thunder, DoubleBalls, RandomLaser.
            EXPECT_EQ(reward.PowerUpRewardList,
                      (std::vector<PowerUpDTO>{{PowerUpTypes::Thunder, c.eachPowerUp},
                                               {PowerUpTypes::DoubleBalls, c.eachPowerUp},
                                               {PowerUpTypes::RandomLaser, c.eachPowerUp}}));
        }
    }
}

// The bundle holds 2000 gold, 10 of each power-up and 360 infinite minutes. Four lives are taken
// first, so that a claim that filled them would show in the full-life stamp.
TEST_F(QuestsTest, ClaimingABundleAMembershipAndTheDailyRewardGrantsWhatTheyHold) {
    Lives().LooseLife(4);
    const int fullLife = User().CurrentUser().FullLifeTimestamp;
    const int gold = User().GetGold();
    const int stock = Stock(PowerUpTypes::RandomLaser);
    const std::int64_t saves = User().SaveSequence();
    Rewards().ClaimPurchaseReward(RewardController::CalculatePurchaseReward(ProductTypes::MegaBundle));
    EXPECT_EQ(User().GetGold(), gold + 2000);
    EXPECT_EQ(Stock(PowerUpTypes::RandomLaser), stock + 10);
    // Gold, power-ups and lives of the bundle are stored in one save: a crash keeps all or none.
    EXPECT_EQ(User().SaveSequence(), saves + 1);
    // One event for each type, although 10 of each were added. This differs from a quest chest,
    // whose claim raises the stock without an event.
    EXPECT_EQ(bought, (std::map<PowerUpTypes, int>{{PowerUpTypes::Thunder, 1},
                                                   {PowerUpTypes::DoubleBalls, 1},
                                                   {PowerUpTypes::RandomLaser, 1}}));
    // 360 infinite minutes, lives not filled.
    EXPECT_TRUE(Lives().IsLifeInfinite());
    // 360 minutes are 21600 seconds; the margin of 2 allows for the clock moving between claim and
    // check.
    EXPECT_NEAR(Lives().CalculateTimestampToEndInfiniteLife(), 360 * 60, 2);
    EXPECT_EQ(User().CurrentUser().FullLifeTimestamp, fullLife);

    Rewards().ClaimPurchaseReward(
        RewardController::CalculatePurchaseReward(ProductTypes::SubscriptionPackMonthly2));
    // A membership and the one-time purchase set separate flags, so each is checked after its own
    // claim. The membership must also reach the membership controller, exactly once.
    EXPECT_TRUE(User().IsAdsRemovedSubscription());
    EXPECT_EQ(subscriptions->started, std::vector<ProductTypes>{ProductTypes::SubscriptionPackMonthly2});
    Rewards().ClaimPurchaseReward(RewardController::CalculatePurchaseReward(ProductTypes::RemoveAds));
    EXPECT_TRUE(User().IsAdsRemoved());

    // An unknown product changes nothing.
    const quendle::User before = User().CurrentUser();
    Rewards().ClaimPurchaseReward(RewardController::CalculatePurchaseReward(static_cast<ProductTypes>(101)));
    EXPECT_EQ(User().GetGold(), before.Gold);
    EXPECT_EQ(User().CurrentUser().PowerUpList, before.PowerUpList);
}

// Unlike the bundle, this reward also fills the lives: the full-life stamp lies ahead of the clock
// before the claim and no longer does afterwards. It adds 60 infinite minutes and 200 gold as
// well.
TEST_F(QuestsTest, TheDailyMembershipRewardFillsLivesAndAddsGold) {
    Lives().LooseLife(4);
    const int gold = User().GetGold();
    // Makes sure lives are really missing; with full lives the later check on the stamp would
    // prove nothing.
    ASSERT_GT(User().CurrentUser().FullLifeTimestamp, static_cast<int>(clock.UtcNowSeconds().value));
    Rewards().ClaimSubscriptionReward(RewardController::CalculateSubscriptionReward());
    EXPECT_TRUE(Lives().IsLifeInfinite());
    EXPECT_NEAR(Lives().CalculateTimestampToEndInfiniteLife(), 60 * 60, 2);
    EXPECT_LE(User().CurrentUser().FullLifeTimestamp, static_cast<int>(clock.UtcNowSeconds().value));
    EXPECT_EQ(User().GetGold(), gold + 200);
}

}  // namespace
}  // namespace quendle
