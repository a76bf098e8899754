/*
 * Runs the player-modelling module inside a started framework and checks what it records,
 * computes, sends and stores. Input goes in as game events through Send and Play, or as direct
 * calls on the module's level and ad containers, while a manual clock supplies the time. Results
 * are read back from the features, the models, the events noted in the fixture's list and the
 * preferences store. A backend configuration travels in the login reply, so AnswerLoginsWith has
 * to come before Start. Tests that need the main-thread queue or the frame checks step the engine
 * by hand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Hadrel.h"
#include "engine/time/DeviceClock.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/modelling/MLFeaturesMVP.h"
#include "framework/ads/modelling/MachineLearningManager.h"
#include "framework/ads/modelling/RecordDetails.h"
#include "framework/core/IGameEventManager.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

namespace wire = HadrelClient::wire;
using apache::thrift::protocol::T_STRING;
using apache::thrift::protocol::T_STRUCT;
using std::chrono::milliseconds;

// The clock starts here, and the OnSessionStart payloads carry the same number, so expected times
// can be worked out as plain offsets from it.
constexpr std::int64_t T0 = 1'798'327'800'000;
constexpr std::int64_t Hour = 3'600'000;

// The started framework with the player-modelling module, a device clock the test moves (the
// login carries no server time), a reachable network, and the game events the module sends noted.
class PlayerModellingTest : public testing::AdsFixture {
protected:
    PlayerModellingTest() {
        publisher.KeepTheDeviceClock();
        NorvoGameManager::SetReachabilityReporter(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
    }
    // The engine is shut down in the body because the clock and the event list are members of this
    // class and are destroyed before the base fixture. After that point nothing may still read the
    // time or deliver an event to them.
    ~PlayerModellingTest() override {
        engine.Shutdown();
        // The reporter is set through a static function and would outlive this fixture, so it is
        // emptied for the tests that follow.
        NorvoGameManager::SetReachabilityReporter({});
    }

    // Logins answered with these player-modelling configurations, in this order on the wire.
    void AnswerLoginsWith(std::vector<std::pair<std::string, wire::MLConfig>> configurations) {
        // The reply is written field by field because a sorted map would put "alpha" before "zeta"
        // and lose the order that one test depends on.
        publisher.Endpoint().OnMessage(
            "login", [configurations](const peers::ThriftCall& call, peers::ThriftEndpoint::Protocol& in,
                                      peers::ThriftEndpoint::Protocol& out) {
                wire::Hadrel_login_args args;
                // The arguments are not used, but they have to be read to the end of the message
                // before the reply is written on the same connection.
                args.read(&in);
                in.readMessageEnd();
                out.writeMessageBegin("login", apache::thrift::protocol::T_REPLY, call.seqid);
                out.writeStructBegin("login_result");
                // Thrift carries a call's return value as field 0 of its result struct.
                out.writeFieldBegin("success", T_STRUCT, 0);
                out.writeStructBegin("LoginResponse");
                out.writeFieldBegin("sessionID", T_STRING, 1);
                out.writeString("peer-session");
                out.writeFieldEnd();
                out.writeFieldBegin("config", T_STRUCT, 6);
                out.writeStructBegin("Config");
                out.writeFieldBegin("mlConfig", apache::thrift::protocol::T_MAP, 4);
                out.writeMapBegin(T_STRING, T_STRUCT, static_cast<std::uint32_t>(configurations.size()));
                for (const auto& [key, configuration] : configurations) {
                    out.writeString(key);
                    configuration.write(&out);
                }
                out.writeMapEnd();
                out.writeFieldEnd();
                // Each open struct needs its own stop marker, from the inside out: first Config,
                // then LoginResponse, then login_result.
                out.writeFieldStop();
                out.writeStructEnd();
                out.writeFieldEnd();
                out.writeFieldStop();
                out.writeStructEnd();
                out.writeFieldEnd();
                out.writeFieldStop();
                out.writeStructEnd();
                out.writeMessageEnd();
            });
    }

    void Start() {
        StartFramework();
        // Subscribing is possible only once the framework has its event manager, so events sent
        // during the start are not in the list.
        IGameEventManager& gameEvents = *NorvoGameManager::Instance()->GameEventManager();
        for (const GameEventType type :
             {GameEventType::OnHardcoreUserModelRan, GameEventType::OnHighValueUserModelRan,
              GameEventType::OnAdChurnFeaturesReadyToSend, GameEventType::OnAdChurnerSegmentAssignmentReady,
              GameEventType::OnCustomTrackingEvent}) {
            gameEvents.SubscribeGameEvent(type, [this, type](const GameEventData* data) {
                // An event without data is kept as an empty payload, so the order and the number
                // of events stay complete.
                sent.push_back({type, data != nullptr ? *data : GameEventData{}});
            });
        }
    }
    MachineLearningManager& ML() {
        // The cast is to a reference, so a manager of another type throws here instead of giving a
        // null to follow.
        return dynamic_cast<MachineLearningManager&>(*NorvoGameManager::Instance()->MLManager());
    }
    void Send(GameEventType type, GameEventData payload) {
        NorvoGameManager::Instance()->GameEventManager()->DispatchGameEvent(type, payload);
    }
    // Time moves between the start and the finish event, which makes the level last exactly the
    // given number of milliseconds. No engine step is needed before the features can be read.
    void Play(int level, int playedFor, bool won) {
        Send(GameEventType::OnLevelStarted, {std::to_string(level)});
        clock.Advance(std::chrono::milliseconds(playedFor));
        Send(won ? GameEventType::OnLevelPassed : GameEventType::OnLevelFailed,
             {std::to_string(level), "0.5"});
    }
    std::vector<GameEventData> Sent(GameEventType type) const {
        std::vector<GameEventData> picked;
        for (const auto& [sentType, data] : sent) {
            if (sentType == type) {
                picked.push_back(data);
            }
        }
        return picked;
    }

    engine::ManualDeviceClock clock{engine::UnixMilliseconds{T0}};
    // Declared after the clock it installs, so it is built later and destroyed earlier, and never
    // refers to a clock that is gone.
    engine::ScopedDeviceClock useClock{clock};
    std::vector<std::pair<GameEventType, GameEventData>> sent;
};

// An intercept and a single coefficient keep the hardcore exponent easy to work out by hand. The
// three ad-tolerator limits are placed so that one interstitial left during its show passes each
// of them.
wire::MLConfig Configuration(double intercept, double attemptedCoefficient) {
    wire::MLConfig config;
    config.__set_stdDevLevelDuration(1000);
    config.__set_avgLevelDurationAllUsersPerLevel(2000);
    wire::ModelConfig hardcore;
    hardcore.__set_Intercept(intercept);
    hardcore.__set_LevelsAttemptedUpto(attemptedCoefficient);
    config.__set_Hardcore(hardcore);
    wire::ModelConfig tolerator;
    tolerator.__set_InterstitialCountUpto(0);
    tolerator.__set_PadChurnMax(1.5);
    tolerator.__set_PadChurnNoReturnMin(-1);
    config.__set_AdTolerator(tolerator);
    return config;
}

// Follows one small history from the login to the features, the revenue event and the four models.
// The numbers checked further down all come from the three plays and two ads made here.
TEST_F(PlayerModellingTest, FeaturesAndModelsFollowTheRecordsAndTheConfigurationTheReplyCarriedFirst) {
    AnswerLoginsWith({{"zeta", Configuration(1.0, 0.5)}, {"alpha", Configuration(5.0, 0.0)}});
    Start();
    // The session the analytics module opens at its start.
    Send(GameEventType::OnSessionStart, {"2.0.1", "1", std::to_string(T0)});
    EXPECT_EQ(MLFeaturesMVP::MLConfiguration().Hardcore.Intercept, 1.0)
        << "the wire's first entry, not 'alpha'";

    Play(1, 10'000, true);
    // Level 2 is lost and then won, so attempts (3) and levels reached (2) differ and cannot be
    // mistaken for each other.
    Play(2, 5'000, false);
    Play(2, 20'000, true);
    // An interstitial left during its show; the session is still active ten minutes on.
    ML().InterstitialAds().AdRequested("inter");
    ML().InterstitialAds().AdTriggered("Default");
    ML().BannerAds().AdRequested("banner");
    // The only revenue in this test, so the banner total and the overall total both come to 0.25
    // and a single revenue event is expected.
    ML().BannerAds().AdImpression("net", "placement", 0.25, 1);
    clock.Advance(milliseconds(5 * 60'000));

    using K = HardcodedFeatureKeys;
    struct Case {
        K key;
        float value;
    };
    // The durations add up as 10,000 + 5,000 + 20,000 = 35,000. The average is 35,000 / 2 =
    // 17,500, so it is not taken over the three attempts.
    for (const Case& c :
         {Case{K::LevelsAttemptedUpto, 3}, Case{K::LevelsFailedUpto, 1}, Case{K::LevelsCompletedUpto, 2},
          Case{K::LevelsReachedUpto, 2}, Case{K::LevelDurationUpto, 35'000},
          Case{K::AvgLevelDurationUpto, 17'500}, Case{K::ScoreUpto, 3},
          Case{K::LevelTimeDifferenceUpto, 31'000}, Case{K::H1_GamePlays, 3}, Case{K::H1_Playtime, 35'000},
          Case{K::H1_CompletedLevels, 2}, Case{K::H1_24_GamePlays, 0}, Case{K::InterstitialCountUpto, 1},
          Case{K::PadChurnMin, 1}, Case{K::PadChurnMax, 1}, Case{K::PadChurnNoReturnMin, 0},
          Case{K::BannerRevenueUpto, 0.25f}, Case{K::TotalRevenueUpto, 0.25f},
          Case{K::AvgDailyLevelsUpto, 2}}) {
        SCOPED_TRACE(std::string(ToString(c.key)));
        EXPECT_FLOAT_EQ(MLFeaturesMVP::GetFeatureValue(c.key), c.value);
    }
    // The number is cast straight to a key, and the lookup has to answer 0 for it.
    EXPECT_EQ(MLFeaturesMVP::GetFeatureValue(static_cast<K>(31)), 0.0f);
    const auto revenueEvents = Sent(GameEventType::OnCustomTrackingEvent);
    ASSERT_EQ(revenueEvents.size(), 1u);
    EXPECT_EQ(revenueEvents[0], (GameEventData{"Total_Revenue_Changed", "RevenueUpTo", "0.25"}));

    // exp(-(1 + 0.5 * 3)) gives the hardcore probability.
    EXPECT_FLOAT_EQ(ML().HardcoreUserModel()->Exponent(), -2.5f);
    // The probability is 1 / (1 + exp(exponent)): exp(-2.5) is about 0.082085, and 1 / 1.082085
    // gives 0.924142. With an exponent of 0 the same formula gives 0.5.
    EXPECT_NEAR(ML().HardcoreUserModel()->Probability(), 0.924142f, 1e-6f);
    EXPECT_FLOAT_EQ(ML().HighValueUserModel()->Probability(), 0.5f) << "no high-value coefficients";
    EXPECT_TRUE(ML().AdToleratorModel()->IsAdTolerator())
        << "1 interstitial > 0, churn 1 < 1.5, no return 0 > -1";
    EXPECT_FALSE(ML().SerialChurnerModel()->IsSerialChurner());

    // Two and a half days on, the days round to the even 2.
    clock.Advance(milliseconds(60 * Hour - 35'000 - 5 * 60'000));
    // The advance takes off the 35 seconds and 5 minutes already passed, so the clock stands
    // exactly 60 hours after T0. Two levels over 2 days give 1.0, where rounding up to 3 days
    // would give about 0.67.
    EXPECT_FLOAT_EQ(MLFeaturesMVP::AvgDailyLevelsUpto(), 1.0f);
}

// Reads each feature by itself, then again inside an Evaluation, and requires identical floats.
// The hardcore exponent is then rebuilt from the values read alone.
TEST_F(PlayerModellingTest, AnEvaluationSharesTheFeaturesEachReadAloneGivesAndTheModelsSumThem) {
    wire::MLConfig config = Configuration(0.25, 0.5);
    // Coefficients on the features that share the records' walks, so the sum reads them.
    config.Hardcore.__set_ScoreUpto(0.3);
    config.Hardcore.__set_LevelDurationUpto(0.0001);
    config.Hardcore.__set_AvgLevelDurationUpto(0.0002);
    config.Hardcore.__set_LevelsReachedUpto(0.01);
    config.Hardcore.__set_H1_Playtime(0.00001);
    config.Hardcore.__set_H1_CompletedLevels(0.02);
    config.Hardcore.__set_RewardedCountUpto(0.05);
    AnswerLoginsWith({{"only", config}});
    Start();
    Send(GameEventType::OnSessionStart, {"2.0.1", "1", std::to_string(T0)});
    // Levels out of order, won, lost, retried, churned by a new start, paused and offline; ads left
    // and watched; a level still running at the end.
    for (int round = 0; round < 40; ++round) {
        // Since 7 and 23 share no factor, the first 23 rounds visit each level from 0 to 22 once
        // (0, 7, 14, 21, 5, ...), and the remaining 17 rounds play some of them again.
        const int level = (round * 7) % 23;
        ML().Levels().StartLevel(level);
        if (round % 4 == 1) {
            // The pause covers 2,000 ms that lie inside the play: the shortest paused round, round
            // 1, lasts 5,000 ms.
            ML().Levels().PauseLevel(clock.UtcNowMilliseconds().value + 500);
            ML().Levels().ContinueLevel(clock.UtcNowMilliseconds().value + 2500);
        }
        clock.Advance(milliseconds(4'000 + round * 1'000));
        // Rounds 3, 8, 13 and so on are left unfinished, so the next StartLevel meets a level that
        // is still running.
        if (round % 5 != 3) {
            ML().Levels().FinishLevel(level, round % 3 != 0);
        }
        if (round % 6 == 0) {
            ML().InterstitialAds().AdRequested("inter");
            ML().InterstitialAds().AdTriggered("Default");
            // Interstitials of rounds 6, 18 and 30 are never dismissed, so the next AdRequested
            // finds them running and marks them churned. The rewarded ads are never dismissed at
            // all.
            if (round % 12 == 0) {
                ML().InterstitialAds().AdDismissed();
            }
            ML().RewardedAds().AdRequested("rewarded");
            ML().RewardedAds().AdTriggered("Default");
        }
        // Five half-hour gaps stretch the rounds over about 2.8 hours. Without them the whole run
        // would fit in some 16 minutes.
        clock.Advance(milliseconds(round % 8 == 0 ? 30 * 60'000 : 1'000));
    }
    // A record repaired to an unknown end, and two put back to not started from outside the store.
    const auto& levels = ML().LevelCollectionContainer().Entries();
    // Three different records are changed, because the checks below count on exactly one unknown
    // level and two that no longer count as attempted.
    ML().Levels().SanityFixFinishLevel(*levels[4]);
    DetailOf<LevelDetail>(*levels[9]).SetLevelState(LevelState::NotStarted);
    DetailOf<LevelDetail>(*levels[12]).SetLevelState(LevelState::NotStarted);
    // This level stays open to the end of the test, so its duration keeps growing with the clock.
    // The last check depends on that.
    ML().Levels().StartLevel(99);
    clock.Advance(milliseconds(7'000));

    using K = HardcodedFeatureKeys;
    std::vector<float> alone;
    // The clock stands still from here until the evaluation has ended, which is why exact equality
    // can be asked of values that depend on the time.
    for (int key = 0; key < HardcodedFeatureCount; ++key) {
        alone.push_back(MLFeaturesMVP::GetFeatureValue(static_cast<K>(key)));
    }
    {
        // The sharing lasts as long as this object lives, so the braces around it decide when the
        // records are read afresh again.
        const MLFeaturesMVP::Evaluation evaluation;
        // Backwards, so a result is first read by another feature than the one read alone first.
        for (int key = HardcodedFeatureCount - 1; key >= 0; --key) {
            SCOPED_TRACE(std::string(ToString(static_cast<K>(key))));
            EXPECT_EQ(MLFeaturesMVP::GetFeatureValue(static_cast<K>(key)),
                      alone[static_cast<std::size_t>(key)]);
        }
        // Opening a second evaluation inside the first must not change what is read.
        const MLFeaturesMVP::Evaluation nested;
        EXPECT_EQ(MLFeaturesMVP::LevelsAttemptedUpto(),
                  alone[static_cast<std::size_t>(K::LevelsAttemptedUpto)]);
    }
    // These checks make sure the history produced something to compare; equal zeros would have
    // passed the loop above as well.
    EXPECT_GT(alone[static_cast<std::size_t>(K::LevelsReachedUpto)], 1.0f);
    EXPECT_EQ(alone[static_cast<std::size_t>(K::LevelsUnknownUpto)], 1.0f);
    EXPECT_EQ(alone[static_cast<std::size_t>(K::LevelsAttemptedUpto)], static_cast<float>(levels.size() - 2));
    EXPECT_GT(alone[static_cast<std::size_t>(K::PadChurnMax)], 0.0f);

    // Float addition depends on its order, so the terms are added in the order of the model's own
    // feature list and the intercept comes last. Changing either can break the exact comparison.
    float sum = 0.0f;
    for (const K key : ML().HardcoreUserModel()->Features()) {
        sum += ModelCoefficient(config.Hardcore, key) * alone[static_cast<std::size_t>(key)];
    }
    EXPECT_EQ(ML().HardcoreUserModel()->Exponent(), -(0.25f + sum));

    // After the evaluation the records are read afresh.
    clock.Advance(milliseconds(3'000));
    // Only the running level 99 gains the 3,000 ms. Whole milliseconds of this size, below 2^24,
    // are exact in a float, so no tolerance is needed.
    EXPECT_EQ(MLFeaturesMVP::LevelDurationUpto(),
              alone[static_cast<std::size_t>(K::LevelDurationUpto)] + 3'000);
}

// Without coefficients the exponent is 0, which makes both probabilities 0.5, and the two
// yes-or-no models answer no even though a level was played.
TEST_F(PlayerModellingTest, WithoutABackendConfigurationTheModelsSitAtTheirNeutralAnswers) {
    Start();
    Play(1, 1000, true);
    EXPECT_FLOAT_EQ(ML().HardcoreUserModel()->Probability(), 0.5f);
    EXPECT_FLOAT_EQ(ML().HighValueUserModel()->Probability(), 0.5f);
    EXPECT_FALSE(ML().AdToleratorModel()->IsAdTolerator());
    EXPECT_FALSE(ML().SerialChurnerModel()->IsSerialChurner());
    EXPECT_EQ(MLFeaturesMVP::ScoreUpto(), 0.0f);
    const auto parameters = ML().HardcoreUserModel()->EventParameters();
    // The list holds the probability followed by 27 pairs of name and value: 1 + 27 * 2 = 55.
    // Names therefore sit at odd positions, the last at 53, with each value right behind its name.
    ASSERT_EQ(parameters.size(), 55u);
    EXPECT_EQ(parameters[0], "0.5");
    EXPECT_EQ(parameters[1], "ScoreUpto");
    EXPECT_EQ(parameters[3], "LevelsAttemptedUpto");
    EXPECT_EQ(parameters[4], "1");
    EXPECT_EQ(parameters[53], "TotalRevenueUpto");
}

TEST_F(PlayerModellingTest, TheSegmentPrecedesTheSessionRecordAndTheResultsGoOutOnce48HoursOn) {
    Start();
    // The count before the session is kept so that the handler below can show whether the segment
    // event went out before or after the new record was added.
    const std::size_t sessionsBefore = ML().SessionCollectionContainer().Entries().size();
    std::size_t sessionsAtSegment = 0;
    NorvoGameManager::Instance()->GameEventManager()->SubscribeGameEvent(
        GameEventType::OnAdChurnerSegmentAssignmentReady, [&](const GameEventData*) {
            sessionsAtSegment = ML().SessionCollectionContainer().Entries().size();
        });
    // Events already noted since the start are counted first, so the check covers only what this
    // one session causes.
    const std::size_t segmentsBefore = Sent(GameEventType::OnAdChurnerSegmentAssignmentReady).size();
    Send(GameEventType::OnSessionStart, {"2.0.1", "77", std::to_string(T0)});
    const auto segments = Sent(GameEventType::OnAdChurnerSegmentAssignmentReady);
    ASSERT_EQ(segments.size(), segmentsBefore + 1);
    EXPECT_EQ(segments.back(), (GameEventData{"False", "False", "0", "0"}));
    EXPECT_EQ(sessionsAtSegment, sessionsBefore);
    // The second item of the session payload, "77", becomes the identifier of the new record.
    EXPECT_EQ(ML().SessionCollectionContainer().LastEntry()->GetDetail<IdentifierDetail>()->EntryID(), 77);

    EXPECT_EQ(store->GetString(std::string(MachineLearningManager::InstallationKey)), std::to_string(T0));
    EXPECT_FALSE(store->HasKey(std::string(MachineLearningManager::HardcoreSentKey)));
    clock.Advance(milliseconds(48 * Hour));
    engine.Step();
    EXPECT_TRUE(Sent(GameEventType::OnHardcoreUserModelRan).empty()) << "48 hours exactly is not more";
    // One more millisecond passes the strict limit. The second step would send the results again
    // if the module did not remember having sent them, and the list below allows each type once.
    clock.Advance(milliseconds(1));
    engine.Step();
    engine.Step();
    std::vector<GameEventType> results;
    for (const auto& [type, data] : sent) {
        if (type == GameEventType::OnHardcoreUserModelRan || type == GameEventType::OnHighValueUserModelRan ||
            type == GameEventType::OnAdChurnFeaturesReadyToSend) {
            results.push_back(type);
        }
    }
    EXPECT_EQ(results, (std::vector<GameEventType>{GameEventType::OnHardcoreUserModelRan,
                                                   GameEventType::OnAdChurnFeaturesReadyToSend,
                                                   GameEventType::OnHighValueUserModelRan}));
    // The ad churn payload is six "0" strings, as no ad was recorded in this test.
    EXPECT_EQ(Sent(GameEventType::OnAdChurnFeaturesReadyToSend)[0], (GameEventData(6, "0")));
    EXPECT_EQ(store->GetInt(std::string(MachineLearningManager::HardcoreSentKey)), 1);
    EXPECT_EQ(store->GetInt(std::string(MachineLearningManager::HighValueSentKey)), 1);
}

// Covers two things about storage: an impression of a video ad is saved by a queued call, and a
// wiped store makes the module begin with new records.
TEST_F(PlayerModellingTest,
       AResetOfThePreferencesStartsTheRecordsAgainAndAVideoImpressionIsWrittenNextFrame) {
    Start();
    ML().RewardedAds().AdRequested("rewarded");
    ML().RewardedAds().AdImpression("net", "placement", 0.5, 2);
    const CollectionEntry& impression = *ML().RewardedAdCollectionContainer().LastEntry();
    const std::string key = "ml-detail-" + impression.EntryGUID() + "-norvo-advertisement-detail";
    // The request has already been saved under this key. The impression has so far changed only
    // the record in memory, so the stored text still shows the earlier state.
    EXPECT_EQ(store->GetString(key).find("\"_adState\":6"), std::string::npos) << "not before the next frame";
    EXPECT_TRUE(StepUntil([&] { return store->GetString(key).find("\"_adState\":6") != std::string::npos; }));
    EXPECT_FALSE(log.Contains("RunFromMainThread: there is no platform host"));

    Play(3, 1000, true);
    store->DeleteAll();
    // The wipe is noticed during a step, not at the moment of the deletion.
    engine.Step();
    EXPECT_TRUE(log.Contains("[ML] The preferences were reset; the records start again."));
    // The level played before the reset is gone, and one new record stands in its place with its
    // details and the installation time stored again.
    EXPECT_EQ(ML().LevelCollectionContainer().Entries().size(), 1u);
    const CollectionEntry& fresh = *ML().LevelCollectionContainer().LastEntry();
    EXPECT_TRUE(store->HasKey("ml-detail-" + fresh.EntryGUID() + "-norvo-level-detail"));
    EXPECT_TRUE(store->HasKey(std::string(MachineLearningManager::InstallationKey)));
}

TEST_F(PlayerModellingTest, SessionsStartedBeforeTheFirstLoginShareOneListenerAndEachLoginDispatchesOnce) {
    // Set by the test while the endpoint's handler polls it from another thread, hence the atomic.
    std::atomic<bool> answer{false};
    publisher.Endpoint().On<wire::Hadrel_login_args, wire::Hadrel_login_result>(
        "login", [&answer](const wire::Hadrel_login_args&) {
            // Waits at most 1,000 * 10 ms, about ten seconds, so a test that stops early does not
            // hold the handler for good.
            for (int i = 0; i < 1000 && !answer; ++i) {
                std::this_thread::sleep_for(milliseconds(10));
            }
            wire::Hadrel_login_result result;
            result.success.__set_sessionID("peer-session");
            // Assigning members of the result directly does not mark it as present, and Thrift
            // leaves an unmarked success field out of the reply.
            result.__isset.success = true;
            return result;
        });
    // Booted directly, so the test can go on while the login is still unanswered; the null login
    // response below confirms that state.
    engine.Boot("Framework");
    NorvoGameManager& host = *NorvoGameManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return host.MLManager()->IsInitCompleted(); }));
    ASSERT_EQ(host.PlatformClient()->LoginResponse(), nullptr);
    int segments = 0;
    host.GameEventManager()->SubscribeGameEvent(GameEventType::OnAdChurnerSegmentAssignmentReady,
                                                [&](const GameEventData*) { ++segments; });
    Send(GameEventType::OnSessionStart, {"2.0.1", "1", std::to_string(T0)});
    Send(GameEventType::OnSessionStart, {"2.0.1", "2", std::to_string(T0)});
    EXPECT_EQ(segments, 0) << "nothing before a login";

    answer = true;
    ASSERT_TRUE(StepUntil([&] { return segments > 0; }));
    // Further steps give a second, unwanted dispatch time to show up before the count is checked.
    for (int i = 0; i < 5; ++i) {
        engine.Step();
    }
    EXPECT_EQ(segments, 1) << "two sessions before the login, one dispatch";
    // A later successful login, raised on a worker thread as the client raises it.
    std::thread([&host] { host.PlatformClient()->LoginSuccessfulEvent.Invoke(); }).join();
    // The worker has already been joined, yet the dispatch is waited for by stepping, since it
    // arrives through the main thread.
    ASSERT_TRUE(StepUntil([&] { return segments > 1; }));
    for (int i = 0; i < 5; ++i) {
        engine.Step();
    }
    EXPECT_EQ(segments, 2);
}

// Level records reach the file without waiting for the engine's next save, as the profile's saves
// do, and the module's pause waits for the last of them: a kill while paused loses none.
TEST_F(PlayerModellingTest, ThePlayedLevelsRecordsAreOnTheFileOnceTheModulePausesWithoutAnEngineSave) {
    Start();
    for (int level = 1; level <= 3; ++level) {
        // Level 2 is lost, so both outcomes are among the stored records.
        Play(level, 30'000, level != 2);
    }
    ML().OnApplicationPause(true);
    // A second Preferences object opened on the same file sees only what has been written there,
    // not what the running store holds in memory.
    const engine::Preferences reopened(folder / "preferences.db");
    const auto stored = MLDataCollection::FromJsonText(reopened.GetString("level-container"), nullptr);
    ASSERT_NE(stored, nullptr);
    const auto& held = ML().LevelCollectionContainer().Entries();
    // The sizes are asserted first because back() on an empty list is undefined.
    ASSERT_EQ(stored->Entries().size(), held.size());
    EXPECT_EQ(stored->Entries().back()->EntryGUID(), held.back()->EntryGUID());
    EXPECT_EQ(stored->Entries().back()->DetailTags(), held.back()->DetailTags());
}

}  // namespace
}  // namespace norvo
