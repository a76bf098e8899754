/*
 * Takes the framework through its consent gate in whole runs and checks what reaches the publisher
 * peer. The peer's login handler records the consent flags of each request, and the tests compare
 * them with the buttons pressed. Each Run boots and shuts down an engine of its own, while the
 * store, the peer, the login list and the log live as long as the test. Consent given in one run
 * is therefore found by the next, and the counts checked are totals over the runs so far.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Hadrel.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/consent/ConsentManagementUI.h"
#include "framework/consent/NewConsentPopUp.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/core/TrackingData.h"
#include "framework/data/ModuleStartFixture.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

namespace wire = HadrelClient::wire;

// Whole runs of the framework against the publisher peer, one engine a run over one store, with
// the consent pop-up made from its template and its buttons pressed as the player would.
class ConsentFlowTest : public testing::FrameworkFixture {
protected:
    // The two consent flags of one login request, as the peer received them.
    struct Login {
        bool adConsent;
        bool analyticsConsent;
    };

    // The settings embed the peer's own member, which is what leads the framework's logins to the
    // handler below.
    ConsentFlowTest() {
        CopyShippedAssets();
        engine::Preferences::SetCurrent(&store);
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
        publisher.Endpoint().On<wire::Hadrel_login_args, wire::Hadrel_login_result>(
            "login", [this](const wire::Hadrel_login_args& args) {
                {
                    // Logins() reads the same list from the test's side, so both take the mutex;
                    // the inner block releases it before the reply is built.
                    std::lock_guard lock(mutex);
                    logins.push_back({args.req.properties.adConsent, args.req.properties.analyticsConsent});
                }
                wire::Hadrel_login_result result;
                result.success.__set_sessionID("session");
                result.success.__set_norvoUserID("player");
                result.success.__set_batchSize(10);
                // Filling result.success through its setters does not mark the field itself as
                // present, and Thrift leaves an unmarked result field out of the reply.
                result.__isset.success = true;
                return result;
            });
    }
    // The body runs before the members are destroyed, so the current store is cleared while it
    // still exists.
    ~ConsentFlowTest() override { engine::Preferences::SetCurrent(nullptr); }

    // One run: boots the framework scene on an engine of its own, then `play` while it runs.
    template <class Play>
    void Run(Play play) {
        // A failed ASSERT inside `play` only returns from that lambda: Shutdown still follows, and
        // so does the rest of the test.
        engine::Engine run(TenMillisecondFrames());
        run.Scenes().Register("Framework", [](engine::World& world) {
            NorvoSceneOptions options;
            options.extraInstallers = testing::StartInstallersBelowTheList();
            NorvoFrameworkScene::Build(world, options);
        });
        run.Boot("Framework");
        play(run, *NorvoGameManager::Instance());
        run.Shutdown();
    }
    // Makes the pop-up straight in the run's world, with no canvas or parent, and activates it so
    // that Press can answer it.
    NewConsentPopUp& OpenPopUp(engine::Engine& run) {
        NewConsentPopUp& popup = NewConsentPopUp::Create(run.GetWorld());
        popup.GetGameObject().SetActive(true);
        return popup;
    }
    // Looks at the direct children only. A name that matches none presses nothing, which shows up
    // later as a wait that runs out.
    static void Press(NewConsentPopUp& popup, const char* button) {
        for (engine::Transform* child : popup.GetGameObject().GetTransform().Children()) {
            if (child->GetGameObject().Name() == button) {
                child->GetGameObject().GetComponent<engine::Button>()->Press();
            }
        }
    }
    // Hands out a copy taken under the lock, so a test can index it while more logins arrive; two
    // calls may differ in length.
    std::vector<Login> Logins() {
        std::lock_guard lock(mutex);
        return logins;
    }
    bool Until(engine::Engine& run, const std::function<bool()>& done) {
        return testing::StepUntil(run, done);
    }

    // Shared by the runs of one test, this is what carries the stored consent from one engine to
    // the next.
    engine::Preferences store;
    testing::PublisherPeer publisher;
    std::mutex mutex;
    // Guarded by the mutex and never cleared, so Logins()[1] is the second login of the test,
    // whichever run made it.
    std::vector<Login> logins;
};

TEST_F(ConsentFlowTest, NoLogsInWithoutConsentAndAsksAgainYesIsStoredAndTheNextRunSkipsThePopUp) {
    Run([&](engine::Engine& run, NorvoGameManager& host) {
        ASSERT_TRUE(Until(run, [&] {
            return log.Contains("[CONSENT] Waiting for the player's answer to the consent pop-up");
        }));
        // Further frames give a login that did not wait for the answer the time to show itself.
        run.StepFrames(100);
        EXPECT_TRUE(Logins().empty());
        EXPECT_FALSE(host.Started());
        // A refusal does not hold the framework back: it starts and logs in with both flags false.
        Press(OpenPopUp(run), "NoButton");
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        ASSERT_EQ(Logins().size(), 1u);
        EXPECT_FALSE(Logins()[0].adConsent);
        EXPECT_FALSE(Logins()[0].analyticsConsent);
        EXPECT_TRUE(log.Contains("[Consent]Forced Norvo consent with false"));
    });
    EXPECT_EQ(log.Count("[CONSENT] Waiting for the player's answer"), 1);

    Run([&](engine::Engine& run, NorvoGameManager& host) {
        // The first run left a count of 1, so 2 means that this run asks again although the player
        // had answered No.
        ASSERT_TRUE(Until(run, [&] { return log.Count("[CONSENT] Waiting for the player's answer") == 2; }));
        EXPECT_EQ(Logins().size(), 1u);
        Press(OpenPopUp(run), "YesButton");
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        ASSERT_EQ(Logins().size(), 2u);
        EXPECT_TRUE(Logins()[1].adConsent);
        EXPECT_TRUE(Logins()[1].analyticsConsent);
        EXPECT_TRUE(log.Contains("Forced Norvo consent with true"));
    });

    Run([&](engine::Engine& run, NorvoGameManager& host) {
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        EXPECT_TRUE(log.Contains("Skipping Norvo consent with true"));
        // Still the two waits of the earlier runs: the stored Yes spared this one the pop-up.
        EXPECT_EQ(log.Count("[CONSENT] Waiting for the player's answer"), 2);
        ASSERT_EQ(Logins().size(), 3u);
        EXPECT_TRUE(Logins()[2].adConsent);
    });
    EXPECT_EQ(log.Count("[NORVO] Norvo SDK started"), 3);
}

TEST_F(ConsentFlowTest, NoThenYesInOneRunAppliesConsentTwice) {
    Run([&](engine::Engine& run, NorvoGameManager& host) {
        std::vector<std::string> applied;
        // Declared after `applied`, so it disconnects before the vector it writes to is destroyed.
        engine::ScopedConnection listener = host.ConsentManager()->ConsentApplied().Connect(
            [&](ConsentChangeReason reason, ConsentApplicability, bool analytics, bool advertising) {
                // An entry is the reason's number, then analytics, then advertising: reason 0 with
                // both refused gives "0 off off".
                applied.push_back(std::to_string(static_cast<int>(reason)) + (analytics ? " on" : " off") +
                                  (advertising ? " on" : " off"));
            });
        ASSERT_TRUE(Until(run, [&] { return log.Contains("[CONSENT] Waiting for the player's answer"); }));
        NewConsentPopUp& popup = OpenPopUp(run);
        Press(popup, "NoButton");
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        // The same pop-up object is shown again, so the second answer reaches a framework that has
        // already started.
        popup.GetGameObject().SetActive(true);
        Press(popup, "YesButton");
        ASSERT_TRUE(Until(run, [&] { return applied.size() == 2; }));
        EXPECT_EQ(applied, (std::vector<std::string>{"0 off off", "0 on on"}));
        EXPECT_TRUE(host.Platform()->ConsentData()._ATTPermittedForNorvo);
    });
}

TEST_F(ConsentFlowTest, TheFrameworkStartsOnceAfterTheFirstLoginAndNeverWithoutThePublisher) {
    // Consent is stored beforehand, so these runs need no answer to start.
    testing::PublisherPeer::StoreAcceptance(store);
    Run([&](engine::Engine& run, NorvoGameManager& host) {
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        // A failed batch logs in again; the framework does not start again.
        publisher.Endpoint().OnException(
            "trackEvents",
            apache::thrift::TApplicationException(apache::thrift::TApplicationException::UNKNOWN, "down"));
        // Its events carry the tracking record's session.
        TrackingData* tracking = host.DataManager()->GetTracking()->Data();
        ASSERT_NE(tracking, nullptr);
        tracking->ProcessAppContinue();
        host.Platform()->TrackAnalyticsEvent("level_start", {});
        // Copied before any further frame is stepped; the event just tracked is the last entry.
        const auto pending = host.Platform()->Events().PendingAnalyticsEvents();
        ASSERT_FALSE(pending.empty());
        EXPECT_NE(tracking->SessionID(), 0);
        EXPECT_EQ(pending.back().gameSessionID.Value(), tracking->SessionID());
        EXPECT_EQ(pending.back().isOffline.Value(), !NorvoGameManager::InternetReachable());
        ASSERT_TRUE(Until(run, [&] { return Logins().size() >= 2; }));
        // The peer records a login before it replies, so the second wait is needed to know that
        // the client has taken the answer.
        ASSERT_TRUE(
            Until(run, [&] { return log.Count("Login successful, firing initialized event!") >= 2; }));
        // A second start would come after the second login, so a few more frames are stepped
        // before the starts are counted.
        run.StepFrames(20);
    });
    EXPECT_EQ(log.Count("[NORVO] Norvo SDK started"), 1);

    // Replaces the peer's address with a local port where no login is expected to succeed.
    UseSettingsFile(R"({"PlatformClients": {"hadrelDomain": "127.0.0.1:1"}})");
    Run([&](engine::Engine& run, NorvoGameManager& host) {
        ASSERT_TRUE(Until(run, [&] { return log.Contains("Login attempt #2 failed."); }));
        run.StepFrames(300);
        EXPECT_FALSE(host.Started());
    });
    // The total is still the first run's single start.
    EXPECT_EQ(log.Count("[NORVO] Norvo SDK started"), 1);
}

TEST_F(ConsentFlowTest, ThePagesShowTheStoredConsentAndConfirmWithOneOffOnlyAfterReconsidering) {
    testing::PublisherPeer::StoreAcceptance(store);
    Run([&](engine::Engine& run, NorvoGameManager& host) {
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        std::vector<std::string> applied;
        engine::ScopedConnection listener = host.ConsentManager()->ConsentApplied().Connect(
            [&](ConsentChangeReason reason, ConsentApplicability, bool analytics, bool advertising) {
                applied.push_back(std::to_string(static_cast<int>(reason)) + (analytics ? " on" : " off") +
                                  (advertising ? " on" : " off"));
            });
        ConsentManagementUI& ui = ConsentManagementUI::Create(run.GetWorld());
        // The page and the reason are static and must be set before activation: OnEnable opens
        // `page`, and confirming passes PopupOpenReason on.
        ConsentManagementUI::page = ConsentManagementUI::PageType::Details;
        ConsentManagementUI::PopupOpenReason = ConsentChangeReason::UserInitiated;
        ui.GetGameObject().SetActive(true);
        // Pages are indexed in the order Build makes them: 0 is the welcome page, 1 the details
        // page, 2 the reconsider page.
        EXPECT_TRUE(ui.pages[1]->ActiveSelf());
        EXPECT_FALSE(ui.pages[0]->ActiveSelf());
        EXPECT_TRUE(ui.analyticsToggles[0]->IsOn());
        EXPECT_EQ(ui.acceptButtonText->GetText(), "Start Playing");

        // SetIsOn notifies, unlike the silent setter used while loading, so the change reaches the
        // pop-up's own flag and its button text.
        ui.analyticsToggles[0]->SetIsOn(false);
        EXPECT_EQ(ui.acceptButtonText->GetText(), "Continue");
        // With analytics off, accepting only turns to the reconsider page; nothing is applied
        // until the player confirms there.
        ui.OnDetailsPageAcceptButtonClicked();
        EXPECT_TRUE(ui.pages[2]->ActiveSelf());
        EXPECT_TRUE(applied.empty());
        ui.OnIamSureButtonClicked();
        EXPECT_FALSE(ui.GetGameObject().ActiveSelf());
        // UserInitiated has the value 2, and only analytics was switched off, hence "2 off on".
        EXPECT_EQ(applied, (std::vector<std::string>{"2 off on"}));
        const UserConsentData& stored = host.Platform()->ConsentData();
        EXPECT_FALSE(stored._analyticsConsent);
        EXPECT_TRUE(stored._adConsent);
        EXPECT_TRUE(stored._consentApplicabilityCollected);
        run.StepFrames(20);
        EXPECT_EQ(Logins().size(), 1u);  // logged in: the change goes with the next login
    });
}

}  // namespace
}  // namespace norvo
