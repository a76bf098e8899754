/*
 * Takes the profile's sign-in from start-up to the stored country, with game time stepped by the
 * tests and HTTPS answers coming from loopback peers. Stepping frames drives the timers, while
 * pumping waits in real time for answers, so a test typically opens the analytics gate, steps a
 * few frames, waits for a condition and then counts requests. Sign-in yields an account, the
 * account a token, and the country lookup follows; the tests read the outcome from the user
 * controller, the peers' counters and the log. The peers outlast a restart of the controllers, so
 * their counts run on through a whole test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "device/auth/LocalAnonymousAuth.h"
#include "engine/files/Files.h"
#include "engine/time/Time.h"
#include "game/meta/profile/AnalyticsModuleReadiness.h"
#include "game/meta/profile/LinkedAccountCredential.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/records/SyncFlagEnum.h"
#include "game/social/flags/CountryFlagController.h"
#include "tests/peers/AuthPeer.h"

namespace quendle {
namespace {

// The profile's controllers against two loopback HTTPS peers, the authentication service (through
// the device's stand-in) and the game backend with its country lookup; the analytics module is
// ready when the test says.
class ProfileSignInTest : public testing::MetaFixture {
protected:
    // The device's sign-in, the readiness check and the lookup's answer are in place before
    // StartUp, since the controllers may reach for them from the first frame on.
    ProfileSignInTest() {
        device::AnonymousAuth::SetCurrent(&localAuth);
        AnalyticsModuleReadiness::SetCheck([this] { return analyticsReady; });
        server.Script("/geo/json",
                      {200, "application/json", {}, R"({"status":"success","countryCode":"DE"})"});
        StartUp();
        // A flag table of Germany and France only; it fills when it starts, at the next frame.
        flags = &user->GetGameObject().AddComponent<CountryFlagController>();
        flags->CountryFlagSprites = {engine::Sprite::FromAsset("flags/de.png", 48, 32),
                                     engine::Sprite::FromAsset("flags/fr.png", 48, 32)};
        locator->CountryFlagController = flags;
        engine.Step();
    }
    // Both registrations are static and point into this fixture, so they are withdrawn here, while
    // the members they refer to still exist.
    ~ProfileSignInTest() override {
        AnalyticsModuleReadiness::SetCheck({});
        device::AnonymousAuth::SetCurrent(nullptr);
    }

    // Steps frames of 100 ms of game time, letting the answers that came in run.
    void Seconds(double seconds) {
        // Adding a half rounds to the nearest frame count instead of cutting off: 0.3 gives 3
        // frames and 10.5 gives 105, even if the product lands a hair below the whole number.
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0 + 0.5); ++frame) {
            engine.Step();
        }
    }
    // Says whether the condition came true, so callers put it under ASSERT_TRUE and stop before
    // reading a state that never arrived.
    bool Answered(const std::function<bool()>& done) { return Pump(done); }
    // Frames of 100 ms of game time, each given a few milliseconds of real time for the answers
    // of the peers to come in.
    void PacedSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0 + 0.5); ++frame) {
            engine.Step();
            Pump([] { return false; }, std::chrono::milliseconds(5));
        }
    }
    // Counts what reached the peer, whatever it answered, so failed lookups are included.
    int CountryLookups() const {
        const auto requests = server.Requests();
        return static_cast<int>(
            std::count_if(requests.begin(), requests.end(),
                          [](const peers::RecordedRequest& r) { return r.path == "/geo/json"; }));
    }
    bool CountryFlagged() const {
        const auto& flagsRaised = user->GetSyncFlagEnumList();
        return std::find(flagsRaised.begin(), flagsRaised.end(), SyncFlagEnum::Country) != flagsRaised.end();
    }

    bool analyticsReady = false;
    peers::AuthPeer auth;
    // Declared after the peer because members are built in declaration order and this one needs
    // the peer's address.
    device::LocalAnonymousAuth localAuth{engine.MainThread(), auth.Address(),
                                         peers::TestCertificates::Get().CaFile().string()};
    CountryFlagController* flags = nullptr;
};

TEST_F(ProfileSignInTest, NothingHappensUntilTheAnalyticsModuleIsReadyThenTheTokenBecomesTheSession) {
    int tokens = 0;
    auto counting = user->OnTokenReceived.Connect([&tokens] { ++tokens; });
    // Two minutes exceed the one-minute gap between attempts, so a sign-in that ignored the gate
    // would show in the counts below.
    Seconds(120);
    EXPECT_EQ(auth.SignIns(), 0);
    EXPECT_FALSE(user->IsFirebaseAvailable());
    EXPECT_EQ(CountryLookups(), 0);

    analyticsReady = true;
    Seconds(0.3);
    EXPECT_TRUE(user->IsFirebaseAvailable());
    ASSERT_TRUE(Answered([&] { return !user->Token().empty(); }));
    EXPECT_TRUE(user->IsLoggedIn());
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(auth.UserOfToken(user->Token()), user->GetUserId());
    EXPECT_FALSE(log.Contains(user->Token()));
    EXPECT_FALSE(log.Contains(user->GetUserId()));

    // A backend request now carries the token as its session and signs with the user id.
    network->GetGlobalLeaderboardRequest("de", [](const GetLeaderboardResponseDTO&) {});
    // Two requests are awaited, the country lookup that follows the sign-in and the leaderboard's.
    // The second is then found by the start of its path, not by its position.
    ASSERT_TRUE(server.WaitForRequests(2));
    const auto requests = server.Requests();
    const auto sent = std::find_if(requests.begin(), requests.end(), [](const peers::RecordedRequest& r) {
        return r.path.rfind("/app/", 0) == 0;
    });
    ASSERT_NE(sent, requests.end());
    ASSERT_EQ(sent->cookies.size(), 1u);
    EXPECT_EQ(sent->cookies[0].first, "__session");
    EXPECT_EQ(auth.UserOfToken(sent->cookies[0].second), user->GetUserId());
    // The expected hash is worked out from the body as it was received, with the salt taken from
    // that body and the user id appended.
    EXPECT_EQ(sent->Header("hash"), Digest(SaltOf(sent->body) + user->GetUserId(), sent->body));

    // The same device signs in to the same account in a later run: its credential is kept.
    const auto credential = DataFolder() / device::LocalAnonymousAuth::CredentialFileName;
    ASSERT_TRUE(engine::Files::Exists(credential));
    // Masking with perms::all leaves the nine read, write and execute bits, which must be exactly
    // 0600.
    EXPECT_EQ(std::filesystem::status(credential).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string firstUser = user->GetUserId();
    // A second object over the same data folder plays the later run; the account count staying at
    // 1 shows that no new account was made for it.
    device::LocalAnonymousAuth again(engine.MainThread(), auth.Address(),
                                     peers::TestCertificates::Get().CaFile().string());
    std::string secondUser;
    again.SignInAnonymously([&](device::AuthOutcome, const device::AuthAccount& account, const std::string&) {
        secondUser = account.userId;
    });
    ASSERT_TRUE(Answered([&] { return !secondUser.empty(); }));
    EXPECT_EQ(secondUser, firstUser);
    EXPECT_EQ(auth.Accounts(), 1);
}

TEST_F(ProfileSignInTest, AttemptsComeAMinuteApartUntilOneSucceedsAndOnlyOneTokenRoutineRuns) {
    auth.SetSignInMode(peers::AuthPeer::Mode::Fail);
    analyticsReady = true;
    Seconds(0.3);
    ASSERT_TRUE(Answered([&] { return log.Contains("SignInAnonymouslyAsync encountered an error: "); }));
    EXPECT_EQ(auth.SignIns(), 1);
    // The first attempt falls in the first 0.3 s. At 59.3 s the minute is not over, at 60.8 s it
    // is, so the two checks bracket the second attempt.
    Seconds(59);
    EXPECT_EQ(auth.SignIns(), 1);
    Seconds(1.5);
    ASSERT_TRUE(Answered([&] { return auth.SignIns() == 2; }));

    // An attempt still out when the next one starts: both succeed, one token routine asks.
    auth.SetSignInMode(peers::AuthPeer::Mode::Answer);
    auth.HoldNextSignIn();
    // The third attempt starts by 120.8 s and is held at the peer; the fourth, by 180.8 s, is
    // answered and logs the user in. Releasing the third then gives a second success.
    Seconds(60);
    ASSERT_TRUE(Answered([&] { return auth.SignIns() == 3; }));
    Seconds(60);
    ASSERT_TRUE(Answered([&] { return user->IsLoggedIn(); }));
    EXPECT_EQ(auth.SignIns(), 4);
    auth.ReleaseHeldSignIn();
    ASSERT_TRUE(Answered([&] { return log.Count("User signed in successfully") == 2; }));
    ASSERT_TRUE(Answered([&] { return auth.TokenRequests() >= 1; }));
    // A further second of frames gives a second token routine the chance to ask, which the exact
    // count would reveal.
    Seconds(1);
    EXPECT_EQ(auth.TokenRequests(), 1);
    Seconds(120);
    EXPECT_EQ(auth.SignIns(), 4);
    EXPECT_EQ(auth.TokenRequests(), 1);
}

TEST_F(ProfileSignInTest, TheTokenIsRefreshedAfterHalfAnHourAndAskedAgainAfterAFailureOrAnEmptyAnswer) {
    analyticsReady = true;
    Seconds(0.3);
    ASSERT_TRUE(Answered([&] { return !user->Token().empty(); }));
    const std::string first = user->Token();
    // The half hour is approached from both sides: 29 minutes and some frames must not cause a
    // request, one more minute must.
    clock.Advance(std::chrono::minutes(29));
    Seconds(30);
    EXPECT_EQ(auth.TokenRequests(), 1);
    clock.Advance(std::chrono::minutes(1));
    // The clock's jump alone sends nothing: the routine has to run in a frame to notice that the
    // token is due, and 10.5 s of frames suffice for that.
    Seconds(10.5);
    ASSERT_TRUE(Answered([&] { return user->Token() != first; }));
    EXPECT_EQ(auth.TokenRequests(), 2);

    for (const auto mode : {peers::AuthPeer::Mode::Fail, peers::AuthPeer::Mode::Empty}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auth.SetTokenMode(mode);
        const std::string kept = user->Token();
        const int asked = auth.TokenRequests();
        clock.Advance(std::chrono::minutes(30));
        Seconds(10.5);
        ASSERT_TRUE(Answered([&] { return auth.TokenRequests() >= asked + 1; }));
        // Paced, so that the bad answer can arrive and the routine ask again within these frames.
        // The old token must stay in use meanwhile.
        PacedSeconds(12);
        EXPECT_EQ(user->Token(), kept);
        EXPECT_GE(auth.TokenRequests(), asked + 2);
    }
    EXPECT_TRUE(log.Contains("Token Task encountered an error: "));
    auth.SetTokenMode(peers::AuthPeer::Mode::Answer);
    // No clock advance is needed: the bad answers left the token overdue. The successes are then
    // three: the first token, the half-hour refresh and this one.
    Seconds(10.5);
    ASSERT_TRUE(Answered([&] { return log.Count("Token Get Success") == 3; }));
}

// The country lookup's answer and what the profile stores of it.
struct CountryCase {
    const char* answer;
    const char* stored;
};

// GoogleTest finds this through the argument's namespace and names the case by its stored code;
// otherwise it would print the bytes of two pointers.
void PrintTo(const CountryCase& c, std::ostream* out) {
    *out << c.stored;
}

class ProfileSignInCountryTest : public ProfileSignInTest,
                                 public ::testing::WithParamInterface<CountryCase> {};

// A code the flag table has is kept, another is stored as unknown; either is flagged for upload.
TEST_P(ProfileSignInCountryTest, TheCountryIsLookedUpOnceSignedInAndStoredByTheFlagTable) {
    // Replaces the fixture's answer before the gate opens, so the first lookup already meets the
    // case's own.
    server.Script("/geo/json", {200, "application/json", {}, GetParam().answer});
    Seconds(20);
    EXPECT_EQ(CountryLookups(), 0);
    analyticsReady = true;
    Seconds(0.3);
    ASSERT_TRUE(Answered([&] { return CountryFlagged(); }));
    EXPECT_EQ(user->CurrentUser().Country, GetParam().stored);
    EXPECT_EQ(CountryLookups(), 1);
    // "DE" is in the table and counts as a set country; "XX" is not, and the "unknown" stored for
    // it does not count as set.
    EXPECT_EQ(user->IsUserSetCountry(), std::string(GetParam().stored) != "unknown");
}

INSTANTIATE_TEST_SUITE_P(Answers, ProfileSignInCountryTest,
                         ::testing::Values(CountryCase{R"({"status":"success","countryCode":"DE"})", "de"},
                                           CountryCase{R"({"status":"success","countryCode":"XX"})",
                                                       "unknown"}));

TEST_F(ProfileSignInTest, ASetCountryIsNotLookedUp) {
    user->SetCountryCode("fr");
    analyticsReady = true;
    Seconds(0.3);
    ASSERT_TRUE(Answered([&] { return !user->Token().empty(); }));
    // The token alone proves nothing about the lookup, so frames follow in which one could still
    // be sent.
    Seconds(3);
    EXPECT_EQ(CountryLookups(), 0);
    EXPECT_EQ(user->GetCountryCode(), "fr");
}

TEST_F(ProfileSignInTest, AFailedCountryLookupIsAskedAgainASecondOfGameTimeLaterUntilOneSucceeds) {
    server.Script("/geo/json", {500, "application/json", {}, "{}"});
    analyticsReady = true;
    std::vector<double> askedAt;
    // A hundred frames of 0.1 s make 10 s of game time. Each lookup is stamped with the time of
    // the frame in which it was first seen.
    for (int frame = 0; frame < 100; ++frame) {
        PacedSeconds(0.1);
        while (static_cast<int>(askedAt.size()) < CountryLookups()) {
            askedAt.push_back(engine::Time::GameTime());
        }
    }
    ASSERT_GE(askedAt.size(), 3u);
    for (std::size_t i = 1; i < askedAt.size(); ++i) {
        // The small tolerance absorbs rounding in game time that is summed up from frames.
        EXPECT_GE(askedAt[i] - askedAt[i - 1], 1.0 - 1e-6) << i;
    }
    // A failed lookup leaves the country empty; "unknown" is kept for an answer whose code the
    // table lacks.
    EXPECT_EQ(user->CurrentUser().Country, "");
    // Once an answer gives a country, the lookups stop.
    server.Script("/geo/json", {200, "application/json", {}, R"({"status":"success","countryCode":"FR"})"});
    PacedSeconds(3);
    ASSERT_TRUE(Answered([&] { return user->GetCountryCode() == "fr"; }));
    const int lookups = CountryLookups();
    PacedSeconds(5);
    EXPECT_EQ(CountryLookups(), lookups);
}

// The account a social login switched the profile to is signed in with its kept credential at the
// next start, and only while the profile names it; any other start signs in anonymously.
TEST_F(ProfileSignInTest, TheLinkedAccountsCredentialSignsInTheProfileThatNamesIt) {
    auth.AddAccount("uid-linked", "pw-linked-5");
    user->ResetUserForFacebookLogin("uid-linked", "pw-linked-5");
    // The order matters: the first pass uses the credential the login left, the second overwrites
    // it.
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "the profile names the account" : "the credential names another");
        if (!named) {
            // The extra parentheses keep the macro from splitting its argument at the comma inside
            // the braces.
            ASSERT_TRUE((LinkedAccountCredential{"uid-else", "pw-else"}.Write()));
        }
        // The counters run on across both passes, so each pass compares with its own starting
        // values.
        const int anonymous = auth.SignIns();
        const int withPassword = auth.PasswordSignIns();
        // The controllers go first: their storage's writer may still hold the address of the store
        // that is replaced next.
        DestroyControllers();
        OpenPreferences();
        StartUp();
        analyticsReady = true;
        Seconds(0.3);
        ASSERT_TRUE(Answered([&] { return !user->Token().empty(); }));
        EXPECT_EQ(auth.PasswordSignIns() - withPassword, named ? 1 : 0);
        // Exactly one kind of sign-in happens per start: by password when named, anonymously
        // otherwise.
        EXPECT_EQ(auth.SignIns() - anonymous, named ? 0 : 1);
        EXPECT_EQ(user->GetUserId() == "uid-linked", named);
        EXPECT_EQ(auth.UserOfToken(user->Token()), user->GetUserId());
        EXPECT_EQ(user->GetUserPassword(), named ? "pw-linked-5" : "");
        EXPECT_FALSE(log.Contains("pw-linked-5"));
    }
}

}  // namespace
}  // namespace quendle
