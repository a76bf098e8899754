/*
 * Checks the UI settings' id lists, the lookups and replacements of the global configuration, the
 * installer's context check, and the panel builder from JSON assets to switching by game state.
 * The first three work on objects made in the test; the builder tests start a whole game host
 * through the fixture, with assets and templates set up in the constructor beforehand. Panels are
 * then judged by their anchors, opacity, scale and log lines.
 */
#include "framework/economy_ui/ui/UIPanelBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/testing/EngineHarness.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "framework/content/ContentItemUtility.h"
#include "framework/core/ContextSelector.h"
#include "framework/core/UISettings.h"
#include "framework/economy_ui/ui/UINavigationTarget.h"
#include "framework/economy_ui/ui/UIPanelInfo.h"
#include "framework/economy_ui/ui/UIScreensFixture.h"

namespace norvo {
namespace {

using PanelType = UIPanelDetail::UIPanelTypeEnum;

ContentItemRef Item(int id) {
    return std::make_shared<NorvoContentItem>(ContentItemUtility::CreateUIPopupItem(id));
}

// Keeps order and repeats, so the comparisons below also check where an item ended up.
std::vector<int> Ids(const ContentItemList& items) {
    std::vector<int> ids;
    for (const ContentItemRef& item : items) {
        ids.push_back(item->ItemID());
    }
    return ids;
}

TEST(UISettingsTest, IdListsMoveRepeatsToTheEndAndTheGettersCopyWhileTheSettersKeepTheList) {
    UISettings settings;
    settings.SetUIPopupItemIds(std::make_shared<std::vector<int>>(std::vector<int>{3, 5, 7}));
    // The id 5 is already listed, so it moves from the middle to the end instead of appearing
    // twice.
    settings.AddUIPopupItem(5);
    EXPECT_EQ(settings.GetUIPopupItemIds(), (std::vector<int>{3, 7, 5}));
    // Deleting an id that is not listed changes nothing.
    settings.DeleteUIPopupItem(9);
    EXPECT_EQ(settings.GetUIPopupItemIds(), (std::vector<int>{3, 7, 5}));

    // The setter shares the caller's list while the getter returns a copy: pushing 2 to the copy
    // is not seen by the settings, but pushing 4 to the kept list is.
    auto kept = std::make_shared<std::vector<int>>(std::vector<int>{1});
    settings.SetUIPanelItemIds(kept);
    std::vector<int> copy = settings.GetUIPanelItemIds();
    copy.push_back(2);
    EXPECT_EQ(settings.GetUIPanelItemIds(), (std::vector<int>{1}));
    kept->push_back(4);
    EXPECT_EQ(settings.GetUIPanelItemIds(), (std::vector<int>{1, 4}));
    // Setting items replaces the ids by those of the items, in the order given.
    settings.SetUIPanelItems({Item(8), Item(6)});
    EXPECT_EQ(settings.GetUIPanelItemIds(), (std::vector<int>{8, 6}));
}

TEST(GlobalUIConfigurationsTest, LookupsAreBuiltOnceAndAReplacementTakesThePlaceOfTheLastOriginal) {
    GlobalUIConfigurations config;
    // An empty configuration answers with defaults: not horizontal, and no device spec.
    EXPECT_FALSE(config.IsPanelHorizontal(PanelType::Left));
    EXPECT_EQ(config.GetSpecForDevice(MobileDeviceType::galaxy_s9_plus), nullptr);
    config.prefabLinks.push_back({PanelType::Top, "Panels/Top"});
    EXPECT_EQ(config.GetPrefabForPanel(PanelType::Top), "Panels/Top");
    // The query for Top has already built the prefab lookup, so a link added after it is not found
    // and Bottom yields an empty name.
    config.prefabLinks.push_back({PanelType::Bottom, "Panels/Bottom"});
    EXPECT_EQ(config.GetPrefabForPanel(PanelType::Bottom), "");

    config.UIContentItems() = {Item(1), Item(2), Item(3)};
    // The replacement takes over the original's position. The original is a fresh object with the
    // same id, so the match does not depend on the pointer.
    EXPECT_TRUE(config.AddContentItem(Item(4), Item(2)));
    EXPECT_EQ(Ids(config.UIContentItems()), (std::vector<int>{1, 4, 3}));
    // With the original present twice, both copies go and the new item takes the place of the
    // last: 1, 2, 5, 2, 3 becomes 1, 5, 4, 3.
    config.UIContentItems() = {Item(1), Item(2), Item(5), Item(2), Item(3)};
    EXPECT_TRUE(config.AddContentItem(Item(4), Item(2)));
    EXPECT_EQ(Ids(config.UIContentItems()), (std::vector<int>{1, 5, 4, 3}));
    // When the original is missing, the call returns false and the new item is not appended.
    EXPECT_FALSE(config.AddContentItem(Item(6), Item(9)));
    EXPECT_EQ(Ids(config.UIContentItems()), (std::vector<int>{1, 5, 4, 3}));
    // Results follow the order of the requested ids, and the unknown 9 is left out.
    EXPECT_EQ(Ids(config.GetContentItemsById({3, 9, 1})), (std::vector<int>{3, 1}));
    config.DeleteContentItem(*Item(5));
    EXPECT_EQ(Ids(config.UIContentItems()), (std::vector<int>{1, 4, 3}));
}

TEST(UISettingsInstallerTest, BindsOnlyForItsContextKeys) {
    engine::EngineHarness harness;
    engine::Engine& engine = harness.engine;
    // Replaces the world's objects with a single context selector for the given context. The batch
    // lives until the lambda returns, so it spans both the teardown and the setting of the
    // options.
    const auto wake = [&](const std::string& context) {
        const engine::World::CreationBatch batch(engine.GetWorld());
        engine.GetWorld().DestroyAll();
        engine.GetWorld()
            .CreateObject("ContextSelector")
            .AddComponent<ContextSelector>()
            .SetOptions({{{"ui-module", context}}, {}, {}});
    };
    // The installer's one key does not match this context, so nothing is bound; the second half
    // repeats it with the matching context and a fresh container.
    wake("IOSDefault");
    engine::DiContainer ios;
    UISettingsInstaller(std::make_shared<UISettings>(), {"AndroidDefault"}).InstallBindings(ios);
    EXPECT_FALSE(ios.HasBinding<IUISettings>());
    wake("AndroidDefault");
    engine::DiContainer android;
    UISettingsInstaller(std::make_shared<UISettings>(), {"AndroidDefault"}).InstallBindings(android);
    EXPECT_TRUE(android.HasBinding<IUISettings>());
}

// The states are pasted in as JSON array text, such as "[1, 2]", and the name goes in unescaped,
// so it must not contain quotes. The position is the number of the panel type.
std::string PanelItem(int id, const std::string& name, int position, const std::string& states) {
    return R"({"itemName": ")" + name + R"(", "itemID": )" + std::to_string(id) +
           R"(, "itemTags": ["nvt_ui_panel"], "itemDetails": [{"class": "UIPanelDetail", "contentPrefabs": [60, 61],)"
           R"( "panelPosition": )" +
           std::to_string(position) + R"(, "startPercentage": 0.1, "endPercentage": 0.9, "visibleStates": )" +
           states + R"(, "spacing": 4}]})";
}

std::string PopupItem(int id, const std::string& name) {
    return R"({"itemName": ")" + name + R"(", "itemID": )" + std::to_string(id) +
           R"(, "itemTags": ["nvt_ui_popup"], "itemDetails": [{"class": "UIPopupDetail", "title": "T"}]})";
}

// Three panel items in the game-mod content (a bottom, a fade and a zoom panel), each holding
// the content template item 60 and the template-less item 61; the UI settings list them with a
// horizontal bottom position, and three pop-up ids of which one repeats a name and one names
// nothing.
class UIPanelBuilderTest : public testing::UIScreensFixture {
protected:
    // Assets and templates must be in place before a test calls Start, which brings up the modules
    // that read them.
    UIPanelBuilderTest() {
        WriteAsset(
            "GameModSettings",
            R"({"_moduleInitializationStep": "GameModModule", "contentItems": [)" +
                PanelItem(70, "BottomBar", 1, "[1]") + "," + PanelItem(71, "Overlay", 4, "[2]") + "," +
                PanelItem(72, "Zoomer", 5, "[1, 2]") + "," +
                R"({"itemName": "Button", "itemID": 60, "itemTags": ["nvt_ui_prefab"],)"
                R"( "itemDetails": [{"class": "PrefabDetail", "prefab": "Panels/Button"}]},)"
                R"({"itemName": "Broken", "itemID": 61, "itemTags": ["nvt_ui_prefab"], "itemDetails": []}]})");
        // Just position 1 is linked as horizontal, so the fade and zoom panels apply their
        // percentages to the y anchors. All three positions share one template.
        WriteAsset(
            "UISettings",
            R"({"contextKeys": ["AndroidDefault"], "_moduleInitializationStep": "UIModule",)"
            R"( "uiPanelItemsIds": [70, 71, 72], "uiPopupItemIds": [80, 81, 99],)"
            R"( "globalConfig": {"prefabLinks": [{"panelType": 1, "panelPrefab": "Panels/Edge"},)"
            R"( {"panelType": 4, "panelPrefab": "Panels/Edge"}, {"panelType": 5, "panelPrefab": "Panels/Edge"}],)"
            R"( "layoutingLinks": [{"panelType": 1, "isHorizontal": true}], "contentItems": [)" +
                PopupItem(80, "Rate") + "," + PopupItem(81, "Rate") + "]}}");
        // The rect and canvas group are added ahead of the navigation target, whose Awake looks
        // them up. There is no UIPanelInfo here, so the builder has to add it.
        engine.GetWorld().Templates().Register("Panels/Edge", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<engine::HorizontalLayoutGroup>();
            root.AddComponent<UINavigationTarget>();
        });
        engine.GetWorld().Templates().Register(
            "Panels/Button", [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    }
};

TEST_F(UIPanelBuilderTest, PanelsAreBuiltFromTheItemsHiddenAtFirstAndSwitchedByGameState) {
    NorvoGameManager& host = Start();
    // The module completes once its step has run, on the fixture's settings.
    EXPECT_TRUE(UI().IsInitCompleted());
    // Pop-ups are found by name, so of the two called "Rate" the first, id 80, keeps the name.
    EXPECT_TRUE(log.Contains("[UI] The UI pop-up name 'Rate' is repeated; id 81 is skipped"));
    EXPECT_TRUE(log.Contains("[UI] The UI pop-up id 99 names no UI content item; it is skipped"));
    EXPECT_EQ(UI().PopupItem("Rate")->ItemID(), 80);

    engine::GameObject& canvas = Part(*engine.GetWorld().Find("NorvoGameManager"), "MainCanvas");
    IUISettings* settings = UI().GetSettings().get();
    ASSERT_NE(settings, nullptr);
    const std::vector<UINavigationTarget*> panels =
        UIPanelBuilder::BuildUIPanels(*settings, *host.GameModManager(), canvas.GetTransform(), std::nullopt);
    ASSERT_EQ(panels.size(), 3u);
    UINavigationTarget& bottom = *panels[0];
    EXPECT_EQ(bottom.GetGameObject().Name(), "BottomBar");
    EXPECT_EQ(bottom.GetGameObject().GetComponent<UIPanelInfo>()->contentItem->ItemID(), 70);
    // Of the two content items, 60 yields the one child and 61 has no prefab detail, so it is
    // logged without losing the panel.
    EXPECT_EQ(bottom.GetTransform().Children().size(), 1u);
    EXPECT_TRUE(log.Contains("[UI] The panel content 'Broken' has no template to build"));
    EXPECT_EQ(bottom.GetGameObject().GetComponent<engine::HorizontalLayoutGroup>()->Spacing(), 4.0f);
    // The x range comes from the item's percentages, since the bottom position is horizontal; the
    // y range is the visible strip, 0 to 0.2, moved down by 0.2.
    EXPECT_EQ(bottom.rectT->AnchorMin(), (engine::Vector2{0.1f, -0.2f}));
    EXPECT_EQ(bottom.rectT->AnchorMax(), (engine::Vector2{0.9f, 0.0f}));
    EXPECT_EQ(panels[1]->canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(panels[1]->canvasGroup->BlocksRaycasts());
    EXPECT_EQ(panels[2]->GetTransform().LocalScale().x, 0.0f);

    // The test never passes the panels on: their Awake registered them with the UI manager. The
    // main menu is state 1, listed by the bottom and zoom panels but not by the fade panel.
    host.GameStateManager()->SetCurrentState(GameState::MainMenu);
    EXPECT_EQ(bottom.rectT->AnchorMin(), (engine::Vector2{0.1f, 0.0f}));
    EXPECT_EQ(bottom.rectT->AnchorMax(), (engine::Vector2{0.9f, 0.2f}));
    EXPECT_EQ(panels[1]->canvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(panels[2]->GetTransform().LocalScale().x, 1.0f);
    // Core game is state 2, so the bottom panel hides, the fade panel appears with its input back
    // on, and the zoom panel, which lists both states, stays at full scale.
    host.GameStateManager()->SetCurrentState(GameState::CoreGame);
    EXPECT_EQ(bottom.rectT->AnchorMax(), (engine::Vector2{0.9f, 0.0f}));
    EXPECT_EQ(panels[1]->canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(panels[1]->canvasGroup->Interactable());
    EXPECT_EQ(panels[2]->GetTransform().LocalScale().x, 1.0f);

    // An item without a panel detail builds nothing and says so.
    const ContentItemList filtered{host.GameModManager()->GetContentItemById(60),
                                   host.GameModManager()->GetContentItemById(70)};
    // The filter replaces the settings' three panels. Item 60 is a content prefab and is skipped,
    // so one target comes back, for item 70.
    EXPECT_EQ(
        UIPanelBuilder::BuildUIPanels(*settings, *host.GameModManager(), canvas.GetTransform(), filtered)
            .size(),
        1u);
    EXPECT_TRUE(log.Contains("[UI] The panel item 'Button' has no panel detail; no panel is built"));
}

}  // namespace
}  // namespace norvo
