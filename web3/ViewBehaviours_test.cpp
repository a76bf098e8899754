/*
 * Runs the panel's view components on real engine objects and checks what a player would see.
 * Tests raise the controller's static events, or go through fixture helpers such as Connect and
 * Select, step the engine where work is deferred, and then read visibility, text, colour and logs
 * back. A base fixture puts objects under the canvas; one derived fixture adds ready but hidden
 * popups, another an opened card list. Opened addresses and the current platform sit behind static
 * calls, so the test that uses them resets them itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "device/platform_info/DevicePlatform.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"
#include "web3/ClickEventBehaviours.h"
#include "web3/CustomUIEvent.h"
#include "web3/DraggableRectTransform.h"
#include "web3/InfiniteRotateBehaviour.h"
#include "web3/NftImagesView.h"
#include "web3/OstraAnalytic.h"
#include "web3/PanelTestFixture.h"
#include "web3/PopupBehaviours.h"
#include "web3/RewardBehaviour.h"
#include "web3/SendToUrlBehaviour.h"
#include "web3/ViewStateBehaviours.h"
#include "web3/WalletLabelBehaviours.h"

namespace omnara {
namespace {

class ViewBehavioursTest : public ::testing::Test, public PanelTestFixture {
protected:
    // Names need not be unique: the link test makes two objects called GetNftButton.
    engine::GameObject& Child(const std::string& name) { return world.CreateObject(name, &canvas); }

    // Tests read the component's effect right after this call without stepping the engine, so they
    // count on Awake having run by the time it returns.
    template <class T>
    T& Follower(const std::string& name) {
        return Child(name).AddComponent<T>();
    }
};

// Takes the four followers through nothing connected, connected, selected and disconnected, then
// repeats the connected case for followers that wake up late.
TEST_F(ViewBehavioursTest, StateFollowersShowAndHideByConnectionAndSelection) {
    auto& shownWhenConnected = Follower<ActivateUponWalletConnect>("ActivateUponWalletConnect");
    auto& hiddenWhenConnected = Follower<DeactivateUponWalletConnect>("DeactivateUponWalletConnect");
    auto& shownWhenSelected = Follower<ActivateUponNftSelection>("ActivateUponNftSelection");
    auto& hiddenWhenSelected = Follower<DeactivateUponNftSelection>("DeactivateUponNftSelection");
    const auto shown = [](const engine::Component& component) {
        return component.GetGameObject().ActiveSelf();
    };
    // The two hidden followers have switched themselves off in Awake but subscribed all the same;
    // otherwise the Connect and Select below could not bring them back.
    EXPECT_FALSE(shown(shownWhenConnected));
    EXPECT_TRUE(shown(hiddenWhenConnected));
    EXPECT_FALSE(shown(shownWhenSelected));
    EXPECT_TRUE(shown(hiddenWhenSelected));

    // The followers listen to the event for a connection on Polygon, whose chain id is 137.
    Connect("0xabc", 137);
    EXPECT_TRUE(shown(shownWhenConnected));
    EXPECT_FALSE(shown(hiddenWhenConnected));
    Select(Nft("4"));
    EXPECT_TRUE(shown(shownWhenSelected));
    EXPECT_FALSE(shown(hiddenWhenSelected));

    // Made while a wallet is connected: the scene's state stays, the reverse is hidden.
    engine::GameObject& hiddenByScene = Child("SceneHidden");
    hiddenByScene.SetActive(false);
    // With a wallet connected, this follower's Awake leaves the active flag alone, so the object
    // is visible at the end only because of the SetActive(true) that follows.
    auto& lateFollower = hiddenByScene.AddComponent<ActivateUponWalletConnect>();
    hiddenByScene.SetActive(true);
    EXPECT_TRUE(shown(lateFollower));
    // This one sets its flag outright from the wallet address, so it hides an object that was
    // created visible.
    EXPECT_FALSE(shown(Follower<DeactivateUponWalletConnect>("LateDeactivate")));
    EXPECT_TRUE(shown(Follower<ActivateUponNftSelection>("LateSelection")));

    // One event resets both pairs, because the selection followers also use WalletDisconnected as
    // their second event.
    Disconnect();
    EXPECT_FALSE(shown(shownWhenConnected));
    EXPECT_TRUE(shown(hiddenWhenConnected));
    EXPECT_FALSE(shown(shownWhenSelected));
    EXPECT_TRUE(shown(hiddenWhenSelected));

    // A destroyed follower is no longer told anything.
    world.Destroy(shownWhenConnected.GetGameObject());
    engine.Step();
    Connect("0xabc", 137);
    // The surviving follower hides again, which proves that the event did fire after the other one
    // was destroyed.
    EXPECT_FALSE(shown(hiddenWhenConnected));
}

// The button is usable only after WalletPrepared arrives with a wallet app installed. One click
// uses that up, the next WalletPrepared gives it back, and SocketDisconnected takes it away.
TEST_F(ViewBehavioursTest, TheConnectButtonWorksOnlyWhilePreparedWithAWalletAppAndOncePerPreparedSession) {
    engine::GameObject& object = Child("ConnectWalletButton");
    engine::Button& button = object.AddComponent<engine::Button>();
    int clicks = 0;
    // Declared after the counter it captures by reference, so it disconnects before that counter
    // goes out of scope.
    const engine::ScopedConnection heard =
        ConnectWalletBehaviour::ConnectWalletCLicked.Connect([&] { ++clicks; });
    object.AddComponent<ConnectWalletBehaviour>();
    EXPECT_FALSE(button.Interactable());

    OmnaraController::WalletPrepared.Invoke();  // no wallet app installed
    EXPECT_FALSE(button.Interactable());
    OmnaraController::SetAnySupportedWalletInstalled(true);
    OmnaraController::WalletPrepared.Invoke();
    EXPECT_TRUE(button.Interactable());

    button.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Interactable());
    // A press on a button that is not interactable raises no click, so the count stays at 1.
    button.Press();
    EXPECT_EQ(clicks, 1);

    OmnaraController::WalletPrepared.Invoke();
    EXPECT_TRUE(button.Interactable());
    OmnaraController::SocketDisconnected.Invoke();
    EXPECT_FALSE(button.Interactable());

    // Made while a session is prepared and a wallet app is there: usable at once.
    OmnaraController::SetSocketConnected(true);
    // No event is raised for this button: it has to read the socket state and the installed flag,
    // still true from above, when it wakes.
    engine::GameObject& late = Child("LateConnect");
    engine::Button& lateButton = late.AddComponent<engine::Button>();
    late.AddComponent<ConnectWalletBehaviour>();
    EXPECT_TRUE(lateButton.Interactable());
}

// Two labels show a wallet address under different rules, and a third shows the balance of the
// selected NFT.
TEST_F(ViewBehavioursTest, LabelsFollowTheWalletAndTheSelectedNft) {
    auto& address = Child("WalletAddress");
    engine::Text& addressText = address.AddComponent<engine::Text>();
    address.AddComponent<WalletAddressBehaviour>();
    engine::Text& connectedText = Child("ConnectedWallet").AddComponent<engine::Text>();
    // The text is assigned after the component was added, so the behaviour must look it up when an
    // event arrives and not keep what it found in Awake.
    Follower<ConnectedWalletTextBehaviour>("ConnectedWalletBehaviour")._connectedWalletAddressText =
        connectedText;
    auto& balance = Child("Balance");
    engine::Text& balanceText = balance.AddComponent<engine::Text>();
    auto& balanceBehaviour = balance.AddComponent<NftBalanceBehaviour>();
    EXPECT_EQ(addressText.GetText(), "");
    EXPECT_EQ(balanceText.GetText(), "0");

    // Chain 1 separates the two address labels: the connected-wallet text takes the address from
    // any chain tried here, the other stays empty until chain 137.
    Connect("0xwrongchain", 1);
    EXPECT_EQ(addressText.GetText(), "");
    EXPECT_EQ(connectedText.GetText(), "0xwrongchain");
    Connect("0xpolygon", 137);
    EXPECT_EQ(addressText.GetText(), "0xpolygon");
    EXPECT_EQ(connectedText.GetText(), "0xpolygon");

    // The helper takes the id, the window in minutes and the balance. The balance is text, so
    // "12.50" keeps its last zero.
    Select(Nft("9", 5, "12.50"));
    EXPECT_EQ(balanceText.GetText(), "12.50");
    // Changes the label without a new selection, and writes the log line checked below.
    balanceBehaviour.UpdateNftKROBalance("13.75");
    EXPECT_EQ(balanceText.GetText(), "13.75");
    EXPECT_TRUE(log.Contains("[OmnaraSDK] Updating Wallet Balance:13.75"));
}

// All the cases run on the same component, so a dimmed alpha that was not restored by the next
// selection would fail the test.
TEST_F(ViewBehavioursTest, TheSelectedNftsWindowIsInWholeMinutesAndDimmedBelowOne) {
    auto& screen = Child("Selected");
    auto& updater = screen.AddComponent<SelectedNftUpdater>();
    engine::Text& title = Child("Title").AddComponent<engine::Text>();
    title.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    engine::Text& window = Child("Window").AddComponent<engine::Text>();
    engine::Text& balance = Child("Balance").AddComponent<engine::Text>();
    updater._remainingTitleText = title;
    updater._remainingWindowText = window;
    updater._nftBalanceText = balance;
    struct Case {
        int minutes;
        const char* text;
        float alpha;
    };
    // The limit is 1: 0 and -3 are dimmed, 1 and 45 are not. A negative window is not clamped, so
    // -3 is shown as "-3 min".
    for (const Case c : {Case{0, "0 min", SelectedNftUpdater::DimmedAlpha}, Case{1, "1 min", 1.0f},
                         Case{45, "45 min", 1.0f}, Case{-3, "-3 min", SelectedNftUpdater::DimmedAlpha}}) {
        SCOPED_TRACE(c.minutes);
        Select(Nft("1", c.minutes, "3.00"));
        EXPECT_EQ(window.GetText(), c.text);
        EXPECT_FLOAT_EQ(title.GetColor().a, c.alpha);
        EXPECT_FLOAT_EQ(window.GetColor().a, c.alpha);
        // The test gives a colour to the title only. A blue of 0.6 on the window text therefore
        // means that it takes over the title's colour, with just the alpha chosen by the minutes.
        EXPECT_FLOAT_EQ(window.GetColor().b, 0.6f);
        EXPECT_EQ(balance.GetText(), "3.00");
    }
}

// Covers the three ways to a picture: a selected NFT with a texture, one without, and a
// disconnected wallet.
TEST_F(ViewBehavioursTest, TheProfilePictureIsTheSelectedNftsPictureAndTheDefaultOtherwise) {
    auto& object = Child("ProfilePicture");
    engine::Image& image = object.AddComponent<engine::Image>();
    auto& picture = object.AddComponent<ProfilePictureBehaviour>();
    picture._defaultProfilePicture =
        engine::Sprite::FromAsset(OmnaraPanelTemplates::DefaultProfilePicture, 128, 128);
    EXPECT_EQ(image.GetSprite(), nullptr);  // no picture of its own yet: the scene's

    Connect("0xabc", 137);
    auto nft = Nft("3");
    // The sides differ from each other and from the 128 by 128 default, so swapped sides or a size
    // left over from the default would be noticed.
    nft->NftTexture = std::make_shared<engine::Texture>(engine::Texture{"nft", "", {1, 2, 3}, 64, 48});
    Select(nft);
    ASSERT_NE(image.GetSprite(), nullptr);
    // Compares pointers: the sprite uses the record's own texture, not a copy.
    EXPECT_EQ(image.GetSprite()->GetTexture(), nft->NftTexture);
    EXPECT_EQ(image.GetSprite()->PixelSize(), (engine::Vector2{64.0f, 48.0f}));
    EXPECT_EQ(image.GetSprite()->Pivot(), (engine::Vector2{0.5f, 0.5f}));

    Select(Nft("4"));  // no picture fetched
    EXPECT_EQ(image.GetSprite(), picture._defaultProfilePicture);
    // Brings the NFT's picture back first. After the selection above the default is already
    // showing, and the check after Disconnect would pass even if nothing reacted.
    Select(nft);
    Disconnect();
    EXPECT_EQ(image.GetSprite(), picture._defaultProfilePicture);
}

// Adds popups in the state a scene would have them in before anything goes wrong: initialised and
// hidden.
class PopupsTest : public ViewBehavioursTest {
protected:
    // The close button is assigned and the object hidden before Init runs, so the popup has to
    // subscribe to its events while inactive and must not count as opened.
    template <class T>
    T& Popup(const std::string& name) {
        engine::GameObject& object = Child(name);
        engine::GameObject& close = world.CreateObject("CloseButton", &object);
        T& popup = object.AddComponent<T>();
        popup._closeButton = close.AddComponent<engine::Button>();
        object.SetActive(false);
        popup.Init();
        return popup;
    }
};

// Each popup answers its own error reason, and openings and closings are announced through events
// shared by all popups.
TEST_F(PopupsTest, ErrorsOpenTheirPopupAndEveryOpeningAndClosingIsAnnounced) {
    auto& noWallet = Popup<NoSupportedWalletPopup>("NoSupportedWalletPopup");
    auto& error = Popup<ErrorPopup>("ErrorPopup");
    error._errorDescription = Child("Description").AddComponent<engine::Text>();
    std::vector<std::string> announced;
    // Both handlers write into one list, so the final comparison checks the order across popups as
    // well as the number of announcements.
    const auto opened = PopupBaseBehaviour::PopupOpened.Connect(
        [&](PopupBaseBehaviour& popup) { announced.push_back("opened " + popup.Name()); });
    const auto closed = PopupBaseBehaviour::PopupClosed.Connect(
        [&](PopupBaseBehaviour& popup) { announced.push_back("closed " + popup.Name()); });
    int errorClosed = 0;
    const auto errorPopupClosed = ErrorPopup::ErrorPopupClosed.Connect([&] { ++errorClosed; });
    EXPECT_TRUE(log.Contains("[OmnaraSDK] [PopupBaseBehaviour] Popup Initialized:ErrorPopup, Not Opened"));

    OmnaraController::Error.Invoke(ErrorReason::None);
    EXPECT_TRUE(announced.empty());
    // NoWallet opens the first popup only. The Other reason then opens the second without closing
    // the first, so both are open for a while.
    OmnaraController::Error.Invoke(ErrorReason::NoWallet);
    EXPECT_TRUE(noWallet.GetGameObject().ActiveSelf());
    EXPECT_FALSE(error.GetGameObject().ActiveSelf());
    OmnaraController::Error.Invoke(ErrorReason::Other);
    EXPECT_TRUE(error.GetGameObject().ActiveSelf());
    EXPECT_EQ(error._errorDescription->GetText(), ErrorPopup::Description);
    EXPECT_TRUE(log.Contains("[OmnaraSDK] [PopupBaseBehaviour] Popup Opened:ErrorPopup"));

    error._closeButton->Press();
    EXPECT_FALSE(error.GetGameObject().ActiveSelf());
    EXPECT_EQ(errorClosed, 1);
    // Disposing of an open popup closes it and announces that too, which gives the fourth entry
    // below.
    noWallet.Dispose();
    EXPECT_FALSE(noWallet.GetGameObject().ActiveSelf());
    EXPECT_EQ(announced, (std::vector<std::string>{"opened NoSupportedWalletPopup", "opened ErrorPopup",
                                                   "closed ErrorPopup", "closed NoSupportedWalletPopup"}));
    EXPECT_TRUE(log.Contains("[OmnaraSDK] [PopupBaseBehaviour] Popup Closed:ErrorPopup"));

    // Gone popups are not opened by later errors.
    world.Destroy(error.GetGameObject());
    engine.Step();
    OmnaraController::Error.Invoke(ErrorReason::Other);
    // Still the four entries compared above; an opening would have added a fifth.
    EXPECT_EQ(announced.size(), 4u);
}

// Follows a popup from its opener's press to the press of the button inside it that closes it.
TEST_F(PopupsTest, OpenersOpenTheirPopupAndTheDisconnectButtonClosesItsPopup) {
    auto& popup = Popup<DisconnectWalletPopup>("DisconnectWalletPopup");
    // The disconnect behaviour is never given the popup; its place under the popup's object is the
    // only link made here.
    engine::GameObject& disconnect = world.CreateObject("DisconnectButton", &popup.GetGameObject());
    engine::Button& disconnectButton = disconnect.AddComponent<engine::Button>();
    disconnect.AddComponent<DisconnectWalletBehaviour>();
    engine::GameObject& opener = Child("DisconnectOpener");
    engine::Button& openerButton = opener.AddComponent<engine::Button>();
    // The opener, by contrast, sits outside the popup and is told which one to open.
    opener.AddComponent<PopupOpenerBehaviour>()._popupToOpen = popup;
    int disconnects = 0;
    const auto heard = DisconnectWalletBehaviour::DisconnectWalletClicked.Connect([&] { ++disconnects; });

    openerButton.Press();
    ASSERT_TRUE(popup.GetGameObject().ActiveSelf());
    disconnectButton.Press();
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(disconnects, 1);
}

// The card list of the panel template, opened, with its view listening.
class CardsTest : public ViewBehavioursTest {
protected:
    // The members below are initialised before this body runs. The parent panel is switched on
    // before the list inside it, and the view is initialised and stepped once both are active.
    CardsTest() {
        engine::WidgetTree::Find(world, "OmnaraPanel/Panel")->SetActive(true);
        list.SetActive(true);
        view.Init();
        engine.Step();
    }
    // Runs while the base fixture, and with it the world, still exists, so the view can let go of
    // its events and cards safely.
    ~CardsTest() override { view.Dispose(); }

    std::vector<NftImageBehaviour*> Cards() { return view.Cards(); }
    // The index counts within Cards(), and at() throws for a missing card where plain indexing
    // would be undefined behaviour.
    engine::GameObject& GetCard(std::size_t i) { return Cards().at(i)->GetGameObject(); }
    // Gives the ids in the order of Cards(). A record is read only from a marked card, so loading
    // cards without one do no harm while unmarked.
    std::vector<std::string> Marks() {
        std::vector<std::string> marked;
        for (NftImageBehaviour* card : Cards()) {
            if (card->_selectionImage->ActiveSelf()) {
                marked.push_back(card->Nft()->NftId);
            }
        }
        return marked;
    }
    // Every card object under the list, shown or not.
    std::vector<NftImageBehaviour*> Places() {
        return cards.GetComponentsInChildren<NftImageBehaviour>(true);
    }

    // Must stay the first of these members: they are initialised in this order, and the others are
    // looked up inside the panel it creates.
    engine::GameObject& panel = *world.Instantiate(OmnaraPanelTemplates::Panel);
    engine::GameObject& list = *engine::WidgetTree::Find(world, "OmnaraPanel/Panel/NftsListPanel");
    engine::GameObject& cards =
        *engine::WidgetTree::Find(world, "OmnaraPanel/Panel/NftsListPanel/Viewport/Cards");
    NftImagesView& view = *list.GetComponent<NftImagesView>();
};

// A count arrives first and the records later, so the same list passes from loading cards to
// filled ones and, on disconnect, to none.
TEST_F(CardsTest, ACountGivesLoadingCardsThenTheCompletedListFilledCardsInItsOrder) {
    Connect("0xabc", 137);
    view.OnWalletNftCountReceived(3);
    engine.Step();
    ASSERT_EQ(Cards().size(), 3u);
    for (NftImageBehaviour* card : Cards()) {
        EXPECT_TRUE(card->_loading->ActiveSelf());
        EXPECT_FALSE(card->_loaded->ActiveSelf());
        EXPECT_FALSE(card->IsFilled());
    }
    // Places past the last NFT are there for the recycling list, but show nothing.
    for (NftImageBehaviour* place : Places()) {
        // With three NFTs the valid indexes are 0 to 2; a negative one marks a spare place, which
        // is made invisible and unclickable while its object stays.
        if (place->NftIndex() < 0) {
            EXPECT_EQ(place->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
            EXPECT_FALSE(place->GetComponent<engine::Button>()->IsInteractable());
        }
    }

    auto first = Nft("11", 1, "0.50");
    auto second = Nft("12", 2, "7.25");
    second->NftTexture = std::make_shared<engine::Texture>(engine::Texture{"12", "", {1}, 32, 32});
    // The list overrules the earlier count: three loading cards become two filled ones, with no
    // loading card left over.
    view.OnAllNftDatasUpdateCompleted({first, second});
    engine.Step();
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_TRUE(log.Contains("[OmnaraSDK] Clearing all nft behaviours"));
    struct Shown {
        const char* balance;
        const char* window;
    };
    // One minute already reads "<1min" on a card and two reads "2min", unlike the selected NFT's
    // screen, which writes "1 min".
    const std::vector<Shown> expected{{"0.50", "<1min"}, {"7.25", "2min"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        NftImageBehaviour& card = *Cards()[i];
        EXPECT_TRUE(card.IsFilled());
        EXPECT_FALSE(card._loading->ActiveSelf());
        EXPECT_TRUE(card._loaded->ActiveSelf());
        EXPECT_EQ(card._nftBalanceText->GetText(), expected[i].balance);
        EXPECT_EQ(card._remainingWindowText->GetText(), expected[i].window);
    }
    EXPECT_EQ(Cards()[1]->_nftRawImage->GetTexture(), second->NftTexture);

    Disconnect();
    engine.Step();
    EXPECT_TRUE(Cards().empty());
    // Disconnecting removes the spare places as well, not just the cards that showed an NFT.
    EXPECT_EQ(cards.GetTransform().ChildCount(), 0u);
}

// Sixty records must not make sixty objects; cards are reused, so a card's content has to follow
// the place it is given.
TEST_F(CardsTest, ALongListMakesOnlyTheRowsNearTheViewAndStartsAtTheTop) {
    std::vector<std::shared_ptr<NftData>> nfts;
    for (int i = 0; i < 60; ++i) {
        nfts.push_back(Nft(std::to_string(100 + i)));
    }
    view.OnAllNftDatasUpdateCompleted(nfts);
    engine.Step();
    EXPECT_LT(Places().size(), 30u);
    // The highest cards on screen are the first NFTs, left to right.
    std::vector<NftImageBehaviour*> shown = Cards();
    // Cards() is not taken to be in screen order, so the cards are sorted by position: larger y
    // first, then smaller x within a row.
    std::sort(shown.begin(), shown.end(), [](const NftImageBehaviour* a, const NftImageBehaviour* b) {
        const engine::Vector3 at = a->GetTransform().Position();
        const engine::Vector3 bt = b->GetTransform().Position();
        return at.y != bt.y ? at.y > bt.y : at.x < bt.x;
    });
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0]->Nft(), nfts[0]);
    EXPECT_EQ(shown[1]->Nft(), nfts[1]);
    EXPECT_EQ(shown[2]->Nft(), nfts[2]);

    // A card moved to another place shows that place's NFT and mark.
    Select(nfts[7]);
    NftImageBehaviour& moved = *shown[0];
    // Setup takes a place in the list, which need not equal the NFT's index, so the place that
    // maps to index 7 is searched for; -1 means none does.
    const int place = [&] {
        for (int listIndex = 0; listIndex < 60; ++listIndex) {
            if (view.NftIndexAt(listIndex) == 7) {
                return listIndex;
            }
        }
        return -1;
    }();
    // The same object showed the first NFT until now, so it has to replace its record and take on
    // the mark of the selected one.
    moved.Setup(place);
    EXPECT_EQ(moved.Nft(), nfts[7]);
    EXPECT_TRUE(moved._selectionImage->ActiveSelf());
}

// A selection is tied to a record and not just to its id, which decides both the mark and what a
// click does.
TEST_F(CardsTest, MarksFollowTheSelectedRecordAndOnlyAnotherCardsClickSelects) {
    Connect("0xabc", 137);
    Select(Nft("12"));  // a saved selection: its id only
    std::vector<std::string> picked;
    // Hears only picks raised by cards: the fixture's own Select calls add nothing to the list.
    const auto heard = NftImageBehaviour::NftSelected.Connect(
        [&](const std::shared_ptr<NftData>& nft) { picked.push_back(nft->NftId); });
    auto first = Nft("11");
    auto second = Nft("12");
    // No engine step follows, so the cards are filled and the saved selection is raised again
    // within this call.
    view.OnAllNftDatasUpdateCompleted({first, second});

    // Filling the saved selection's card selects its full record again.
    EXPECT_EQ(picked, (std::vector<std::string>{"12"}));
    // Compares pointers: the record that held only an id has given way to the one from the list.
    EXPECT_EQ(OmnaraController::WalletData().SelectedNftData(), second);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"12"}));

    GetCard(1).GetComponent<engine::Button>()->Press();  // already selected: nothing
    EXPECT_EQ(picked.size(), 1u);
    GetCard(0).GetComponent<engine::Button>()->Press();
    EXPECT_EQ(picked, (std::vector<std::string>{"12", "11"}));
    EXPECT_EQ(Marks(), (std::vector<std::string>{"11"}));
    EXPECT_TRUE(Cards()[0]->IsSelected());
    EXPECT_FALSE(Cards()[1]->IsSelected());

    // Another record of the same NFT is not this card's own: no card is marked.
    Select(Nft("11"));
    EXPECT_TRUE(Marks().empty());

    // A card the wallet leaves behind takes no more clicks and follows no more selections.
    engine::GameObject* loose = world.Instantiate(OmnaraPanelTemplates::NftCard, &canvas.GetTransform());
    // This card is not in the view's list, so clearing the view does not remove it, and it has to
    // react to the disconnect by itself.
    auto& card = *loose->GetComponent<NftImageBehaviour>();
    card.Init();
    card.FillNftDetails(Nft("13"));
    Disconnect();
    loose->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(picked.size(), 2u);
    // Selects the card's own record, which would mark it if it were still listening.
    Select(card.Nft());
    EXPECT_FALSE(card._selectionImage->ActiveSelf());
}

// The toast fades by 0.01 / 2 = 0.005 per frame, and is gone once its alpha reaches 0.
TEST_F(ViewBehavioursTest, ARewardToastFadesOverItsDurationThenRemovesItself) {
    engine::GameObject* toast = world.Instantiate(OmnaraPanelTemplates::RewardToast, &canvas.GetTransform());
    ASSERT_NE(toast, nullptr);
    auto& reward = *toast->GetComponent<RewardBehaviour>();
    reward.Init("2.50");
    EXPECT_EQ(reward._rewardAmountText->GetText(), "+2.50 tokens earned!");
    EXPECT_FLOAT_EQ(reward._duration, 2.0f);
    // Turns false when the object is destroyed, while `toast` and `reward` would dangle, so only
    // the handle is used to watch for the end.
    const engine::ObjectRef<engine::GameObject> handle = toast;
    engine.StepFrames(100);  // 1 s of 10 ms frames
    ASSERT_TRUE(handle);
    // One of two seconds has passed, so the alpha is 1 - 0.5; the tolerance of 0.02 is worth four
    // frames.
    EXPECT_NEAR(reward._canvasGroup->Alpha(), 0.5f, 0.02f);
    // The second half takes another 1 / 0.01 = 100 frames; the margin of 3 covers rounding in the
    // summed time and the frame of the removal.
    const int frames = FramesUntil([&] { return !handle; }, 200);
    EXPECT_NEAR(frames, 100, 3);
}

TEST_F(ViewBehavioursTest, DragMovesTheToggleButtonInCanvasUnitsAndTheSpinnerTurnsClockwise) {
    engine::GameObject& toggle = Child("UncollapseButton");
    auto& toggleRect = toggle.AddComponent<engine::RectTransform>();
    // Two drags of (40, -10) pixels add up to (80, -20), which at a scale of 2 is the (40, -10)
    // expected in canvas units.
    canvas.GetComponent<engine::Canvas>()->SetScaleFactor(2.0f);
    auto& drag = canvas.AddComponent<DraggableRectTransform>();
    drag._toggleButtonRectTransform = toggleRect;
    engine::PointerEventData data;
    data.delta = {40.0f, -10.0f};
    drag.OnDrag(data);
    drag.OnDrag(data);
    EXPECT_EQ(toggleRect.AnchoredPosition(), (engine::Vector2{40.0f, -10.0f}));

    auto& spin = Follower<InfiniteRotateBehaviour>("Spinner");
    // About one second at 10 ms a frame, in which the spinner turns some 15 degrees; the negative
    // angle is clockwise.
    engine.StepFrames(101);
    EXPECT_NEAR(spin.GetTransform().LocalAngle(), -15.0f, 0.5f);
}

TEST_F(ViewBehavioursTest, LinkButtonsOpenTheirPlatformsAddressAndCustomButtonsSendTheirEvent) {
    // The opened addresses are kept behind static calls, so those left by earlier tests would
    // spoil the comparison below.
    engine::Display::Reset();
    for (const bool android : {true, false}) {
        device::DevicePlatform platform;
        platform.platform =
            std::string(android ? device::DevicePlatform::Android : device::DevicePlatform::IOS);
        device::DevicePlatform::SetCurrent(platform);
        engine::GameObject& object = Child("GetNftButton");
        engine::Button& button = object.AddComponent<engine::Button>();
        auto& link = object.AddComponent<SendToUrlBehaviour>();
        // Assigned after the component has woken, which works because the click handler reads the
        // fields at the press.
        link._urlToSendAndroid = "https://store.example/android";
        link._urlToSendIOS = "https://store.example/ios";
        button.Press();
    }
    // The current platform is shared too, so the default goes back before other code reads it.
    device::DevicePlatform::SetCurrent({});
    EXPECT_EQ(engine::Display::OpenedUrls(),
              (std::vector<std::string>{"https://store.example/android", "https://store.example/ios"}));

    engine::GameObject& object = Child("CustomButton");
    engine::Button& button = object.AddComponent<engine::Button>();
    auto& custom = object.AddComponent<CustomUIEvent>();
    custom._eventName = "Omnara_Get_Wallet_Clicked";
    custom._customEventParameters = {{"screen", "not_connected"}};
    button.Press();
    // Stops the test here if nothing was queued, since back() on an empty container is undefined
    // behaviour.
    ASSERT_FALSE(OstraAnalytic::Queued().empty());
    // Looks at the newest entry only, as the queue may hold events from before this press.
    EXPECT_EQ(OstraAnalytic::Queued().back().name.Value(), "Omnara_Get_Wallet_Clicked");
}

}  // namespace
}  // namespace omnara
