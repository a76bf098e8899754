/*
 * Boots the whole game, puts scripted ad, analytics, guild and tournament controllers in the
 * locator, and checks what the menu screen shows and does. The usual path is to set the profile,
 * the session values and the clock, let a menu start, then read its widgets or press its buttons.
 * That order matters, because badges, layout and retention reports are worked out as the menu
 * starts. The controllers outlive a scene change, so table-driven tests set new values and reload
 * the menu scene for each row. Popups without a real template here are replaced by one that logs
 * its name in a static list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ControllerManager.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/menu/MenuScene.h"
#include "game/menu/MenuSceneController.h"
#include "game/meta/lives/LifePopup.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/meta/shared_popups/SettingsPopup.h"
#include "game/social/SocialPopup.h"
#include "game/social/TournamentController.h"
#include "game/social/guilds/GuildController.h"
#include "game/store/AdvertisementController.h"
#include "game/store/AnalyticsController.h"
#include "tests/harness/GameHarness.h"
#include "web3/Extensions.h"
#include "web3/OmnaraWidgetBase.h"

namespace quendle {
namespace {

// Answers the menu's questions from plain fields and counts the calls it gets, so a test decides
// whether an ad is ready and sees whether one was requested.
class ScriptedAds final : public AdvertisementController {
public:
    bool loaded = false;
    bool firstShown = false;
    int interstitials = 0;
    int bannersHidden = 0;
    // Mutable because the query that counts itself is const. The count lets a test tell "the check
    // ran and found no ad" from "the check never ran", which the number of shown ads cannot do.
    mutable int loadedAsked = 0;
    bool IsInterstitialLoaded() const override {
        ++loadedAsked;
        return loaded;
    }
    void ShowInterstitial() override { ++interstitials; }
    bool IsFirstInterstitialShown() const override { return firstShown; }
    void HideBanner() override { ++bannersHidden; }
};

class ScriptedAnalytics final : public AnalyticsController {
public:
    // Kept in call order, so a test checks the sequence of reports as well as which ones went out.
    std::vector<std::string> sent;
    void SendInternetConnectionEvent() override { sent.emplace_back("connection"); }
    void SendDay1RetentionEvent() override { sent.emplace_back("day1"); }
    void SendDay3RetentionEvent() override { sent.emplace_back("day3"); }
    void SendDay7RetentionEvent() override { sent.emplace_back("day7"); }
};

class ScriptedGuilds final : public GuildController {
public:
    bool joined = false;
    bool IsUserJoinedGuild() const override { return joined; }
};

class ScriptedTournaments final : public TournamentController {
public:
    bool available = false;
    bool IsUserAvailableToJoinTournament() const override { return available; }
};

// A popup of any kind that notes which kind it was and closes with its record's close action.
class KindPopup final : public Popup {
public:
    // Static because the popup system builds the instances from templates and a test may look
    // after one is gone. It outlives a single test too, so the fixture clears it first.
    static inline std::vector<std::string> Opened;
    std::string Kind;
    // Logs the name alone, or name and text for a message popup, as in "MessagePopup:New Levels
    // Coming Soon!". The cast yields null for other argument types, which is how the two are told
    // apart.
    void ArrangePopup(PopupArgs& popupArgs) override {
        const auto* message = dynamic_cast<MessagePopupArgs*>(&popupArgs);
        Opened.push_back(Name() + (message != nullptr ? ":" + message->Message : ""));
        // Kept so that Close can pass it on later. The nickname flow depends on it: the
        // leaderboard or guild popup follows once the nickname popup closes.
        _onClose = popupArgs.OnPopupClose;
    }
    void Close() { ClosePopup(true, _onClose); }

private:
    std::function<void()> _onClose;
};

// The game booted into its menu, with scripted ad, analytics, guild and tournament controllers in
// the locator and stand-in templates for the popups that are not built yet.
class MenuSceneTest : public ::testing::Test, public testing::GameHarness {
protected:
    MenuSceneTest() {
        KindPopup::Opened.clear();
        InstallGame();
        // Registered before the boot, under the same names that are given to the popup controller
        // further down. A name that differs between the two places would leave that popup without
        // its template.
        for (const char* kind : {"MessagePopup", "NicknamePopup", "LeaderboardPopup", "GuildPopup"}) {
            engine.GetWorld().Templates().Register(kind, [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().StretchToParent();
                root.AddComponent<engine::CanvasGroup>();
                root.AddComponent<KindPopup>();
            });
        }
        engine.Boot("StarterScene");
        // Enough frames for the locator to exist, yet the first menu is still to be waited for.
        // Tests can therefore change the profile after this constructor and have the first menu
        // see it.
        engine.StepFrames(6);
        locator = ControllerManager::Instance();
        engine::GameObject& root = locator->GetGameObject();
        // The scripted controllers sit on the locator's own object, so they survive the scene
        // changes a test makes. The world owns them; the fixture only keeps plain pointers.
        ads = &root.AddComponent<ScriptedAds>();
        analytics = &root.AddComponent<ScriptedAnalytics>();
        guilds = &root.AddComponent<ScriptedGuilds>();
        tournaments = &root.AddComponent<ScriptedTournaments>();
        // The slots are swapped before a menu starts, since the menu holds its controllers in
        // fields of its own. A swap after that could leave it talking to the earlier ones.
        locator->AdvertisementController = ads;
        locator->AnalyticsController = analytics;
        locator->GuildController = guilds;
        locator->TournamentController = tournaments;
        PopupController& popups = *locator->PopupController;
        popups.MessagePopup = "MessagePopup";
        popups.NicknamePopup = "NicknamePopup";
        popups.LeaderboardPopup = "LeaderboardPopup";
        popups.GuildPopup = "GuildPopup";
        user = locator->UserController.Get();
        session = locator->SessionDataController.Get();
    }

    // Waits for a menu scene to have started (the one the start opens, or the next one) and,
    // when `settled`, for its scene change to have ended.
    MenuSceneController& Menu(bool settled = true) {
        // Right after a scene change is requested the old menu can still be found, so existence
        // alone is not enough: the id must differ from the last one returned, and the start must
        // have run.
        EXPECT_GT(FramesUntil([this, settled] {
                      auto* found = engine.GetWorld().FindObjectOfType<MenuSceneController>();
                      return found != nullptr && found->InstanceId() != _previousMenu && found->IsStarted() &&
                             !(settled && locator->SceneLoadingController->IsChangingScene());
                  }),
                  0);
        MenuSceneController* menu = engine.GetWorld().FindObjectOfType<MenuSceneController>();
        // Marks this menu as used. Another call waits for a different one, so calling twice
        // without a scene change in between does not return the same menu again.
        _previousMenu = menu->InstanceId();
        return *menu;
    }
    // Leaves for the empty scene and comes back to a fresh menu.
    MenuSceneController& Reenter() {
        locator->SceneLoadingController->OpenScene("MenuScene");
        return Menu();
    }
    // An empty reference counts as hidden. The check covers the parents as well, so a badge that
    // is active itself under an inactive parent is also hidden.
    static bool Shown(const engine::ObjectRef<engine::RectTransform>& badge) {
        return badge && badge->GetGameObject().ActiveInHierarchy();
    }
    // Puts the time at which lives are full 5 * 1800 = 9000 seconds ahead of the test clock, which
    // is far enough that pressing play brings up the life popup.
    void EmptyLives() {
        user->SetFullLifeTimestamp(static_cast<int>(clock.UtcNowSeconds().value) + 5 * 1800);
    }
    std::string ActivePopupName() const {
        const Popup* popup = locator->PopupController->GetCurrentActivePopup();
        return popup != nullptr ? popup->Name() : "";
    }

    // Built from the harness's engine, a base class member that exists by then, and ready before
    // the constructor body boots the game.
    engine::UiSystem ui{engine};
    ControllerManager* locator = nullptr;
    UserController* user = nullptr;
    SessionDataController* session = nullptr;
    ScriptedAds* ads = nullptr;
    ScriptedAnalytics* analytics = nullptr;
    ScriptedGuilds* guilds = nullptr;
    ScriptedTournaments* tournaments = nullptr;

private:
    // By instance id: a new menu may take the destroyed one's address, never its id.
    std::uint64_t _previousMenu = 0;
};

TEST_F(MenuSceneTest, BadgesAndTheInterstitialFollowTheSessionTheEntryAndTheProfile) {
    struct Case {
        int sessionCount;
        int entry;  // menu entries before this one in the run
        bool freeGoldDue;
        bool scoreChanged;
        bool inGuild;
        bool shop;
        bool rankUp;
        bool guild;
        int interstitials;
    };
    // The first menu of the first session hides the shop and rank-up badges even when both are due
    // (row 1), while the next entry shows them (row 2). The guild badge needs a joined guild and
    // the run's first entry: rows 1 and 3 have both, row 2 fails on the entry and row 4 on the
    // guild. Interstitials start with the second session.
    const Case cases[] = {
        {1, 0, true, true, true, false, false, true, 0},  {1, 1, true, true, true, true, true, false, 0},
        {2, 0, true, true, true, true, true, true, 1},    {2, 0, false, false, false, false, false, false, 1},
        {3, 2, false, true, true, false, true, false, 1},
    };
    // With an ad ready from the start, the delayed check shows it directly and no load event is
    // needed.
    ads->loaded = true;
    bool first = true;
    for (const Case& c : cases) {
        // Names the failing row by number: session 2, entry 0 with gold due gives 201, and session
        // 3, entry 2 without it gives 320.
        SCOPED_TRACE(c.sessionCount * 100 + c.entry * 10 + c.freeGoldDue);
        // The count can only be raised here, so the rows must stay sorted by session count.
        while (user->GetSessionCount() < c.sessionCount) {
            user->IncreaseSessionCount();
        }
        session->SetMainMenuShowAmount(c.entry);
        const int now = static_cast<int>(clock.UtcNowSeconds().value);
        // A claim time equal to now is already due; one 3600 seconds ahead is not.
        user->SetFreeGoldNextClaimTimestamp(c.freeGoldDue ? now : now + 3600);
        // Storing the current total means nothing has changed since the last look, so no rank-up
        // badge is expected.
        user->SetLeaderboardPreviousTotalScore(c.scoreChanged ? 0 : user->GetUserTotalScore());
        guilds->joined = c.inGuild;
        ads->interstitials = 0;
        MenuSceneController& menu = first ? Menu() : Reenter();
        first = false;
        EXPECT_EQ(Shown(menu._shopWarning), c.shop);
        EXPECT_EQ(Shown(menu._leaderboardRankUp), c.rankUp);
        EXPECT_EQ(Shown(menu._guildWarning), c.guild);
        EXPECT_EQ(session->MainMenuShowAmount(), c.entry + 1);
        // Outlasts the menu's one-second delay before its ad check; a count read earlier would be
        // 0 in every row.
        engine.StepFrames(120);
        EXPECT_EQ(ads->interstitials, c.interstitials);
    }
    // Once the game's gate has passed in the run, the menu asks no more.
    ads->firstShown = true;
    ads->interstitials = 0;
    Reenter();
    engine.StepFrames(120);
    EXPECT_EQ(ads->interstitials, 0);
    EXPECT_GT(ads->bannersHidden, 0);
}

TEST_F(MenuSceneTest, AnInterstitialThatLoadsLaterIsShownAndWorkLeftForAGoneMenuIsDropped) {
    // Moves past the first session, in which the menu offers no interstitial.
    user->IncreaseSessionCount();
    MenuSceneController& menu = Menu();
    (void)menu;
    // The delayed check runs in this time and finds no ad, since none is loaded. From then on the
    // menu waits for the load event.
    engine.StepFrames(120);
    EXPECT_EQ(ads->interstitials, 0);
    ads->OnInterstitialAdLoaded.Invoke();
    EXPECT_EQ(ads->interstitials, 1);
    // A second load must not show a second ad: the offer is used up by the first.
    ads->OnInterstitialAdLoaded.Invoke();
    EXPECT_EQ(ads->interstitials, 1);

    // The menu goes before its delayed check: the check never reaches the ads.
    locator->SceneLoadingController->OpenScene("MenuScene");
    // Does not wait for the scene change to end, so the menu is caught while its delayed check is
    // still pending.
    MenuSceneController& next = Menu(false);
    // The first menu's check has already added to this count, so the later comparison is with this
    // value and not with 0.
    const int asked = ads->loadedAsked;
    engine::Object::Destroy(&next.GetGameObject());
    engine.StepFrames(200);
    EXPECT_EQ(ads->loadedAsked, asked);
    // The destroyed menu must have given up its subscription as well, so the count stays at 1.
    ads->OnInterstitialAdLoaded.Invoke();
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(MenuSceneTest, TheLayoutAndTheRingFollowTheProfileLevel) {
    struct Case {
        int level;
        std::string shown;
        float ring;
    };
    bool first = true;
    // The ring depends on the level within its hundred: 99 gives 0.1 + 99 * 0.0082 = 0.9118, and
    // 200 starts again at 0.1. Level 1201 is past the last one, so it is shown as 1200 and its
    // ring is that of 1200.
    for (const Case& c :
         {Case{1, "1", 0.1082f}, Case{99, "99", 0.9118f}, Case{200, "200", 0.1f}, Case{1201, "1200", 0.1f}}) {
        SCOPED_TRACE(c.level);
        user->SetUserLevel(c.level);
        // Set before the menu is entered, like the level. The tournament bar follows this answer
        // and not the level itself; level 1 is the row where it is off.
        tournaments->available = c.level > 10;
        MenuSceneController& menu = first ? Menu() : Reenter();
        first = false;
        EXPECT_EQ(menu.BallCountText->GetText(), c.shown);
        EXPECT_NEAR(menu.BallCountProgressImage->FillAmount(), c.ring, 1e-4f);
        EXPECT_EQ(menu._tournamentBarUI->ActiveSelf(), c.level > 10);
        const bool done = c.level > 1200;
        EXPECT_EQ(menu._levelsWithMapContainer->ActiveSelf(), !done);
        EXPECT_EQ(menu._levelsWithProgressContainer->ActiveSelf(), done);
        EXPECT_EQ(menu._infinitePlayButton->GetGameObject().ActiveSelf(), done);
        EXPECT_EQ(menu._playButton->AnchoredPosition(),
                  done ? engine::Vector2(0.0f, -147.5f) : engine::Vector2(0.0f, -100.0f));
        EXPECT_EQ(menu._buttonsContainer->AnchoredPosition().y, done ? 48.0f : 65.0f);
        EXPECT_FLOAT_EQ(menu._levelProgressContainer->GetTransform().LocalScale().x, done ? 1.0f : 1.15f);
        // Only the button that matters for the layout is checked: the infinite one past the
        // campaign, the normal one before it.
        EXPECT_EQ((done ? menu._infinitePlayButtonAnimator : menu._playButtonAnimator)->CurrentState(),
                  MenuSceneController::PlayButtonAnimState);
        EXPECT_EQ(menu._playButtonImage->GetColor() == engine::Color::FromBytes(58, 58, 58, 255), done);
    }
}

TEST_F(MenuSceneTest, RetentionEventsGoOncePerThreshold) {
    struct Case {
        int daysSinceRegister;
        int lastSent;
        std::vector<std::string> events;
        int storedAfter;
    };
    // Each threshold of 1, 3 and 7 days that has been reached and lies above the last one sent
    // goes out, in rising order. Day 8 with nothing sent yields all three and stores 7, the
    // threshold, not 8, the day. With 3 already sent, only day 7 is left.
    const Case cases[] = {
        {0, 0, {}, 0},
        {1, 0, {"day1"}, 1},
        {1, 1, {}, 1},
        {3, 1, {"day3"}, 3},
        {8, 0, {"day1", "day3", "day7"}, 7},
        {8, 3, {"day7"}, 7},
        {9, 7, {}, 7},
    };
    const int registered = user->GetRegisterDay();
    bool first = true;
    int movedDays = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysSinceRegister * 10 + c.lastSent);
        // Advances by the difference to the previous row, so the rows must not go back in days.
        // From day 3 to day 8 the clock moves five days.
        clock.Advance(std::chrono::hours(24) * (c.daysSinceRegister - movedDays));
        movedDays = c.daysSinceRegister;
        // Overwrites what the previous row's menu stored. Row 5 leaves 7, and row 6 needs 3 to see
        // the last report again.
        user->SetLastRetentionSendDay(c.lastSent);
        analytics->sent.clear();
        first ? Menu() : Reenter();
        first = false;
        std::vector<std::string> retention;
        for (const std::string& event : analytics->sent) {
            // The connection report shares the log but is not part of the retention rule, so it is
            // left out of the comparison.
            if (event != "connection") {
                retention.push_back(event);
            }
        }
        EXPECT_EQ(retention, c.events);
        EXPECT_EQ(user->GetLastRetentionSendDay(), c.storedAfter);
        EXPECT_EQ(user->GetRegisterDay(), registered);
    }
}

TEST_F(MenuSceneTest, PlayStartsTheLevelOrAsksForLivesAndTheEndOfTheCampaignSaysSo) {
    EmptyLives();
    MenuSceneController& menu = Menu();
    EXPECT_EQ(ui.Click(MenuScene::PlayButtonPath), engine::InputResult::Handled);
    engine.Step();
    EXPECT_EQ(ActivePopupName(), LifePopup::TemplateName);
    auto* lifePopup = dynamic_cast<LifePopup*>(locator->PopupController->GetCurrentActivePopup());
    ASSERT_NE(lifePopup, nullptr);
    // The popup carries the place it was opened from, and the play button must report the start of
    // a game.
    EXPECT_EQ(lifePopup->Location(), ShowLifePopupLocations::StartGame);
    locator->PopupController->CloseActivePopupImmediate(nullptr);
    menu.OnInfinitePlayButtonClicked();
    EXPECT_EQ(ActivePopupName(), LifePopup::TemplateName);
    locator->PopupController->CloseActivePopupImmediate(nullptr);

    // All levels won: a message instead of a level.
    user->SetUserLevel(1201);
    // Zero lies in the past, so the player has lives again and the life popup cannot take the
    // place of the message. The menu on screen was built for an earlier level, which shows that
    // the level is read at the press.
    user->SetFullLifeTimestamp(0);
    menu.OnPlayButtonClicked();
    EXPECT_EQ(KindPopup::Opened, std::vector<std::string>{"MessagePopup:New Levels Coming Soon!"});
    locator->PopupController->CloseActivePopupImmediate(nullptr);
    // A menu that does not take input ignores the play buttons.
    menu.CanvasGroup->SetInteractable(false);
    menu.OnPlayButtonClicked();
    EXPECT_EQ(KindPopup::Opened.size(), 1u);
    menu.CanvasGroup->SetInteractable(true);

    user->SetUserLevel(4);
    // Any value other than 0 would do: the press must reset it, and a start from 0 would prove
    // nothing.
    GamePlaySceneController::EditorLevel = 9;
    EXPECT_EQ(ui.Click(MenuScene::PlayButtonPath), engine::InputResult::Handled);
    EXPECT_EQ(GamePlaySceneController::EditorLevel, 0);
    EXPECT_TRUE(user->IsUserInGame());
    EXPECT_GT(FramesUntilScene("GameplayScene"), 0);
}

TEST_F(MenuSceneTest, TheLeaderboardAndTheGuildAskForANicknameOnceARun) {
    MenuSceneController& menu = Menu();
    ASSERT_FALSE(user->IsNicknameChanged());
    using Press = void (MenuSceneController::*)();
    // Both buttons run in the same session. The guild must still ask after the leaderboard has
    // asked, so each button keeps its own once-a-run flag.
    for (const auto& [press, target] :
         {std::pair<Press, std::string>{&MenuSceneController::OnLeaderboardClicked, "LeaderboardPopup"},
          std::pair<Press, std::string>{&MenuSceneController::OnGuildButtonClicked, "GuildPopup"}}) {
        SCOPED_TRACE(target);
        KindPopup::Opened.clear();
        (menu.*press)();
        engine.StepFrames(40);
        ASSERT_EQ(KindPopup::Opened.size(), 1u);
        EXPECT_EQ(KindPopup::Opened[0], "NicknamePopup");
        // Closes through the popup's recorded close action, which leads on to the target. No
        // nickname is entered, so the next press shows that the question is dropped for having
        // been asked and not for having been answered.
        dynamic_cast<KindPopup*>(locator->PopupController->GetCurrentActivePopup())->Close();
        engine.StepFrames(40);
        ASSERT_EQ(KindPopup::Opened.size(), 2u);
        EXPECT_EQ(KindPopup::Opened[1], target);
        locator->PopupController->CloseActivePopupImmediate(nullptr);
        (menu.*press)();
        engine.StepFrames(40);
        ASSERT_EQ(KindPopup::Opened.size(), 3u);
        EXPECT_EQ(KindPopup::Opened[2], target);
        locator->PopupController->CloseActivePopupImmediate(nullptr);
    }
}

TEST_F(MenuSceneTest, TheRateButtonOpensTheStorePageAndPopupsStillToComeAreDroppedWhileSettingsOpens) {
    Menu();
    EXPECT_EQ(ui.Click("MenuCanvas/BottomPanel/ButtonsContainer/RateUsButton"), engine::InputResult::Handled);
    ASSERT_FALSE(engine::Display::OpenedUrls().empty());
    EXPECT_EQ(engine::Display::OpenedUrls().back(), "market://details?id=com.velto.quendle");
    EXPECT_EQ(ui.Click("MenuCanvas/BottomPanel/ButtonsContainer/ShopButton"), engine::InputResult::Handled);
    engine.StepFrames(30);
    EXPECT_EQ(ui.Click("ControllerManager/PopupCanvas/SafeArea/StorePage/Body/CloseButton"),
              engine::InputResult::Handled);
    engine.StepFrames(30);
    EXPECT_FALSE(locator->PopupController->IsPopupActive());
    EXPECT_EQ(ui.Click("MenuCanvas/BottomPanel/ButtonsContainer/SocialButton"), engine::InputResult::Handled);
    engine.StepFrames(40);
    // Searches the world by type, so a second copy opened by the same press would be noticed.
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<SocialPopup>().size(), 1u);
    locator->PopupController->CloseActivePopupImmediate(nullptr);
    // The web3 collapsed widget shows while the settings dialog is open.
    const auto collapsed =
        omnara::Extensions::GetAllInstancesOfMono<omnara::OmnaraCollapsedWidget>(engine.GetWorld());
    // Stops the test here on a mismatch, because the lines below index the first element.
    ASSERT_EQ(collapsed.size(), 1u);
    EXPECT_FALSE(collapsed[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui.Click("MenuCanvas/BottomPanel/ButtonsContainer/SettingsButton"),
              engine::InputResult::Handled);
    engine.StepFrames(3);
    auto* settings = dynamic_cast<SettingsPopup*>(locator->PopupController->GetCurrentActivePopup());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(collapsed[0]->GetGameObject().ActiveSelf());
    // Calls the handler directly instead of clicking; the frames after it give the dialog time to
    // close and the widget to hide.
    settings->OnCloseButtonClicked();
    engine.StepFrames(60);
    EXPECT_FALSE(locator->PopupController->IsPopupActive());
    EXPECT_FALSE(collapsed[0]->GetGameObject().ActiveSelf());
    // The menu still takes its buttons.
    EXPECT_EQ(ui.Click(MenuScene::PlayButtonPath), engine::InputResult::Handled);
    EXPECT_GT(FramesUntilScene("GameplayScene"), 0);
}

// Needs no booted game, since the fill is a static function of the level alone: 0.1 + 0.0082 *
// (level % 100), so 50 gives 0.51 and 100 falls back to 0.1.
TEST(MenuRingTest, TheRingRunsWithinEachHundredLevels) {
    EXPECT_NEAR(MenuSceneController::RingFillAmount(1), 0.1082f, 1e-5f);
    EXPECT_NEAR(MenuSceneController::RingFillAmount(50), 0.51f, 1e-5f);
    EXPECT_NEAR(MenuSceneController::RingFillAmount(99), 0.9118f, 1e-5f);
    EXPECT_NEAR(MenuSceneController::RingFillAmount(100), 0.1f, 1e-5f);
    EXPECT_NEAR(MenuSceneController::RingFillAmount(1201), 0.1f, 1e-5f);
}

}  // namespace
}  // namespace quendle
