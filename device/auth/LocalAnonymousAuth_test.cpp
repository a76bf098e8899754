#include "device/auth/LocalAnonymousAuth.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/testing/TempFolder.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/TestCertificates.h"

namespace device {
namespace {

struct Answer {
    AuthOutcome outcome;
    std::string userId;
    std::string error;
};

// The stand-in against services that are missing, down or talking nonsense: each sign-in ends
// in a failure with a reason and never in an account.
class LocalAnonymousAuthTest : public ::testing::Test {
protected:
    LocalAnonymousAuthTest() { engine::Files::SetDataFolder(_folder.Path()); }
    ~LocalAnonymousAuthTest() override { engine::Files::SetDataFolder({}); }

    Answer SignIn(const std::string& address) {
        LocalAnonymousAuth auth(queue, address, peers::TestCertificates::Get().CaFile().string());
        std::optional<Answer> answer;
        auth.SignInAnonymously(
            [&](AuthOutcome outcome, const AuthAccount& account, const std::string& error) {
                answer = Answer{outcome, account.userId, error};
            });
        EXPECT_FALSE(answer.has_value()) << "answered inside the call";
        EXPECT_TRUE(peers::PumpUntil(
            queue, [&] { return answer.has_value(); }, std::chrono::seconds(30)));
        return answer.value_or(Answer{AuthOutcome::Cancelled, {}, "no answer"});
    }

    engine::MainThreadQueue queue;
    peers::HttpsServer server;

private:
    engine::TempFolder _folder{"auth"};
};

TEST_F(LocalAnonymousAuthTest, AMissingDownOrGarbledServiceFailsTheSignIn) {
    server.Script("/garbled/signInAnonymously", {200, "application/json", {}, "{\"userId\":"});
    server.Script("/empty/signInAnonymously", {200, "application/json", {}, R"({"displayName":"x"})"});
    server.Script("/down/signInAnonymously", {503, "application/json", {}, "{}"});
    // A port that was served a moment ago: now nothing listens there.
    const int closed = [] {
        peers::HttpsServer gone;
        return gone.Port();
    }();
    for (const std::string& address :
         {std::string(), server.Url("/garbled"), server.Url("/empty"), server.Url("/down"),
          std::string("ftp://127.0.0.1:1"), "https://127.0.0.1:" + std::to_string(closed)}) {
        SCOPED_TRACE(address);
        const Answer answer = SignIn(address);
        EXPECT_EQ(answer.outcome, AuthOutcome::Failed);
        EXPECT_TRUE(answer.userId.empty());
        EXPECT_FALSE(answer.error.empty());
    }
}

// The stored credential is taken when it is one (visible ASCII within the size cap); any other file
// is replaced by a new credential, never read whole nor sent, as a missing one is made.
TEST_F(LocalAnonymousAuthTest, AStoredCredentialIsTakenOnlyWhenItIsOne) {
    const std::filesystem::path file = engine::Files::DataFolder() / LocalAnonymousAuth::CredentialFileName;
    struct Case {
        std::string stored;
        bool kept;
    };
    for (const Case& c :
         std::vector<Case>{{"3f9a", true},
                           {std::string(LocalAnonymousAuth::MaxCredentialBytes, 'a'), true},
                           {"", false},
                           {"\xff\xfe\x80", false},
                           {"ab cd", false},
                           {"abcd\n", false},
                           {std::string(LocalAnonymousAuth::MaxCredentialBytes + 1, 'a'), false},
                           {std::string(8 << 20, 'a'), false}}) {
        SCOPED_TRACE(c.stored.substr(0, 16));
        ASSERT_TRUE(engine::Files::WriteAllText(file, c.stored));
        EXPECT_EQ(SignIn("").outcome, AuthOutcome::Failed);
        const auto now = engine::Files::ReadAllText(file);
        ASSERT_TRUE(now);
        if (c.kept) {
            EXPECT_EQ(*now, c.stored);
        } else {
            EXPECT_EQ(now->size(), 64U);
            EXPECT_EQ(now->find_first_not_of("0123456789abcdef"), std::string::npos) << *now;
        }
    }
}

}  // namespace
}  // namespace device
