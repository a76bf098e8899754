/*
 * Checks the rank and flag controllers of a booted game and the widgets that show their data: the
 * arena popup, the rank button and the nickname line. The fixture boots to an empty menu and takes
 * the controllers from the locator, and the tests then set trophies on the user controller and
 * read the results back. The expected numbers rest on thirteen arenas, counted from 1 and 200
 * trophies apart, so arena n begins at (n - 1) * 200. The widget tests step frames between an
 * action and its check, because popups and animations need frames to take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/UserController.h"
#include "game/social/NicknameDisplayer.h"
#include "game/social/RankButton.h"
#include "game/social/RankController.h"
#include "game/social/RankInfoElement.h"
#include "game/social/RankInfoPopup.h"
#include "game/social/RankUiContent.h"
#include "game/social/flags/CountryFlagController.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

// The game booted into its starter scene, whose builder made the rank and flag controllers from
// the shipped arena table, badges and flag images; the menu it opens is an empty one.
class RanksTest : public ::testing::Test, public testing::GameHarness {
protected:
    RanksTest() {
        engine.Scenes().Register("MenuScene", [](engine::World&) {});
        InstallGame();
        engine.Boot("StarterScene");
        // Every controller of the starter scene has started once its menu is up.
        EXPECT_GT(FramesUntilScene("MenuScene"), 0);
        ControllerManager* locator = ControllerManager::Instance();
        ranks = locator->RankController.Get();
        flags = locator->CountryFlagController.Get();
        user = locator->UserController.Get();
    }

    // Borrowed from the running game and not owned by the fixture. The constructor cannot stop a
    // test, so tests that rely on ranks or flags first assert that they are not null.
    RankController* ranks = nullptr;
    CountryFlagController* flags = nullptr;
    UserController* user = nullptr;
};

TEST_F(RanksTest, ArenasAreScannedFromTheTopAndProgressStopsAtTheLastArena) {
    ASSERT_NE(ranks, nullptr);
    ASSERT_EQ(ranks->GetTotalNumberOfRanks(), 13);
    struct Case {
        int trophy;
        int order;
        float progress;
    };
    // Below the last arena the progress is (trophy - base) / 200: 300 lies in arena 2 with base
    // 200, giving 100 / 200 = 0.5. A negative count stays in arena 1 and is not clamped: -5 / 200
    // = -0.025. From 2400 on there is no next arena and the progress stays at 1.
    for (const Case& c : std::vector<Case>{{-5, 1, -0.025f},
                                           {0, 1, 0.0f},
                                           {199, 1, 0.995f},
                                           {200, 2, 0.0f},
                                           {300, 2, 0.5f},
                                           {2399, 12, 0.995f},
                                           {2400, 13, 1.0f},
                                           {5000, 13, 1.0f}}) {
        SCOPED_TRACE(c.trophy);
        EXPECT_EQ(ranks->GetRankOrder(c.trophy), c.order);
        EXPECT_FLOAT_EQ(ranks->GetTrophyProgressAmount(c.trophy), c.progress);
    }
    // Arena 7 begins at 1200, so the progress is 50 / 200 = 0.25.
    user->SetUserTrophy(1250);
    EXPECT_EQ(ranks->GetCurrentRankOrder(), 7);
    EXPECT_FLOAT_EQ(ranks->GetCurrentRankProgressAmount(), 0.25f);
    EXPECT_EQ(ranks->GetRankConfig(7).baseTrophy, 1200);
    // Orders outside 1 to 13 are answered, not refused: a default configuration past the end, and
    // a null badge for 0.
    EXPECT_EQ(ranks->GetRankConfig(14), ArenaConfigDTO());
    ASSERT_NE(ranks->GetRankBadge(13), nullptr);
    EXPECT_EQ(ranks->GetRankBadge(13)->Name(), "arena_13");
    EXPECT_EQ(ranks->GetRankBadge(0), nullptr);
}

TEST_F(RanksTest, FlagsAreFoundByTheirExactLowerCaseCode) {
    ASSERT_NE(flags, nullptr);
    struct Case {
        const char* code;
        bool has;
    };
    // Codes are neither folded to lower case nor trimmed, so "DE" and "de " miss although "de" is
    // known.
    for (const Case& c : std::vector<Case>{{"de", true},
                                           {"tr", true},
                                           {"zw", true},
                                           {"DE", false},
                                           {"De", false},
                                           {"", false},
                                           {"unknown", false},
                                           {"xx", false},
                                           {"de ", false}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(flags->HasCountry(c.code), c.has);
        const auto flag = flags->GetCountryFlag(c.code);
        // An unknown code still yields a sprite, the one named unknown_flag, so HasCountry is what
        // tells the two apart.
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->Name(), c.has ? std::string(c.code) : std::string("unknown_flag"));
    }
}

// The arena information of a player in the lowest and in the highest arena: the content's size,
// where each arena stands (the highest on top) and where it scrolls to.
TEST_F(RanksTest, TheInfoPopupStacksTheArenasAndScrollsToThePlayers) {
    struct Case {
        int trophy;
        int current;
        float scroll;
    };
    // The scroll is the number of arenas above the player's times 780, plus 365. Arena 1 has
    // twelve above it, giving 9725; arena 13 has none, giving 365.
    for (const Case& c : std::vector<Case>{{0, 1, 12 * 780.0f + 365.0f}, {2400, 13, 365.0f}}) {
        SCOPED_TRACE(c.trophy);
        user->SetUserTrophy(c.trophy);
        ControllerManager::Instance()->PopupController->ShowRankInfoPage();
        // Where the popup puts the content when it starts, before the scroll view moves it.
        RankInfoPopup* popup = nullptr;
        float startScroll = -1.0f;
        // The hook takes the position in the first Update that sees a filled popup and ignores
        // later ones. Reading it after the wait could give a value already changed by the scroll
        // view.
        const auto hook = engine.AddFrameHook(engine::FramePhase::Update, [&] {
            RankInfoPopup* found = engine.GetWorld().FindObjectOfType<RankInfoPopup>();
            if (popup == nullptr && found != nullptr && found->RankCount() > 0) {
                popup = found;
                startScroll = found->ScrollContent->AnchoredPosition().y;
            }
        });
        ASSERT_GT(FramesUntil([&] { return popup != nullptr; }), -1);
        // The hook captures locals of this pass of the loop by reference, so it must be gone
        // before they are.
        engine.RemoveHook(hook);
        const float visible = popup->ViewPort->Height();
        // The height follows the view port: with 1056 visible it is (1056 - 856) * 0.5 + 25 +
        // 10140 = 10265.
        EXPECT_EQ(popup->ScrollContent->SizeDelta(),
                  engine::Vector2(720.0f, (visible - 856.0f) * 0.5f + 25.0f + 13 * 780.0f));
        EXPECT_FLOAT_EQ(startScroll, c.scroll);

        const auto elements = engine.GetWorld().FindObjectsOfType<RankInfoElement>();
        ASSERT_EQ(elements.size(), 13u);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const RankInfoElement& element = *elements[i];
            // Elements come from the top of the stack downwards: index 0 is arena 13 and index 12
            // is arena 1.
            const int arena = 13 - static_cast<int>(i);
            SCOPED_TRACE(arena);
            EXPECT_FLOAT_EQ(element.GetComponent<engine::RectTransform>()->AnchoredPosition().y,
                            -780.0f * static_cast<float>(i));
            EXPECT_EQ(element.ArenaName->GetText(), "Arena " + std::to_string(arena));
            EXPECT_EQ(element.BaseTrophy->GetText(), std::to_string((arena - 1) * 200) + "+");
            EXPECT_EQ(element.Ornament->ActiveSelf(), arena == c.current);
            // Arenas already passed are full and those ahead are empty. The player's own shows its
            // progress, which in these two cases is 0 at the start of arena 1 and 1 in the last
            // arena.
            const float fill = arena < c.current    ? 1.0f
                               : arena == c.current ? (c.current == 13 ? 1.0f : 0.0f)
                                                    : 0.0f;
            EXPECT_FLOAT_EQ(element.Border->FillAmount(), fill);
            EXPECT_EQ(element.RankImage->GetSprite()->Name(), "arena_" + std::to_string(arena));
        }
        popup->OnCloseButtonClicked();
        // The old popup has to be gone before the next case, or the hook would find it instead of
        // the new one.
        ASSERT_GT(FramesUntil([&] { return engine.GetWorld().FindObjectOfType<RankInfoPopup>() == nullptr; }),
                  -1);
    }
}

TEST_F(RanksTest, TheRankButtonShowsTheArenaPressesDownAndOpensTheInformation) {
    // Arena 3 covers 400 to 599 trophies.
    user->SetUserTrophy(450);
    engine::GameObject& canvas = ControllerManager::Instance()->PopupController->GetGameObject();
    RankButton& button = RankUiContent::BuildRankButton(engine.GetWorld(), canvas);
    engine.StepFrames(1);
    EXPECT_EQ(button.RankName->GetText(), "Arena 3");
    EXPECT_EQ(button.RankImage->GetSprite()->Name(), "arena_3");

    button.OnPointerDown();
    // The condition is never true, so this simply runs the 20 frames in which the press animation
    // can finish.
    FramesUntil([] { return false; }, 20);
    EXPECT_FLOAT_EQ(button.GetGameObject().GetTransform().LocalScale().x, 0.95f);
    button.OnPointerUp();
    // Checked without a frame in between: the release restores the size at once. The check after
    // 20 more frames shows that no leftover of the press shrinks the button again.
    EXPECT_FLOAT_EQ(button.GetGameObject().GetTransform().LocalScale().x, 1.0f);
    FramesUntil([] { return false; }, 20);
    EXPECT_FLOAT_EQ(button.GetGameObject().GetTransform().LocalScale().x, 1.0f);

    button.OnClick();
    EXPECT_GT(FramesUntil([&] { return engine.GetWorld().FindObjectOfType<RankInfoPopup>() != nullptr; }),
              -1);
}

TEST_F(RanksTest, ANicknameIsCentredByItsRenderedWidthWithTheFlagOfItsExactCode) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& canvas = ControllerManager::Instance()->PopupController->GetGameObject();
    for (const auto& [code, flag] :
         std::vector<std::pair<std::string, std::string>>{{"de", "de"}, {"DE", "unknown_flag"}}) {
        SCOPED_TRACE(code);
        engine::RectTransform& root =
            WidgetBuilder::Widget(world, "Nickname", canvas, {0.5f, 0.5f}, {600.0f, 80.0f});
        // The displayer is wired by hand, and all its references are set before the first frame in
        // which it can run.
        auto& displayer = root.GetGameObject().AddComponent<NicknameDisplayer>();
        displayer.Group = root.GetGameObject().AddComponent<engine::CanvasGroup>();
        displayer.Parent =
            WidgetBuilder::Widget(world, "Parent", root.GetGameObject(), {0.5f, 0.5f}, {600.0f, 80.0f});
        displayer.FlagImage = WidgetBuilder::Panel(world, "Flag", displayer.Parent->GetGameObject(),
                                                   {0.0f, 0.5f}, {48.0f, 32.0f}, {}, engine::Color::White());
        displayer.NameText = WidgetBuilder::Label(world, displayer.Parent->GetGameObject(), "", 48.0f);
        engine.StepFrames(1);
        // The line stays invisible until a user is given to it.
        EXPECT_FLOAT_EQ(displayer.Group->Alpha(), 0.0f);

        displayer.InitUser("Ada Lovelace", code);
        // The name is measured only once the fade-in is complete, which must happen within 50
        // frames.
        ASSERT_GT(FramesUntil([&] { return displayer.Group->Alpha() == 1.0f; }, 50), -1);
        const float width = displayer.NameText->RenderedWidth();
        // Guards the next check against text that was not laid out and has no width.
        EXPECT_GT(width, 1.0f);
        // The offset depends on the measured width and not on the number of letters: a width of
        // 263.03 gives (263.03 - 63.03) * -0.5 = -100.
        EXPECT_FLOAT_EQ(displayer.Parent->AnchoredPosition().x, (width - 63.03f) * -0.5f);
        EXPECT_EQ(displayer.FlagImage->GetSprite()->Name(), flag);
        EXPECT_EQ(displayer.NameText->GetText(), "Ada Lovelace");
    }
}

}  // namespace
}  // namespace quendle
