#include "game/social/TournamentController.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/tween/TweenDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/TournamentPopupArgs.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/meta/rewards/RewardController.h"

namespace quendle {
namespace {

using testing::MetaFixture;

std::string Envelope(int code, int serverTime) {
    return R"({"salt":"1","serverReturnCode":)" + std::to_string(code) + R"(,"serverTimestamp":)" +
           std::to_string(serverTime) + "}";
}

std::string DataAnswer(int code, bool joined, bool finished, const std::string& base = "b1", int end = 0,
                       const std::string& rows = "") {
    return R"({"salt":"1","serverReturnCode":)" + std::to_string(code) + R"(,"serverTimestamp":1000,)" +
           R"("isJoinedToTournament":)" + (joined ? "true" : "false") + R"(,"isTournamentFinished":)" +
           (finished ? "true" : "false") + R"(,"tournamentData":{"tournamentBaseId":")" + base +
           R"(","tournamentGroupId":"g1","endTimestamp":)" + std::to_string(end) + R"(},"tournament":[)" +
           rows + "]}";
}

// A tournament popup that keeps the record it was shown with.
class TournamentProbe final : public Popup {
public:
    static inline std::vector<TournamentPopupArgs>* Shown = nullptr;
    void ArrangePopup(PopupArgs& args) override {
        if (auto* tournament = dynamic_cast<TournamentPopupArgs*>(&args); tournament != nullptr && Shown) {
            Shown->push_back(*tournament);
        }
    }
};

// The backend's bricks: what each acknowledged request carried, summed. Each reply waits until
// the test releases one of its path with the code it is to carry.
class GatedBackend {
public:
    static constexpr const char* Data = "/app/getTournamentData";
    static constexpr const char* Progress = "/app/updateTournamentProgress";

    using Signer = std::function<peers::ScriptedReply(const std::string&)>;

    GatedBackend(peers::HttpsServer& server, Signer sign) : _server(server), _sign(std::move(sign)) {
        for (const char* path : {Data, Progress}) {
            server.Handle(path, [this, path = std::string(path)](const peers::RecordedRequest& request) {
                std::unique_lock lock(_mutex);
                ++_waiting[path];
                _changed.wait(lock, [&] { return !_codes[path].empty(); });
                const int code = _codes[path].front();
                _codes[path].erase(_codes[path].begin());
                --_waiting[path];
                const auto body = engine::Json::Parse(request.body);
                if (code == 0 && body) {
                    _counted += engine::Json::Get<int>(*body, "brickAmountDelta", 0);
                }
                return _sign(path == Data ? DataAnswer(code, true, false, "b1", 5000) : Envelope(code, 1000));
            });
        }
    }
    ~GatedBackend() {
        {
            // Nothing may stay blocked once the test is over.
            std::lock_guard lock(_mutex);
            for (const char* path : {Data, Progress}) {
                _codes[path].assign(static_cast<std::size_t>(_waiting[path]) + 8, 0);
            }
            _changed.notify_all();
        }
        _server.Unhandle(Data);
        _server.Unhandle(Progress);
    }

    void Release(const std::string& path, int code) {
        std::lock_guard lock(_mutex);
        _codes[path].push_back(code);
        _changed.notify_all();
    }
    // Lets every reply that waits now go with success.
    int ReleaseWaiting() {
        std::lock_guard lock(_mutex);
        int released = 0;
        for (const char* path : {Data, Progress}) {
            for (int i = static_cast<int>(_codes[path].size()); i < _waiting[path]; ++i, ++released) {
                _codes[path].push_back(0);
            }
        }
        _changed.notify_all();
        return released;
    }
    int Waiting() {
        std::lock_guard lock(_mutex);
        return _waiting[Data] + _waiting[Progress];
    }
    int Counted() {
        std::lock_guard lock(_mutex);
        return _counted;
    }

private:
    peers::HttpsServer& _server;
    Signer _sign;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, int> _waiting;
    std::map<std::string, std::vector<int>> _codes;
    int _counted = 0;
};

class TournamentControllerTest : public MetaFixture {
protected:
    TournamentControllerTest() {
        TournamentProbe::Shown = &shown;
        BuildControllers();
        network->Init();
        user->InitUser({});
        engine::World& world = engine.GetWorld();
        engine::GameObject& canvas = world.CreateObject("PopupCanvas", &user->GetGameObject());
        popups = &canvas.AddComponent<PopupController>();
        popups->PopupCanvas = canvas.AddComponent<engine::Canvas>();
        popups->SafeArea = world.CreateObject("SafeArea", &canvas).AddComponent<engine::RectTransform>();
        engine::GameObject& dark = world.CreateObject("DarkImage", &canvas);
        popups->DarkImage = dark.AddComponent<engine::Image>();
        dark.SetActive(false);
        world.Templates().Register("TournamentProbe", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<TournamentProbe>();
        });
        popups->TournamentPopup = "TournamentProbe";
        locator->PopupController = *popups;
        locator->RewardController = user->GetGameObject().AddComponent<RewardController>();
        tournaments = &user->GetGameObject().AddComponent<TournamentController>();
        locator->TournamentController = *tournaments;
        engine.Step();
    }
    ~TournamentControllerTest() override { TournamentProbe::Shown = nullptr; }

    void Join(int end = 5000) { user->SetTournamentData(TournamentDataDTO{"b1", "g1", end}); }

    // Sends a progress update and waits for its answer.
    bool Progress(int bricks) {
        std::optional<bool> result;
        tournaments->UpdateTournamentProgress(bricks, [&](bool ok) { result = ok; });
        EXPECT_TRUE(Pump([&] { return result.has_value(); }));
        return result.value_or(false);
    }

    std::vector<int> SentBricks(const std::string& path) const {
        std::vector<int> bricks;
        for (const auto& request : server.Requests()) {
            if (request.path == path) {
                auto body = engine::Json::Parse(request.body);
                bricks.push_back(body ? engine::Json::Get<int>(*body, "brickAmountDelta", -1) : -1);
            }
        }
        return bricks;
    }

    std::vector<TournamentPopupArgs> shown;
    engine::TweenDriver tweens{engine};
    PopupController* popups = nullptr;
    TournamentController* tournaments = nullptr;
};

TEST_F(TournamentControllerTest, JoiningOpensAboveLevelTenAndTheClockRunsOnTheServerOffset) {
    user->SetUserLevel(10);
    EXPECT_FALSE(tournaments->IsUserAvailableToJoinTournament());
    user->SetUserLevel(11);
    EXPECT_TRUE(tournaments->IsUserAvailableToJoinTournament());

    // Not joined: never finished, whatever the end.
    EXPECT_FALSE(tournaments->IsUserJoinedTournament());
    EXPECT_FALSE(tournaments->IsTournamentFinished());
    user->SetTournamentData(TournamentDataDTO{"b1", "", 1});
    EXPECT_FALSE(tournaments->IsTournamentFinished());

    // A progress answer at server time 1,000 sets the offset from the device's clock.
    Join(1200);
    server.Script("/app/updateTournamentProgress", Signed(Envelope(0, 1000)));
    EXPECT_TRUE(Progress(1));
    EXPECT_EQ(tournaments->GetRemainingTimestampToTournamentFinish(), 200);
    EXPECT_FALSE(tournaments->IsTournamentFinished());
    clock.Advance(std::chrono::seconds(150));
    EXPECT_EQ(tournaments->GetRemainingTimestampToTournamentFinish(), 50);
    clock.Advance(std::chrono::seconds(100));
    EXPECT_EQ(tournaments->GetRemainingTimestampToTournamentFinish(), 0);
    EXPECT_TRUE(tournaments->IsTournamentFinished());

    // A failed answer leaves the offset.
    server.Script("/app/updateTournamentProgress", Signed(Envelope(95, 100)));
    EXPECT_FALSE(Progress(1));
    EXPECT_EQ(tournaments->GetRemainingTimestampToTournamentFinish(), 0);
}

TEST_F(TournamentControllerTest, TheDataAnswerJoinsByItsRules) {
    struct Case {
        const char* name;
        bool joinedBefore;
        bool answerJoined;
        bool answerFinished;
        std::string storedBase;  // after the answer
        bool active;
        int joinedEvents;
    };
    const std::vector<Case> cases = {
        {"joined answer replaces the record", true, true, false, "new", true, 1},
        {"joined answer joins", false, true, false, "new", true, 1},
        {"finished answer keeps a joined record", true, false, true, "old", false, 0},
        {"finished answer joins a player not joined", false, false, true, "new", false, 1},
        {"neither keeps a joined record", true, false, false, "old", true, 0},
        {"neither joins a player not joined", false, false, false, "new", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.joinedBefore) {
            user->SetTournamentData(TournamentDataDTO{"old", "g0", 10});
        } else {
            user->SetDefaultTournamentData();
        }
        int joinedEvents = 0;
        auto subscription = tournaments->TournamentJoined.Add([&] { ++joinedEvents; });
        server.Script(
            "/app/getTournamentData",
            Signed(DataAnswer(0, c.answerJoined, c.answerFinished, "new", 99,
                              R"({"userId":"u","nickname":"N","countryCode":"de","rank":2,"brickAmount":40},)"
                              R"({"rank":"bad"})")));
        std::optional<std::tuple<bool, bool, std::vector<TournamentPlayerDTO>>> result;
        tournaments->GetTournamentData(
            [&](bool ok, bool active, const std::vector<TournamentPlayerDTO>* rows) {
                result.emplace(ok, active, rows != nullptr ? *rows : std::vector<TournamentPlayerDTO>{});
            });
        ASSERT_TRUE(Pump([&] { return result.has_value(); }));
        tournaments->TournamentJoined.Remove(subscription);
        EXPECT_TRUE(std::get<0>(*result));
        EXPECT_EQ(std::get<1>(*result), c.active);
        EXPECT_EQ(std::get<2>(*result), (std::vector<TournamentPlayerDTO>{{"u", "N", "de", 2, 40}}));
        EXPECT_EQ(user->GetTournamentData()->tournamentBaseId, c.storedBase);
        EXPECT_EQ(joinedEvents, c.joinedEvents);
    }
    EXPECT_TRUE(log.Contains("skipping a standings row that does not read"));

    server.Script("/app/getTournamentData", Signed(DataAnswer(91, true, false)));
    std::optional<std::pair<bool, bool>> failed;
    tournaments->GetTournamentData([&](bool ok, bool active, const std::vector<TournamentPlayerDTO>* rows) {
        failed.emplace(ok, active);
        EXPECT_EQ(rows, nullptr);
    });
    ASSERT_TRUE(Pump([&] { return failed.has_value(); }));
    EXPECT_EQ(*failed, std::make_pair(false, false));
}

TEST_F(TournamentControllerTest, ProgressWaitsForAJoinAndTravelsUntilAcknowledged) {
    // Not joined: no brick counted, nothing sent.
    EXPECT_FALSE(Progress(7));
    EXPECT_EQ(user->GetBrickAmountDelta(), 0);
    EXPECT_TRUE(server.Requests().empty());

    Join();
    server.Script("/app/updateTournamentProgress", Signed(Envelope(80, 1000)));
    EXPECT_FALSE(Progress(30));
    EXPECT_EQ(user->GetBrickAmountDelta(), 30);
    server.Script("/app/updateTournamentProgress", Signed(Envelope(0, 1000)));
    EXPECT_TRUE(Progress(20));
    EXPECT_EQ(SentBricks("/app/updateTournamentProgress"), (std::vector<int>{30, 50}));
    EXPECT_EQ(user->GetBrickAmountDelta(), 0);
    EXPECT_EQ(user->GetTournamentBrickAmount(), 50);

    // A data request carries what is still pending.
    server.Script("/app/updateTournamentProgress", Signed(Envelope(80, 1000)));
    EXPECT_FALSE(Progress(4));
    server.Script("/app/getTournamentData", Signed(DataAnswer(0, true, false)));
    bool answered = false;
    tournaments->GetTournamentData(
        [&](bool, bool, const std::vector<TournamentPlayerDTO>*) { answered = true; });
    ASSERT_TRUE(Pump([&] { return answered; }));
    EXPECT_EQ(SentBricks("/app/getTournamentData"), (std::vector<int>{4}));
    EXPECT_EQ(user->GetBrickAmountDelta(), 0);
}

// Every order of two overlapping requests and their outcomes: the backend counts each brick
// once, and later requests carry what is left until nothing is pending.
TEST_F(TournamentControllerTest, OverlappingRequestsCountEveryBrickOnce) {
    GatedBackend backend(server, [](const std::string& body) { return Signed(body); });
    const std::string data = GatedBackend::Data;
    const std::string progress = GatedBackend::Progress;
    const std::vector<std::vector<std::pair<std::string, int>>> orders = {
        {{progress, 0}, {data, 0}},   {{data, 0}, {progress, 0}},   {{progress, 97}, {data, 0}},
        {{data, 0}, {progress, 97}},  {{progress, 0}, {data, 91}},  {{data, 91}, {progress, 0}},
        {{progress, 97}, {data, 91}}, {{data, 91}, {progress, 97}},
    };
    // Answers whatever is out with success, and sends what is pending, until nothing is.
    auto settle = [&] {
        for (int round = 0; round < 20; ++round) {
            ASSERT_TRUE(Pump([&] { return backend.Waiting() > 0 || !tournaments->HasRequestsInFlight(); }));
            if (!tournaments->HasRequestsInFlight()) {
                if (user->GetBrickAmountDelta() == 0) {
                    return;
                }
                tournaments->GetTournamentData(nullptr);
                continue;
            }
            backend.ReleaseWaiting();
            Pump([&] { return backend.Waiting() == 0 && !tournaments->HasRequestsInFlight(); },
                 std::chrono::milliseconds(500));
        }
        FAIL() << "requests kept coming";
    };
    int destroyed = 0;
    Join();
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0].first + " " + std::to_string(order[0].second) + ", " + order[1].first + " " +
                     std::to_string(order[1].second));
        // A level's bricks go out, then the popup asks for the data while they are in flight.
        tournaments->UpdateTournamentProgress(12);
        destroyed += 12;
        int dataAnswers = 0;
        tournaments->GetTournamentData(
            [&](bool, bool, const std::vector<TournamentPlayerDTO>*) { ++dataAnswers; });
        ASSERT_TRUE(Pump([&] { return backend.Waiting() == 2; }));
        // A second level ends while both are out: its bricks wait.
        int progressAnswers = 0;
        tournaments->UpdateTournamentProgress(5, [&](bool) { ++progressAnswers; });
        destroyed += 5;
        for (const auto& [path, code] : order) {
            backend.Release(path, code);
            int& answers = path == data ? dataAnswers : progressAnswers;
            ASSERT_TRUE(Pump([&] { return answers > 0; }));
        }
        settle();
        EXPECT_EQ(backend.Counted(), destroyed);
        EXPECT_EQ(user->GetBrickAmountDelta(), 0);
    }
    EXPECT_EQ(user->GetTournamentBrickAmount(), destroyed);
}

TEST_F(TournamentControllerTest, AClaimLeavesTheTournamentAndClearsThePendingBricks) {
    int claimed = -1;
    tournaments->ClaimTournamentReward([&](bool ok) { claimed = ok ? 1 : 0; });
    EXPECT_EQ(claimed, 0);

    Join();
    user->SetBrickAmountDelta(9);
    int leaves = 0;
    auto subscription = tournaments->TournamentLeaved.Add([&] { ++leaves; });
    server.Script("/app/claimTournamentReward", Signed(Envelope(96, 1000)));
    claimed = -1;
    tournaments->ClaimTournamentReward([&](bool ok) { claimed = ok ? 1 : 0; });
    ASSERT_TRUE(Pump([&] { return claimed >= 0; }));
    EXPECT_EQ(claimed, 0);
    EXPECT_TRUE(tournaments->IsUserJoinedTournament());

    server.Script("/app/claimTournamentReward", Signed(Envelope(0, 1000)));
    claimed = -1;
    tournaments->ClaimTournamentReward([&](bool ok) { claimed = ok ? 1 : 0; });
    ASSERT_TRUE(Pump([&] { return claimed >= 0; }));
    tournaments->TournamentLeaved.Remove(subscription);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(tournaments->IsUserJoinedTournament());
    EXPECT_EQ(user->GetTournamentData(), TournamentDataDTO{});
    EXPECT_EQ(user->GetBrickAmountDelta(), 0);
}

TEST(TournamentRewards, TheTableByFinalRank) {
    TournamentController tournaments;
    struct Case {
        int rank;
        int gold;
        std::optional<PowerUpDTO> powerUp;
    };
    for (const Case& c : std::vector<Case>{{1, 1000, PowerUpDTO{}},
                                           {2, 500, PowerUpDTO{}},
                                           {3, 250, PowerUpDTO{}},
                                           {4, 0, PowerUpDTO(PowerUpTypes::Thunder, 1)},
                                           {10, 0, PowerUpDTO(PowerUpTypes::Thunder, 1)},
                                           {0, 0, std::nullopt},
                                           {11, 0, std::nullopt},
                                           {50, 0, std::nullopt}}) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(tournaments.GetAppropriateTournamentReward(c.rank), TournamentReward(c.gold, c.powerUp));
    }
}

TEST_F(TournamentControllerTest, ThePopupIsStampedQueuedAfterTheRunningOneAndItsClaimGrantsOnce) {
    user->SetGold(10);
    std::vector<int> claims;
    int closes = 0;
    tournaments->ShowTournamentPopup([&](const TournamentReward& r) { claims.push_back(r.GoldRewardAmount); },
                                     [&] { ++closes; }, false);
    engine.StepFrames(2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(store->GetInt("LastShowTournamentPopupTime"), time->GetClientUTCTimestamp());

    // Asked to close the running one first: the second shows only once the first has gone.
    clock.Advance(std::chrono::seconds(30));
    tournaments->ShowTournamentPopup([&](const TournamentReward& r) { claims.push_back(r.GoldRewardAmount); },
                                     nullptr, true);
    EXPECT_EQ(shown.size(), 1u);
    for (int i = 0; i < 100 && shown.size() < 2; ++i) {
        engine.Step();
    }
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(shown[0].OnPopupClose);
    shown[0].OnPopupClose();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(shown[1].OnPopupClose);
    EXPECT_EQ(store->GetInt("LastShowTournamentPopupTime"), time->GetClientUTCTimestamp());

    auto thunders = [&] {
        int count = 0;
        for (const PowerUpDTO& p : user->GetPowerUpList()) {
            count += p.powerUpType == PowerUpTypes::Thunder ? p.powerUpAmount : 0;
        }
        return count;
    };
    const int thunderBefore = thunders();
    shown[0].OnClaim(tournaments->GetAppropriateTournamentReward(3));
    EXPECT_EQ(claims, std::vector<int>{250});
    EXPECT_EQ(user->GetGold(), 260);
    shown[1].OnClaim(tournaments->GetAppropriateTournamentReward(5));
    EXPECT_EQ(user->GetGold(), 260);
    EXPECT_EQ(claims, (std::vector<int>{250, 0}));
    EXPECT_EQ(thunders(), thunderBefore + 1);
}

}  // namespace
}  // namespace quendle
