/*
 * Checks the wallet record's change notices, the reading of NFT JSON, and the events of the
 * controller and the panel buttons. The record and JSON tests need no engine and work on local
 * objects. The event tests run in a harness whose frames are stepped by hand, because connection
 * events arrive later than the call that causes them. Those events are static and outlive a test,
 * so listeners are removed at the end of each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/ui/Button.h"
#include "web3/ClickEventBehaviours.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/NftData.h"
#include "web3/OmnaraController.h"
#include "web3/WalletData.h"

namespace omnara {
namespace {

TEST(WalletDataTest, EveryStoreOfTheSelectedNftNotifiesBothNamesInOrderAndOtherWritesNone) {
    WalletData wallet;
    EXPECT_TRUE(wallet.WalletAddress.empty());
    EXPECT_EQ(wallet.ConnectedChainId, 0);
    EXPECT_EQ(wallet.SelectedNftData()->NftBalance(), "0");
    EXPECT_TRUE(wallet.SelectedNftData()->NftId.empty());

    std::vector<std::string> changes;
    const auto token = wallet.PropertyChanged.Add([&](const WalletData& sender, const std::string& name) {
        EXPECT_EQ(&sender, &wallet);
        changes.push_back(name);
    });
    auto nft = std::make_shared<NftData>();
    nft->NftId = "7";
    wallet.SetSelectedNftData(nft);
    // Storing the same pointer again is deliberate: there is no equality check, so two stores give
    // two pairs, four names in all.
    wallet.SetSelectedNftData(nft);
    wallet.WalletAddress = "0xabc";
    wallet.ConnectedChainId = 137;
    // Changes the record after it was stored. The wallet shares it, so the new balance shows
    // through SelectedNftData, yet no notice is added to the list.
    nft->SetNftBalance("12.5");

    EXPECT_EQ(changes, (std::vector<std::string>{"NftId", "OwnerAddress", "NftId", "OwnerAddress"}));
    EXPECT_EQ(wallet.SelectedNftData(), nft);
    EXPECT_EQ(wallet.SelectedNftData()->NftBalance(), "12.5");
    wallet.PropertyChanged.Remove(token);
}

TEST(NftDataTest, MetadataKeysMatchInAnyCaseAndOnlyFittingValuesAreTaken) {
    std::string error;
    // Mixes the case of the keys, adds an unknown key holding an object, which must be skipped,
    // and gives one attribute a number, which must come back as the text "3".
    const auto read = NftData::FromMetadata(
        R"({"Name":"Brick Cat","IMAGE":"https://nft.example/7.png","description":"d","unknown":{"a":1},
            "attributes":[{"trait_type":"Colour","VALUE":"red"},{"Trait_Type":"Level","value":3}]})",
        error);
    ASSERT_TRUE(read) << error;
    const NftData& nft = **read;
    EXPECT_EQ(nft.Name, "Brick Cat");
    EXPECT_EQ(nft.Image, "https://nft.example/7.png");
    EXPECT_EQ(nft.Description, "d");
    ASSERT_TRUE(nft.Attributes);
    ASSERT_EQ(nft.Attributes->size(), 2u);
    EXPECT_EQ((*nft.Attributes)[0].Value, "red");
    EXPECT_EQ((*nft.Attributes)[1].Trait_Type, "Level");
    EXPECT_EQ((*nft.Attributes)[1].Value, "3");
    EXPECT_EQ(nft.NftBalance(), "0");

    const auto noImage = NftData::FromMetadata(R"({"name":"x"})", error);
    ASSERT_TRUE(noImage);
    EXPECT_TRUE((*noImage)->Image.empty());
    EXPECT_FALSE((*noImage)->Attributes);

    // JSON null is a successful read of no NFT: the outer result is set and the pointer inside it
    // is null. Callers have to check both.
    const auto none = NftData::FromMetadata("null", error);
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, nullptr);

    // Each text breaks one rule: an array at the root, an object as a name, a number as the
    // attribute list, an array as an attribute value, a number too large to fit, text for a
    // boolean, and JSON that is cut short.
    for (const char* refused :
         {"[1]", "{\"name\":{}}", "{\"attributes\":5}", "{\"attributes\":[{\"value\":[]}]}",
          "{\"remainingRewardWindow\":1e40}", "{\"rewardable\":\"yes\"}", "{"}) {
        // Cleared each round so that a message left by the previous text can't satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(NftData::FromMetadata(refused, error)) << refused;
        EXPECT_FALSE(error.empty()) << refused;
    }
}

TEST(NftDataTest, TheItemsAnswerTakesNumbersAsText) {
    std::string error;
    const auto item = NftItemData::FromJson(
        R"({"dob":1700000000,"summonCount":"2","lastSummoned":0,"summonedFrom":"0","summoned":false})",
        error);
    ASSERT_TRUE(item) << error;
    EXPECT_EQ(item->DOB, "1700000000");
    EXPECT_EQ(item->SummonCount, "2");
    EXPECT_EQ(item->Summoned, "false");
    // Unlike FromMetadata, this reader refuses null, and it takes numbers and booleans as text but
    // not arrays.
    EXPECT_FALSE(NftItemData::FromJson("null", error));
    EXPECT_FALSE(NftItemData::FromJson(R"({"dob":[1]})", error));
}

class WalletEventsTest : public ::testing::Test, public engine::EngineHarness {
protected:
    WalletEventsTest() { engine.GetWorld().CreateObject("Omnara").AddComponent<MainThreadDispatcher>(); }
    // The controller's state is static, so it is reset here or the next test would start
    // connected. This body runs before the harness base is destroyed, so the engine still exists
    // during the calls.
    ~WalletEventsTest() override {
        OmnaraController::SetConnectedWalletAddress("");
        OmnaraController::SetConnectedChainId(0);
        OmnaraController::Disconnected();
    }
};

TEST_F(WalletEventsTest, ConnectionChangesAreAnnouncedOnePassLaterWithTheValuesAtDelivery) {
    EXPECT_FALSE(OmnaraController::IsConnectedToPolygon());
    std::vector<std::string> heard;
    const auto polygon = OmnaraController::WalletConnectedToPolygon.Add(
        [&](const std::string& address) { heard.push_back("polygon " + address); });
    const auto other =
        OmnaraController::WalletConnectedToNotPolygon.Add([&](const std::string& address, int chain) {
            heard.push_back(address + " on " + std::to_string(chain));
        });
    const auto gone = OmnaraController::WalletDisconnected.Add(
        [&](const std::string& address) { heard.push_back("gone " + address); });

    OmnaraController::SetConnectedWalletAddress("0xaaa");
    OmnaraController::SetConnectedChainId(1);
    OmnaraController::Connected(false);
    EXPECT_TRUE(OmnaraController::IsConnected());
    // The address changes after Connected but before delivery. Hearing "0xbbb on 1" shows that the
    // values are read when the event is raised, not when it is queued; the first step delivers
    // nothing and the second delivers it.
    OmnaraController::SetConnectedWalletAddress("0xbbb");
    engine.Step();
    EXPECT_TRUE(heard.empty());
    engine.Step();
    ASSERT_EQ(heard, (std::vector<std::string>{"0xbbb on 1"}));

    auto nft = std::make_shared<NftData>();
    nft->NftId = "7";
    OmnaraController::WalletData().SetSelectedNftData(nft);
    // The connected flag and the selected NFT are reset at once, while the event waits for the
    // frames below. The address survives the disconnection, so listeners can still be told which
    // wallet has gone.
    OmnaraController::Disconnected();
    EXPECT_FALSE(OmnaraController::IsConnected());
    EXPECT_TRUE(OmnaraController::WalletData().SelectedNftData()->NftId.empty());
    engine.StepFrames(2);
    EXPECT_EQ(heard.back(), "gone 0xbbb");
    EXPECT_EQ(heard.size(), 2u);

    // The listeners capture locals of this test by reference, so leaving them on the static events
    // would let a later raise write to dead objects.
    OmnaraController::WalletConnectedToPolygon.Remove(polygon);
    OmnaraController::WalletConnectedToNotPolygon.Remove(other);
    OmnaraController::WalletDisconnected.Remove(gone);
}

TEST_F(WalletEventsTest, PanelButtonsRaiseTheirEventsToEveryListenerInOrderUntilDestroyed) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& collapse = world.CreateObject("Collapse");
    engine::Button& button = collapse.AddComponent<engine::Button>();
    collapse.AddComponent<CollapseBehaviour>();
    engine::GameObject& connect = world.CreateObject("Connect");
    engine::Button& connectButton = connect.AddComponent<engine::Button>();
    connect.AddComponent<ConnectWalletBehaviour>();
    engine.Step();

    connectButton.Press();  // no listener: nothing happens
    std::vector<int> calls;
    const auto first = CollapseBehaviour::CollapseClicked.Add([&] { calls.push_back(1); });
    const auto second = CollapseBehaviour::CollapseClicked.Add([&] { calls.push_back(2); });
    button.Press();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(UncollapseBehaviour::UncollapseClicked.Count(), 0);

    // Destroys only the behaviour; the button stays and can still be pressed. Both listeners are
    // also still registered, so a count that stays at 2 shows that the destroyed behaviour no
    // longer passes the click on.
    world.Destroy(*collapse.GetComponent<CollapseBehaviour>());
    engine.Step();
    button.Press();
    EXPECT_EQ(calls.size(), 2u);
    CollapseBehaviour::CollapseClicked.Remove(first);
    CollapseBehaviour::CollapseClicked.Remove(second);
}

}  // namespace
}  // namespace omnara
