/*
 * Checks the panel built from its template by pressing its buttons and raising the SDK's static
 * events, then reading the widget tree back. The fixture builds the panel but leaves Init to the
 * tests, because some checks cover the time before it. From Init on, wallet events, NFT counts and
 * clicks choose among the six screens, whether the panel is open or collapsed. Further tests cover
 * the card list, reward toasts, popups, top-side widget and number format. The events outlive a
 * single test, so the controller must be disposed before the next one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"
#include "web3/ClickEventBehaviours.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraDataController.h"
#include "web3/OmnaraViewController.h"
#include "web3/OmnaraWidget.h"
#include "web3/PanelTestFixture.h"
#include "web3/PopupBehaviours.h"

namespace omnara {
namespace {

// ActiveScreens reports only the children named here. A screen added to the template must be added
// to this list too, or it could be on beside the expected one without any test noticing.
const std::vector<std::string> ScreenNames{"NftsListPanel",
                                           "UnCollapsedNotConnected",
                                           "UnCollapsedConnectedNoNftSelected",
                                           "UnCollapsedConnectedNotPolygonChain",
                                           "UnCollapsedConnectedNftSelected",
                                           "UnCollapsedConnectedHasNoNft"};

// The panel as the game builds it, read back through the widget tree.
class OmnaraPanelTest : public ::testing::Test, public PanelTestFixture {
protected:
    // Init is left out on purpose: the tests call it themselves, some only after checking that the
    // panel does not react yet.
    OmnaraPanelTest() {
        root = world.Instantiate(OmnaraPanelTemplates::Panel);
        // The controller sits on "Panel", which is hidden from the start, so the search has to
        // reach hidden children.
        controller = root->GetComponentInChildren<OmnaraViewController>(true);
    }
    // A controller still subscribed to the static events would be called by the next test. The
    // check skips the test that has already disposed its controller.
    ~OmnaraPanelTest() override {
        if (controller->IsInitialized()) {
            controller->Dispose();
        }
    }

    // Paths are relative to the panel's root and the result is null when nothing matches. Where
    // siblings share a name, as the cards and toasts do, the tests rely on getting the first.
    engine::GameObject* Find(const std::string& path) const {
        return engine::WidgetTree::Find(world, "OmnaraPanel/" + path);
    }
    // A missing object reads as hidden, so a false result does not prove that the path exists.
    bool Shown(const std::string& path) const {
        const engine::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Presses the button at the path the way a player can: only while it is on screen.
    void Click(const std::string& path) {
        engine::GameObject* object = Find(path);
        // The fatal assertion leaves only this helper: it prevents the null from being used, but
        // the calling test goes on.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
    }
    // The screens switched on under the panel, whether or not the panel is shown.
    std::vector<std::string> ActiveScreens() const {
        std::vector<std::string> active;
        const nlohmann::json panel = engine::WidgetTree::State(*Find("Panel"), true);
        for (const nlohmann::json& child : panel["children"]) {
            const std::string name = child["name"].get<std::string>();
            // Reads the object's own switch, not "activeInHierarchy", so the chosen screen is seen
            // even under a collapsed panel. Two screens on at once give two names, which fails the
            // comparison with a single one.
            if (child["active"].get<bool>() &&
                std::find(ScreenNames.begin(), ScreenNames.end(), name) != ScreenNames.end()) {
                active.push_back(name);
            }
        }
        return active;
    }
    std::vector<std::string> Screen(const char* name) const { return {name}; }

    engine::GameObject* root = nullptr;
    OmnaraViewController* controller = nullptr;
};

TEST_F(OmnaraPanelTest, InitCollapsesOnTheNotConnectedScreenAndCollectsEveryPopup) {
    EXPECT_FALSE(Shown("Panel"));
    EXPECT_TRUE(Shown("UncollapseButton"));
    Click("UncollapseButton");  // nobody listens before Init
    EXPECT_FALSE(Shown("Panel"));

    controller->Init();
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_FALSE(Shown("Panel"));
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedNotConnected"));
    EXPECT_EQ(controller->CurrentScreen(), Find("Panel/UnCollapsedNotConnected"));
    // The four are the disconnect, no-wallet, error and open-your-browser popups that later tests
    // open. They are set up during Init although the panel is still hidden.
    EXPECT_EQ(log.Count("Popup Initialized:"), 4);

    Click("UncollapseButton");
    EXPECT_TRUE(Shown("Panel/UnCollapsedNotConnected"));
    Click("Panel/CollapseButton");
    EXPECT_FALSE(Shown("Panel"));
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedNotConnected"));  // kept while collapsed
}

TEST_F(OmnaraPanelTest, UncollapsingPicksTheScreenByTheFourRules) {
    controller->Init();
    struct Case {
        const char* name;
        int chainId;  // 0: no wallet
        bool selected;
        const char* expected;
    };
    // A selection outranks the chain: with chain 1 a selected NFT still gets the selected screen,
    // while chain 56 without one gets the wrong-chain screen. 137 is Polygon's chain id.
    for (const Case c : {Case{"no wallet", 0, false, "UnCollapsedNotConnected"},
                         Case{"a selected NFT", 137, true, "UnCollapsedConnectedNftSelected"},
                         Case{"a selected NFT on another chain", 1, true, "UnCollapsedConnectedNftSelected"},
                         Case{"Polygon without a selection", 137, false, "UnCollapsedConnectedNoNftSelected"},
                         Case{"another chain", 56, false, "UnCollapsedConnectedNotPolygonChain"}}) {
        SCOPED_TRACE(c.name);
        if (c.chainId != 0) {
            Connect("0xabc", c.chainId);
        }
        if (c.selected) {
            Select(Nft("5"));
        }
        // Connecting may already have put the expected screen up. Switching to the list first
        // means a match can only come from the uncollapse click.
        controller->OpenPanel(controller->_nftsListPanel);
        Click("UncollapseButton");
        EXPECT_TRUE(Shown("Panel"));
        EXPECT_EQ(ActiveScreens(), Screen(c.expected));
        Click("Panel/CollapseButton");
        // The cases share one controller, so each wallet is disconnected before the next case. The
        // fourth case expects no selection right after the third made one, so it also relies on
        // the disconnect dropping the NFT.
        if (OmnaraController::IsConnected()) {
            Disconnect();
        }
    }
}

TEST_F(OmnaraPanelTest, WalletEventsChangeTheScreenEvenWhileCollapsedAndTheListStaysUntilClosed) {
    controller->Init();
    // The panel has not been opened yet, so the screen changes on the event alone, without an
    // uncollapse.
    Connect("0xabc", 1);
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedNotPolygonChain"));
    Disconnect();
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedNotConnected"));

    // A wallet restored with its NFT: the first uncollapse shows it.
    Select(Nft("8"));
    Connect("0xabc", 137);
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedNftSelected"));
    Click("UncollapseButton");
    EXPECT_TRUE(Shown("Panel/UnCollapsedConnectedNftSelected"));

    Click("Panel/UnCollapsedConnectedNftSelected/ChangeNftButton");
    EXPECT_EQ(ActiveScreens(), Screen("NftsListPanel"));
    Connect("0xabc", 137);  // the list stays open
    EXPECT_EQ(ActiveScreens(), Screen("NftsListPanel"));
    // Closing the list applies the screen rules again: the wallet is on 137 with NFT 8 selected,
    // so the selected screen returns.
    Click("Panel/NftsListPanel/CloseNftPanelButton");
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedNftSelected"));
}

TEST_F(OmnaraPanelTest, NftCountsPickTheScreenAndTheConnectedWithoutNftsScreenSurvivesACollapse) {
    controller->Init();
    Connect("0xabc", 137);
    Click("UncollapseButton");
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedNoNftSelected"));
    // The reference is kept because the button's screen goes off and on below, and its
    // Interactable state is checked in both situations.
    engine::Button& select =
        *Find("Panel/UnCollapsedConnectedNoNftSelected/NftSelectionButton")->GetComponent<engine::Button>();
    EXPECT_TRUE(select.Interactable());  // before any count: usable with a wallet
    OmnaraCallsController::WalletNftCountReceived.Invoke(0);
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedHasNoNft"));
    EXPECT_FALSE(select.Interactable());
    Click("Panel/CollapseButton");
    Click("UncollapseButton");
    // The rules for wallet, chain and selection alone would give the no-selection screen here, so
    // this holds only if the count of 0 is remembered across the collapse.
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedHasNoNft"));

    OmnaraCallsController::WalletNftCountReceived.Invoke(2);
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedNoNftSelected"));
    EXPECT_TRUE(select.Interactable());
    select.Press();
    EXPECT_EQ(ActiveScreens(), Screen("NftsListPanel"));
    OmnaraCallsController::WalletNftCountReceived.Invoke(3);  // the list stays
    EXPECT_EQ(ActiveScreens(), Screen("NftsListPanel"));
    // A count of 0 closes even the open list, unlike the 3 before it, since there is nothing left
    // to pick.
    OmnaraCallsController::WalletNftCountReceived.Invoke(0);
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedHasNoNft"));
    OmnaraCallsController::WalletNftCountReceived.Invoke(1);
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedNoNftSelected"));
    Select(Nft("5"));
    // The same count of 1 gave the no-selection screen a moment ago; with NFT 5 selected it now
    // leads to the selected screen.
    OmnaraCallsController::WalletNftCountReceived.Invoke(1);
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedNftSelected"));
}

TEST_F(OmnaraPanelTest, TheListShowsLoadingCardsThenFilledOnesAndAPickShowsOnTheSelectedScreen) {
    controller->Init();
    Connect("0xabc", 137);
    Click("UncollapseButton");
    OmnaraCallsController::WalletNftCountReceived.Invoke(3);
    Click("Panel/UnCollapsedConnectedNoNftSelected/NftSelectionButton");
    engine.Step();
    // The cards the player sees: the recycling list's places past the last NFT are see-through.
    const auto cards = [this] {
        const nlohmann::json list =
            engine::WidgetTree::State(*Find("Panel/NftsListPanel/Viewport/Cards"), true);
        nlohmann::json shown = nlohmann::json::array();
        for (const nlohmann::json& card : list.value("children", nlohmann::json::array())) {
            if (card["alpha"].get<float>() > 0.0f) {
                shown.push_back(card);
            }
        }
        return shown;
    };
    // The count of 3 alone fills the list with three loading cards, before any NFT data has
    // arrived.
    ASSERT_EQ(cards().size(), 3u);
    // Cards are read by child position: 0 is the loading view, 1 the filled view and 2 the
    // selection mark. Within the filled view, 1 is the balance and 2 the remaining time.
    // Reordering the card template's children breaks these checks.
    EXPECT_TRUE(cards()[0]["children"][0]["activeInHierarchy"].get<bool>());  // loading

    auto first = Nft("21", 30, "4.00");
    auto second = Nft("22", 0, "0.00");
    // Only two records arrive for the three announced, so the list has to shrink from three
    // visible cards to two.
    OmnaraDataController::AllNftDatasUpdateCompleted.Invoke({first, second});
    engine.Step();
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_FALSE(cards()[0]["children"][0]["active"].get<bool>());
    EXPECT_EQ(cards()[0]["children"][1]["children"][1]["text"], "4.00");
    EXPECT_EQ(cards()[0]["children"][1]["children"][2]["text"], "30min");
    // A remaining time of 0 is written as "<0min", not "0min".
    EXPECT_EQ(cards()[1]["children"][1]["children"][2]["text"], "<0min");

    // All cards share one name, so this presses the first, NFT 21, whose mark and values are
    // checked next.
    Click("Panel/NftsListPanel/Viewport/Cards/NftCard");
    EXPECT_TRUE(cards()[0]["children"][2]["active"].get<bool>());  // the selection mark
    EXPECT_EQ(ActiveScreens(), Screen("NftsListPanel"));           // picking alone keeps the list
    Click("Panel/NftsListPanel/CloseNftPanelButton");
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedConnectedNftSelected"));
    const std::string screen = "Panel/UnCollapsedConnectedNftSelected/";
    EXPECT_EQ(Find(screen + "Balance")->GetComponent<engine::Text>()->GetText(), "4.00");
    // The selected screen puts a space before the unit, "30 min", while the card writes "30min".
    EXPECT_EQ(Find(screen + "RemainingWindow")->GetComponent<engine::Text>()->GetText(), "30 min");

    Disconnect();
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(ActiveScreens(), Screen("UnCollapsedNotConnected"));
}

TEST_F(OmnaraPanelTest, EachLevelRewardGetsItsOwnToastThatFadesOnItsOwn) {
    controller->Init();
    Select(Nft("5", 30, "4.00"));
    Connect("0xabc", 137);
    OmnaraWidget::ChangeTopSideWidgetStatus().Invoke(true);
    EXPECT_EQ(Find("TopSideWidget/Balance")->GetComponent<engine::Text>()->GetText(), "4.00");
    const auto toasts = [this] {
        std::vector<float> alphas;
        const nlohmann::json panel = engine::WidgetTree::State(*root, true);
        for (const nlohmann::json& child : panel["children"]) {
            if (child["name"] == "RewardToast") {
                alphas.push_back(child["alpha"].get<float>());
            }
        }
        return alphas;
    };
    // The first value is the new balance and the second the reward: 4.00 + 0.75 = 4.75, then 4.75
    // + 0.50 = 5.25. The widget shows the former, the toast the latter.
    OmnaraDataController::RewardsForLevelReceived.Invoke("4.75", "0.75");
    engine.StepFrames(100);
    OmnaraDataController::RewardsForLevelReceived.Invoke("5.25", "0.50");
    engine.StepFrames(50);
    ASSERT_EQ(toasts().size(), 2u);
    // A toast fades evenly over 200 frames. The first is 150 frames old, so 1 - 150/200 = 0.25,
    // and the second is 50 frames old, so 1 - 50/200 = 0.75. The tolerance of 0.02 allows about
    // four frames.
    EXPECT_NEAR(toasts()[0], 0.25f, 0.02f);
    EXPECT_NEAR(toasts()[1], 0.75f, 0.02f);
    EXPECT_EQ(Find("RewardToast/Amount")->GetComponent<engine::Text>()->GetText(), "+0.75 tokens earned!");
    EXPECT_EQ(Find("TopSideWidget/Balance")->GetComponent<engine::Text>()->GetText(), "5.25");

    engine.StepFrames(60);
    // At 210 frames the first toast is gone, while the second, at 110, remains. The path that
    // found the older toast above now finds the newer one.
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(Find("RewardToast/Amount")->GetComponent<engine::Text>()->GetText(), "+0.50 tokens earned!");
    engine.StepFrames(100);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(OmnaraPanelTest, ConnectAndDisconnectClicksBecomeTheRootsRequests) {
    controller->Init();
    int connects = 0;
    int disconnects = 0;
    const auto connect = OmnaraViewController::ConnectClicked.Connect([&] { ++connects; });
    const auto disconnect = OmnaraViewController::DisconnectClicked.Connect([&] { ++disconnects; });
    OmnaraController::SetAnySupportedWalletInstalled(true);
    OmnaraController::SetSocketConnected(true);
    Click("UncollapseButton");
    Click("Panel/UnCollapsedNotConnected/ConnectWalletButton");
    Click("Panel/UnCollapsedNotConnected/ConnectWalletButton");  // disabled until prepared again
    EXPECT_EQ(connects, 1);
    // The first press disabled the button against a repeated request; this event enables it again,
    // so the next press counts.
    OmnaraController::WalletPrepared.Invoke();
    Click("Panel/UnCollapsedNotConnected/ConnectWalletButton");
    EXPECT_EQ(connects, 2);

    Connect("0xabc", 137);
    Click("UncollapseButton");
    // The screen's button only opens the confirmation. The request is raised by the popup's own
    // button of the same name, which is why the count is still 0 in between.
    Click("Panel/UnCollapsedConnectedNoNftSelected/DisconnectButton");
    EXPECT_TRUE(Shown("Panel/PopupsContainer/DisconnectWalletPopup"));
    EXPECT_EQ(disconnects, 0);
    Click("Panel/PopupsContainer/DisconnectWalletPopup/DisconnectButton");
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(Shown("Panel/PopupsContainer"));
}

TEST_F(OmnaraPanelTest, ErrorsOpenTheirPopupInTheShownContainer) {
    controller->Init();
    // Raised while the panel is collapsed: the popup has to wait, already open, until the panel is
    // uncollapsed.
    OmnaraController::Error.Invoke(ErrorReason::NoWallet);
    Click("UncollapseButton");
    EXPECT_TRUE(Shown("Panel/PopupsContainer/NoSupportedWalletPopup"));
    EXPECT_FALSE(Shown("Panel/PopupsContainer/ErrorPopup"));
    Click("Panel/PopupsContainer/NoSupportedWalletPopup/CloseButton");
    EXPECT_FALSE(Shown("Panel/PopupsContainer"));

    OmnaraController::Error.Invoke(ErrorReason::Other);
    EXPECT_TRUE(Shown("Panel/PopupsContainer/ErrorPopup"));
    const nlohmann::json popup = engine::WidgetTree::State(*Find("Panel/PopupsContainer/ErrorPopup"), true);
    EXPECT_EQ(popup["children"][0]["text"], ErrorPopup::Description);

    // Pressed while the error popup is still open, to get two popups open at once for the closing
    // checks below.
    Click("Panel/UnCollapsedNotConnected/GetWalletButton");
    EXPECT_TRUE(Shown("Panel/PopupsContainer/OpenYourBrowserPopup"));

    // Closing one of two open popups leaves the other on screen.
    Click("Panel/PopupsContainer/ErrorPopup/CloseButton");
    EXPECT_TRUE(Shown("Panel/PopupsContainer/OpenYourBrowserPopup"));
    Click("Panel/PopupsContainer/OpenYourBrowserPopup/CloseButton");
    EXPECT_FALSE(Shown("Panel/PopupsContainer"));
}

TEST_F(OmnaraPanelTest, TheTopSideWidgetFollowsTheGamesSwitchOnlyAfterInit) {
    OmnaraWidget::ChangeTopSideWidgetStatus().Invoke(true);
    EXPECT_FALSE(Shown("TopSideWidget"));
    controller->Init();
    OmnaraWidget::ChangeTopSideWidgetStatus().Invoke(true);
    EXPECT_TRUE(Shown("TopSideWidget"));
    Click("TopSideWidget/OpenPanelButton");
    EXPECT_TRUE(Shown("Panel/UnCollapsedNotConnected"));
    OmnaraWidget::ChangeTopSideWidgetStatus().Invoke(false);
    EXPECT_FALSE(Shown("TopSideWidget"));

    // Disposed here rather than in the fixture, to show that the switch no longer reaches the
    // widget afterwards.
    controller->Dispose();
    OmnaraWidget::ChangeTopSideWidgetStatus().Invoke(true);
    EXPECT_FALSE(Shown("TopSideWidget"));
}

// A device whose language writes "0,5".
struct CommaDecimal final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
};

TEST_F(OmnaraPanelTest, AfterInitNumbersUseAPointWhateverTheDevicesLanguage) {
    // The locale takes ownership of the facet, so it is not deleted here. The global locale
    // belongs to the whole process, so the previous one is kept to be put back.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // A stream takes the global locale when it is constructed. This one must therefore be made
    // before Init and the other two after it, or they would not show the change.
    std::ostringstream before;
    before << 0.5;
    controller->Init();
    std::ostringstream after;
    after << std::fixed;
    after.precision(2);
    after << 1234.5;
    std::istringstream read("12.75");
    double parsed = 0.0;
    read >> parsed;
    // Put back before the expectations, so that neither their messages nor later tests run under
    // this test's locale.
    std::locale::global(previous);

    EXPECT_EQ(before.str(), "0,5");
    EXPECT_EQ(after.str(), "1234.50");
    EXPECT_DOUBLE_EQ(parsed, 12.75);
}

}  // namespace
}  // namespace omnara
