/*
 * Runs the shared popups and small widgets in a live engine world and checks their visible and
 * stored results: field text, button states, colours, preferences, requests and opened links. The
 * fixture starts the profile's controllers, assembles a popup canvas by hand and registers the
 * templates. A popup test then opens a popup, fetches it with Shown, calls its handlers directly
 * and lets Close run the frames that closing takes. Links, backend settings and the mail composer
 * are set through static calls, so a test sets the values it depends on before opening the popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/mail/LocalMailComposer.h"
#include "engine/files/Files.h"
#include "engine/runtime/Application.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/QuendleUtil.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/meta/profile/SettingsController.h"
#include "game/meta/shared_popups/AspectRatioUIArranger.h"
#include "game/meta/shared_popups/ClockUI.h"
#include "game/meta/shared_popups/GDPRPopup.h"
#include "game/meta/shared_popups/LinkOpeners.h"
#include "game/meta/shared_popups/NicknamePopup.h"
#include "game/meta/shared_popups/NoConnectionPopup.h"
#include "game/meta/shared_popups/PopupLinks.h"
#include "game/meta/shared_popups/RateUsPopup.h"
#include "game/meta/shared_popups/SettingsPopup.h"
#include "game/meta/shared_popups/SharedPopupsContent.h"
#include "game/meta/shared_popups/SuggestionPopup.h"
#include "game/meta/shared_popups/TextPatterns.h"
#include "game/meta/shared_popups/UIButtonIconPosition.h"
#include "game/meta/shared_popups/UILevelProgressSegmented.h"
#include "game/meta/shared_popups/UIRewardEntryBurstEffect.h"
#include "game/meta/shared_popups/UITapToPlayAnimation.h"

namespace quendle {
namespace {

// The profile's controllers and a popup controller with the shared popups' templates.
class SharedPopupsTest : public testing::MetaFixture {
protected:
    void SetUp() override {
        StartUp();
        // The designer starts switched off, so a test that wants its button has to call Links
        // again before showing the settings.
        Links(false);
        engine::GameObject& canvas = engine.GetWorld().CreateObject("PopupCanvas", &locator->GetGameObject());
        popups = &canvas.AddComponent<PopupController>();
        popups->PopupCanvas = canvas.AddComponent<engine::Canvas>();
        popups->SafeArea =
            engine.GetWorld().CreateObject("SafeArea", &canvas).AddComponent<engine::RectTransform>();
        engine::GameObject& dark = engine.GetWorld().CreateObject("DarkImage", &canvas);
        popups->DarkImage = dark.AddComponent<engine::Image>();
        dark.SetActive(false);
        // Published on the locator so that code which looks the controller up there finds this
        // one.
        locator->PopupController = *popups;
        settings = &locator->GetGameObject().AddComponent<SettingsController>();
        locator->SettingsController = *settings;
        // Has to run before a test shows a popup, because it fills in the template names on the
        // controller.
        SharedPopupsContent::Register(*popups);
        // Gives the components added above a frame before the test body begins.
        engine.Step();
    }

    // Starts from a fresh PopupLinks, so each call also puts every other link back to its default.
    static void Links(bool designer) {
        PopupLinks links;
        links.supportMailbox = "support@quendle.test";
        links.levelDesignerEnabled = designer;
        engine::Settings::SetCurrent(links);
    }

    template <class P>
    P& Shown() {
        // Opening takes a few frames, so the active popup is read only after three. The cast
        // yields null when a different popup is active, and that is recorded as a failure.
        engine.StepFrames(3);
        auto* popup = dynamic_cast<P*>(popups->GetCurrentActivePopup());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // Closes nothing by itself: it only lets 40 frames pass so that a close already started by a
    // handler can finish.
    void Close() { engine.StepFrames(40); }

    PopupController* popups = nullptr;
    SettingsController* settings = nullptr;
};

TEST_F(SharedPopupsTest, TheNicknameFieldDropsWhatFailsAsItIsTypedAndDoneWarnsInOrder) {
    popups->ShowNicknamePopup();
    auto& popup = Shown<NicknamePopup>();
    engine::InputField& field = *popup._nicknameInputField;
    EXPECT_EQ(field.GetText(), "");  // the default nickname is not offered
    // Reads a hidden warning as an empty string, so comparing with "" checks that no warning is
    // visible, whatever text the label still holds.
    const auto warning = [&] {
        return popup._warningText->GetGameObject().ActiveSelf() ? popup._warningText->GetText()
                                                                : std::string();
    };
    // A lone space is dropped by the field, so Done sees an empty nickname and gives the first of
    // the three warnings.
    field.SetText(" ");
    EXPECT_EQ(field.GetText(), "");
    popup.OnDoneClicked();
    EXPECT_EQ(warning(), NicknamePopup::EmptyWarning);
    // Two valid characters may stand in the field although they are too few for Done. Adding "!"
    // is undone, which leaves "ab" and leads to the length warning.
    field.SetText("ab");
    field.SetText("ab!");
    EXPECT_EQ(field.GetText(), "ab");
    popup.OnDoneClicked();
    EXPECT_EQ(warning(), NicknamePopup::ShortWarning);
    // Setting the text without notifying bypasses the filter that runs on typing. It is the way to
    // get "abc$" as far as Done and show that Done checks the characters itself.
    field.SetTextWithoutNotify("abc$");
    popup.OnDoneClicked();
    EXPECT_EQ(warning(), NicknamePopup::InvalidWarning);
    // A paste keeps its longest valid beginning.
    field.SetText("Quen42 dle!");
    // The space is the first character refused, so the six before it remain, and the valid letters
    // after it are not picked up again.
    EXPECT_EQ(field.GetText(), "Quen42");
    // Typing alone changes nothing in the profile; the nickname is taken over only by Done.
    EXPECT_FALSE(user->IsNicknameChanged());
    popup.OnDoneClicked();
    EXPECT_EQ(warning(), "");
    EXPECT_EQ(user->GetNickname(), "Quen42");
    // No close handler is called here, because a successful Done closes the popup itself.
    Close();
    EXPECT_FALSE(popups->IsPopupActive());

    // The settings popup offers the nickname only while it is the default; the choice survives
    // the next start.
    popups->ShowSettingsPopup();
    EXPECT_FALSE(Shown<SettingsPopup>().NicknameButton->Interactable());
    EXPECT_EQ(Shown<SettingsPopup>().NicknameText->GetText(), "Quen42");
    // Simulates a restart: the controllers go, the preferences are opened again and new
    // controllers load from them. The popups and settings pointers from SetUp are not renewed by
    // this, so only user is read afterwards.
    DestroyControllers();
    OpenPreferences();
    StartUp();
    EXPECT_EQ(user->GetNickname(), "Quen42");
    EXPECT_TRUE(user->IsNicknameChanged());
}

TEST_F(SharedPopupsTest,
       TheSettingsPopupOffersTheNicknameWhileItIsTheDefaultAndTheDesignerOnlyWithSettingAndKey) {
    // Setting and key are what a round puts in place; shown is whether the designer button must
    // then be visible.
    struct Case {
        bool setting;
        bool key;
        bool shown;
    };
    // Either condition alone must leave the button hidden; only both together show it.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        Links(c.setting);
        // Works on a copy of the current settings, so that only the key differs and the rest of
        // the backend configuration stays in force.
        GameBackendSettings backend = GameBackendSettings::Current();
        backend.adminKey = c.key ? std::string(128, 'K') : std::string();
        GameBackendSettings::SetCurrent(backend);
        popups->ShowSettingsPopup();
        auto& popup = Shown<SettingsPopup>();
        // Holds in every round because this test never sets a nickname, so the default one is
        // still in use.
        EXPECT_TRUE(popup.NicknameButton->Interactable());
        EXPECT_EQ(popup.LevelEditorButton->GetGameObject().ActiveSelf(), c.shown) << c.setting << c.key;
        // The popup is closed and given its frames before the next round, so that Shown finds the
        // new popup and not the previous one.
        popup.OnCloseButtonClicked();
        Close();
    }
}

TEST_F(SharedPopupsTest, MuteIsStoredInTheSettingsAndTheSupportButtonAddressesTheMailbox) {
    device::LocalMailComposer composer;
    // Support mail goes to whichever composer is current, so a recording one is put in place
    // before the button is pressed.
    device::MailComposer::SetCurrent(&composer);
    popups->ShowSettingsPopup();
    auto& popup = Shown<SettingsPopup>();
    // The version becomes visible only through the sound button, which is why it is checked before
    // and after the first press.
    EXPECT_FALSE(popup.VersionText->GetGameObject().ActiveSelf());
    popup.OnAudioClicked();
    EXPECT_TRUE(settings->IsAudioMuted());
    EXPECT_TRUE(popup.VersionText->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.VersionText->GetText(), "v" + UserController::ApplicationVersion());
    // Despite their names, MuteSprite and UnMuteSprite are colours, and the button's image is
    // tinted with one or the other.
    EXPECT_EQ(popup.MuteImage->GetColor(), popup.MuteSprite);
    // Looks into the stored text as well, since the flag in memory would not show that the setting
    // was saved.
    EXPECT_NE(store->GetString(SettingsController::SettingsKey).find("\"IsAudioMuted\":true"),
              std::string::npos);
    popup.OnAudioClicked();
    EXPECT_FALSE(settings->IsAudioMuted());
    EXPECT_EQ(popup.MuteImage->GetColor(), popup.UnMuteSprite);

    popup.OnSupportClicked();
    ASSERT_EQ(composer.Record().Calls().size(), 1U);
    EXPECT_EQ(composer.Record().Calls()[0]["recipient"], "support@quendle.test");
    // Takes back the pointer to the composer, which is a local variable of this test.
    device::MailComposer::SetCurrent(nullptr);

    // With no store the restore closes the popup as a failed one would.
    popup.OnRestoreButtonClicked();
    // The button is disabled within the click itself, so a second press cannot start another
    // restore while the popup is closing.
    EXPECT_FALSE(popup.RestorePurchaseButton->Interactable());
    Close();
    EXPECT_FALSE(popups->IsPopupActive());
}

TEST_F(SharedPopupsTest, AResetDeletesPreferencesAndMirrorSoTheNextStartBuildsANewProfile) {
    user->SetNickname("Keeper");
    user->SetUserLevel(9);
    // Forces pending saves out, so that the mirror file is there and its later absence really is
    // the work of the reset.
    user->FlushSaves();
    ASSERT_TRUE(engine::Files::Exists(user->GetCurrentUserPath()));
    popups->ShowSettingsPopup();
    Shown<SettingsPopup>().OnResetButtonClicked();
    // Quitting is only requested, so the test carries on and can play the next start itself.
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(engine::Files::Exists(user->GetCurrentUserPath()));
    DestroyControllers();
    OpenPreferences();
    StartUp();
    // Nickname and level are back at their starting values, not "Keeper" and 9, so neither the
    // preferences nor the mirror brought the old profile back.
    EXPECT_FALSE(user->IsNicknameChanged());
    EXPECT_EQ(user->GetUserLevel(), 1);
    // The message is logged once by the start in SetUp and once by the start after the reset.
    EXPECT_EQ(log.Count("There is no user in local data."), 2);
}

TEST_F(SharedPopupsTest, TheEmailPatternAcceptsMailboxesAndRefusesTheRest) {
    // Covers a two-letter ending, dots and hyphens, an underscore with a four-letter ending, an IP
    // address with and without brackets, and one-letter domain parts.
    for (const char* valid : {"a@b.co", "first.last-x@mail.example.com", "x_y@sub-1.domain.info",
                              "a@[10.0.0.1]", "a@10.0.0.1", "q@w.e.rt"}) {
        EXPECT_TRUE(SuggestionPopup::IsValidEmail(valid)) << valid;
    }
    // In order: empty, no dot in the domain, a one-letter ending, nothing before the @, a space
    // inside, a seven-letter ending, an empty domain part, no @, a trailing space and a double
    // dot.
    for (const char* invalid :
         {"", "a@b", "a@b.c", "@b.co", "a b@c.de", "a@b.toolong", "a@.co", "ab.co", "a@b.co ", "a@b..co"}) {
        EXPECT_FALSE(SuggestionPopup::IsValidEmail(invalid)) << invalid;
    }
}

TEST_F(SharedPopupsTest, ASupportTicketGoesToTheBackendWithTheSuggestionAndThePlayer) {
    // The reply is scripted before the popup opens, so it is ready when the ticket arrives.
    server.Script("/base/supportTicket", {200, "application/json", {}, R"({"serverReturnCode":0})"});
    popups->ShowSuggestionPopup(std::make_shared<PopupArgs>());
    auto& popup = Shown<SuggestionPopup>();
    EXPECT_FALSE(popup.SendButton->Interactable());
    popup.SuggestionInputField->SetText("More levels");
    // With the suggestion filled in, the address alone decides: "player@example" has no ending and
    // keeps the button off, and adding ".de" turns it on.
    popup.EmailInputField->SetText("player@example");
    EXPECT_FALSE(popup.SendButton->Interactable());
    popup.EmailInputField->SetText("player@example.de");
    EXPECT_TRUE(popup.SendButton->Interactable());
    popup.OnSendButtonClicked();
    // The ticket is sent in the background, so the test waits for it to arrive. The assertion
    // stops the test here if none came, because back() needs at least one request.
    ASSERT_TRUE(server.WaitForRequests(1));
    const peers::RecordedRequest sent = server.Requests().back();
    EXPECT_EQ(sent.path, "/base/supportTicket");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    const auto body = engine::Json::Parse(sent.body);
    ASSERT_TRUE(body);
    EXPECT_EQ(engine::Json::Get<std::string>(*body, "email", ""), "player@example.de");
    // The player's id and nickname are appended to the typed text on a line of their own, so the
    // ticket can be matched to a profile.
    EXPECT_EQ(engine::Json::Get<std::string>(*body, "content", ""),
              "More levels\n UserId: " + user->GetUserId() + ", Nickname: " + user->GetNickname());
    EXPECT_EQ(engine::Json::Get<std::string>(*body, "gameID", ""), "quendle-test");
}

TEST_F(SharedPopupsTest, AnOverLongAddressIsRefusedAndTheFieldStopsAtTheLongestOne) {
    // "@b.com" has six characters, so the padding brings the address to exactly MaxEmailLength;
    // the next check adds one character and must fail.
    const std::string longest = std::string(TextPatterns::MaxEmailLength - 6, 'a') + "@b.com";
    EXPECT_TRUE(SuggestionPopup::IsValidEmail(longest));
    EXPECT_FALSE(SuggestionPopup::IsValidEmail("a" + longest));
    // Long enough to run the pattern's matcher out of stack.
    const std::string huge = std::string(100'000, 'a') + "@b.com";
    // The length has to be tested before the pattern is matched, or this input would reach the
    // matcher.
    EXPECT_FALSE(SuggestionPopup::IsValidEmail(huge));

    popups->ShowSuggestionPopup(std::make_shared<PopupArgs>());
    auto& popup = Shown<SuggestionPopup>();
    popup.SuggestionInputField->SetText("More levels");
    popup.EmailInputField->SetText(huge);
    // The field keeps only the first MaxEmailLength characters, which are all "a". The @ is cut
    // off, so what remains is no address and the button stays disabled.
    EXPECT_EQ(popup.EmailInputField->GetText(), std::string(TextPatterns::MaxEmailLength, 'a'));
    EXPECT_FALSE(popup.SendButton->Interactable());
    popup.EmailInputField->SetText(longest);
    EXPECT_TRUE(popup.SendButton->Interactable());
}

TEST_F(SharedPopupsTest, TheNoConnectionHeaderFollowsReachability) {
    for (const bool reachable : {true, false}) {
        // The flag is set before the popup opens, so the header is chosen for this round's state.
        online = reachable;
        popups->ShowNoConnectionPopup(std::make_shared<PopupArgs>());
        auto& popup = Shown<NoConnectionPopup>();
        EXPECT_EQ(popup.HeaderText->GetText(),
                  reachable ? NoConnectionPopup::ServerErrorHeader : NoConnectionPopup::OfflineHeader);
        popup.OnCloseButtonClicked();
        Close();
    }
}

TEST_F(SharedPopupsTest, TheDataCollectionToggleWritesTheFrameworkRecord) {
    auto account = std::make_shared<norvo::GameData<norvo::PublicAccountData>>("PublicAccountData");
    engine::GameObject& object = engine.GetWorld().CreateObject("Gdpr");
    auto& ui = object.AddComponent<GDPRPopupUI>();
    // The account record and the toggle are both assigned before the first step, so they are in
    // place when the component starts.
    ui.Account = account;
    ui.dataCollectionToggle =
        engine.GetWorld().CreateObject("Toggle", &object).AddComponent<engine::Toggle>();
    engine.Step();
    // The toggle was never set by the test, so it takes its state from the record, where
    // collection is on by default.
    EXPECT_TRUE(ui.dataCollectionToggle->IsOn());
    ui.dataCollectionToggle->SetIsOn(false);
    EXPECT_FALSE(account->Data()->collectData);
    // The change must also reach the preferences, under the name the record was created with.
    EXPECT_NE(store->GetString("PublicAccountData").find("\"collectData\":false"), std::string::npos);
    EXPECT_FALSE(ui.dataCollectionToggle->IsOn());
}

TEST_F(SharedPopupsTest, TheSegmentedBarFillsPastItsPaddingAndWholeAtTheLastSegment) {
    // The bar creates its separators from a template name. A bare RectTransform is enough, since
    // only the positions are checked.
    engine.GetWorld().Templates().Register(
        "Separator", [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    engine::GameObject& object = engine.GetWorld().CreateObject("Bar");
    auto& bar = object.AddComponent<UILevelProgressSegmented>();
    bar.seperatorPrefab = "Separator";
    auto& container =
        engine.GetWorld().CreateObject("Separators", &object).AddComponent<engine::RectTransform>();
    // A width of 400 divided into four segments puts the three separators at 100, 200 and 300.
    container.SetSizeDelta({400.0f, 20.0f});
    bar.seperatorContainer = container;
    bar.progressImage = engine.GetWorld().CreateObject("Progress", &object).AddComponent<engine::Image>();
    bar.nextProgressImage = engine.GetWorld().CreateObject("Next", &object).AddComponent<engine::Image>();
    bar.Setup(4);
    ASSERT_EQ(container.GetTransform().ChildCount(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_FLOAT_EQ(container.GetTransform()
                            .GetChild(index)
                            .GetGameObject()
                            .GetComponent<engine::RectTransform>()
                            ->AnchoredPosition()
                            .x,
                        100.0f * static_cast<float>(index + 1));
    }
    // The values rise from a first padding of 0.166 by 0.167 per segment, which is (1 - 2 * 0.166)
    // / 4. Segment 2 gives 0.166 + 0.334 = 0.5, while the last jumps to 1 instead of stopping at
    // 0.834.
    const float fills[] = {0.166f, 0.333f, 0.5f, 0.667f, 1.0f};
    for (int segment = 0; segment <= 4; ++segment) {
        bar.SetProgressFG(segment);
        EXPECT_NEAR(bar.progressImage->FillAmount(), fills[segment], 1e-4f) << segment;
    }
    // With two segments each step is 0.334, so one increment of the background bar after the new
    // Setup gives 0.166 + 0.334 = 0.5.
    bar.Setup(2);
    bar.IncrementSegmentBG();
    EXPECT_NEAR(bar.nextProgressImage->FillAmount(), 0.5f, 1e-4f);
    bar.FillAllSegments();
    EXPECT_FLOAT_EQ(bar.nextProgressImage->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bar.progressImage->FillAmount(), 1.0f);
}

TEST_F(SharedPopupsTest, TheLittleWidgetsMoveTurnRememberAndOpenTheirLinks) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& button = world.CreateObject("Button");
    auto& icon = world.CreateObject("Icon", &button).AddComponent<engine::RectTransform>();
    auto& position = button.AddComponent<UIButtonIconPosition>();
    position.iconTransform = icon;
    position.anchoredPositionNormal = {0.0f, 10.0f};
    position.anchoredPositionPressed = {0.0f, -5.0f};
    engine::PointerEventData pointer;
    position.OnPointerDown(pointer);
    EXPECT_EQ(icon.AnchoredPosition().y, -5.0f);
    position.OnPointerUp(pointer);
    EXPECT_EQ(icon.AnchoredPosition().y, 10.0f);

    // One limit lies just above the current aspect ratio and one just below, so both outcomes are
    // tested whatever the display size.
    for (const float limit : {QuendleUtil::AspectRatio() + 0.1f, QuendleUtil::AspectRatio() - 0.1f}) {
        engine::GameObject& object = world.CreateObject("Arranged");
        // The object is inactive while it is put together, so Awake runs at SetActive(true) and
        // sees the limit and offset already assigned.
        object.SetActive(false);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({1.0f, 1.0f});
        auto& arranger = object.AddComponent<AspectRatioUIArranger>();
        arranger.MinAspectRatio = limit;
        arranger.Offset = {0.0f, 50.0f};
        object.SetActive(true);
        // Below the limit the offset is added to the existing position, 1 + 50 = 51; otherwise the
        // position stays at 1.
        EXPECT_EQ(rect.AnchoredPosition().y, limit > QuendleUtil::AspectRatio() ? 51.0f : 1.0f);
    }

    // The tap-to-play hint keeps its place at start, whatever moves it later.
    engine::GameObject& hint = world.CreateObject("TapToPlay");
    auto& hintRect = hint.AddComponent<engine::RectTransform>();
    hint.GetTransform().SetLocalPosition({3.0f, 4.0f, 0.0f});
    auto& tap = hint.AddComponent<UITapToPlayAnimation>();
    // Start records the position during this step, so the move on the next line comes too late to
    // change it.
    engine.Step();
    hint.GetTransform().SetLocalPosition({9.0f, 9.0f, 0.0f});
    EXPECT_EQ(tap.StartRect(), &hintRect);
    EXPECT_EQ(tap.StartLocalPosition().x, 3.0f);
    EXPECT_EQ(tap.StartLocalPosition().y, 4.0f);

    engine::GameObject& burst = world.CreateObject("Burst");
    burst.AddComponent<UIRewardEntryBurstEffect>();
    engine.StepFrames(10);
    // About 9 degrees per frame are expected, so the tolerance of 10 allows for one frame more or
    // less.
    EXPECT_NEAR(burst.GetTransform().LocalAngle(), 90.0f, 10.0f);

    // Copies the current links and changes only the identifier, which keeps the mailbox set in
    // SetUp.
    PopupLinks links = engine::Settings::Current<PopupLinks>();
    links.appIdentifier = "com.example.game";
    engine::Settings::SetCurrent(links);
    world.CreateObject("Rate").AddComponent<UIRateUsPopup>().OnRateUsAccepted();
    EXPECT_EQ(engine::Display::OpenedUrls().back(), "market://details?id=com.example.game");
    world.CreateObject("Link").AddComponent<URLOpener>().OpenURL("https://example.com/help");

    // The clock waits for what is left of the second, less its lead.
    EXPECT_NEAR(ClockUI::WaitBeforePlay(12.75), 0.55, 1e-9);
    EXPECT_EQ(ClockUI::WaitBeforePlay(12.1), 0.0);
    EXPECT_EQ(engine::Display::OpenedUrls().back(), "https://example.com/help");
}

}  // namespace
}  // namespace quendle
