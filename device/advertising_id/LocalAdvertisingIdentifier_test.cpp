#include "device/advertising_id/LocalAdvertisingIdentifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/advertising_id/StoredAdvertisingId.h"
#include "engine/crypto/Uuid.h"
#include "engine/files/Files.h"
#include "engine/services/testing/EngineHarness.h"

namespace device {
namespace {

constexpr const char* KnownId = "6d92078a-8246-4ba4-ae5b-76104861e7dc";

struct Answer {
    std::string advertisingId;
    bool trackingEnabled = false;
    std::string errorMsg;
};

// A data folder of the test's own and an engine stepped by hand, as a run on the device has.
class LocalAdvertisingIdentifierTest : public ::testing::Test, public engine::EngineHarness {
protected:
    // The answer to one request, stepping frames until it comes; nullopt after `frames`. A later
    // answer still lands in `answers`.
    std::optional<Answer> Ask(LocalAdvertisingIdentifier& service, int frames = 100) {
        const std::size_t before = answers.size();
        service.Request([this](const std::string& id, bool tracking, const std::string& error) {
            answers.push_back({id, tracking, error});
        });
        EXPECT_EQ(answers.size(), before) << "answered inside the call";
        for (int i = 0; i < frames && answers.size() == before; ++i) {
            engine.Step();
        }
        engine.StepFrames(2);
        EXPECT_LE(answers.size(), before + 1);
        return answers.size() > before ? std::optional<Answer>(answers[before]) : std::nullopt;
    }

    std::filesystem::path StoredFile() const { return DataFolder() / StoredAdvertisingId::FileName; }
    std::string Stored() const {
        const auto text = engine::Files::ReadAllText(StoredFile());
        return text ? *text : "(none)";
    }

    std::vector<Answer> answers;
};

TEST_F(LocalAdvertisingIdentifierTest, OneIdentifierIsMadeKeptOwnerOnlyAndGivenInEveryRun) {
    std::string first;
    {
        LocalAdvertisingIdentifier service;
        const auto answer = Ask(service);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(engine::Uuid::IsText(answer->advertisingId)) << answer->advertisingId;
        EXPECT_TRUE(answer->trackingEnabled);
        EXPECT_EQ(answer->errorMsg, "");
        first = answer->advertisingId;
        EXPECT_EQ(Stored(), first);
        EXPECT_EQ(std::filesystem::status(StoredFile()).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(Ask(service)->advertisingId, first);
        EXPECT_EQ(service.Record().CallNames(),
                  (std::vector<std::string>{"Request", "Answered", "Request", "Answered"}));
    }
    // The next run of the app on the same device.
    LocalAdvertisingIdentifier next;
    EXPECT_EQ(Ask(next)->advertisingId, first);
    const auto record = engine::Files::ReadAllText(next.Record().Path());
    ASSERT_TRUE(record);
    EXPECT_NE(record->find(R"("call":"Answered","identifierGiven":true,"trackingEnabled":true)"),
              std::string::npos);
    EXPECT_EQ(record->find(first), std::string::npos) << "the record holds the identifier";
    EXPECT_FALSE(log.Contains(first));
}

TEST_F(LocalAdvertisingIdentifierTest, LimitedTrackingGivesNoIdentifierAndKeepsTheDevicesOwn) {
    AdvertisingIdSettings limited;
    limited.limited = true;
    {
        LocalAdvertisingIdentifier service(limited);
        const auto answer = Ask(service);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->advertisingId, "");
        EXPECT_FALSE(answer->trackingEnabled);
        EXPECT_EQ(answer->errorMsg, "");
        EXPECT_FALSE(engine::Files::Exists(StoredFile()));
    }
    ASSERT_TRUE(engine::Files::WriteAllText(StoredFile(), KnownId));
    {
        LocalAdvertisingIdentifier service(limited);
        EXPECT_EQ(Ask(service)->advertisingId, "");
    }
    EXPECT_EQ(Stored(), KnownId);
    LocalAdvertisingIdentifier unlimited;
    EXPECT_EQ(Ask(unlimited)->advertisingId, KnownId);
    EXPECT_EQ(log.Lines().size(), 0U);
}

TEST_F(LocalAdvertisingIdentifierTest, ScriptedFailuresDelaysAndHangsAnswerAsTheServiceWould) {
    AdvertisingIdSettings settings;
    settings.request.failFirst = 2;
    LocalAdvertisingIdentifier service(settings);
    for (int call = 0; call < 2; ++call) {
        const auto failed = Ask(service);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->advertisingId, "");
        EXPECT_FALSE(failed->trackingEnabled);
        EXPECT_EQ(failed->errorMsg, LocalAdvertisingIdentifier::UnavailableError);
    }
    const auto third = Ask(service);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->errorMsg, "");
    EXPECT_EQ(third->advertisingId, Stored());

    // Half a second of 10 ms frames.
    service.ScriptRequest({0.5, 0, false});
    EXPECT_FALSE(Ask(service, 40));
    engine.StepFrames(10);
    EXPECT_EQ(answers.size(), 4U);
    EXPECT_EQ(answers.back().advertisingId, third->advertisingId);

    service.ScriptRequest({0.0, 0, true});
    EXPECT_FALSE(Ask(service, 500));
    EXPECT_EQ(answers.size(), 4U);
    EXPECT_EQ(service.Record().CallNames().back(), "Request");
}

TEST_F(LocalAdvertisingIdentifierTest,
       AStoredFileWithoutAnIdentifierIsReplacedAndOneThatCannotBeWrittenFails) {
    for (const std::string& text : {std::string("6D92078A-8246-4BA4-AE5B-76104861E7DC"),
                                    std::string(KnownId) + "x", std::string(""), std::string("\xff\xfe")}) {
        SCOPED_TRACE(text);
        log.Clear();
        ASSERT_TRUE(engine::Files::WriteAllText(StoredFile(), text));
        LocalAdvertisingIdentifier service;
        const auto answer = Ask(service);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(engine::Uuid::IsText(answer->advertisingId));
        EXPECT_EQ(Stored(), answer->advertisingId);
        EXPECT_EQ(log.Count("is unreadable; a new one replaces it"), 1);
        if (!text.empty()) {
            EXPECT_FALSE(log.Contains(text));
        }
    }

    // A folder where the file belongs: nothing can be read or stored there.
    std::filesystem::remove(StoredFile());
    std::filesystem::create_directories(StoredFile() / "in-the-way");
    LocalAdvertisingIdentifier service;
    const auto answer = Ask(service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->advertisingId, "");
    EXPECT_FALSE(answer->trackingEnabled);
    EXPECT_EQ(answer->errorMsg, LocalAdvertisingIdentifier::NotStoredError);
}

TEST(StoredAdvertisingIdTest, OnlyALowerCaseIdentifierIsRead) {
    const std::string id = KnownId;
    struct Case {
        std::string text;
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {id, id},
        {id + "\n", id},
        {id + " \r\n\t", id},
        {" " + id, std::nullopt},
        {"6D92078A-8246-4BA4-AE5B-76104861E7DC", std::nullopt},
        {id.substr(1), std::nullopt},
        {id + "0", std::nullopt},
        {"6d92078a_8246-4ba4-ae5b-76104861e7dc", std::nullopt},
        {"6d92078a-8246-4ba4-ae5b-76104861e7dg", std::nullopt},
        {id + "\n" + id, std::nullopt},
        {"", std::nullopt},
        {"\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredAdvertisingId::Read(c.text), c.read) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace device
