#include "game/startup/DeviceServices.h"

#include <gtest/gtest.h>

#include <string>

#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/advertising_id/StoredAdvertisingId.h"
#include "engine/crypto/Uuid.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SessionDataController.h"
#include "plugins/VeltoLogController.h"
#include "tests/harness/GameHarness.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/TestCertificates.h"

namespace quendle {
namespace {

// Made before the game and gone after it, so the game's connections are closed by then.
struct BackendPeer {
    peers::HttpsServer server;
};

// The installed game with its backend on a loopback peer; the advertising identifier comes from
// the device's stand-in in the data folder.
class AdvertisingIdentifierRunTest : public ::testing::Test, public BackendPeer, public testing::GameHarness {
protected:
    AdvertisingIdentifierRunTest() {
        GameBackendSettings backend = GameBackendSettings::Current();
        backend.backendBaseAddress = server.Url("");
        backend.caFile = peers::TestCertificates::Get().CaFile().string();
        GameBackendSettings::SetCurrent(backend);
    }

    // Boots to the menu and waits for the session's identifier answer.
    const SessionDataController& Boot() {
        InstallGame();
        engine.Boot("StarterScene");
        EXPECT_GT(FramesUntilScene("MenuScene"), 0);
        const SessionDataController& session = *ControllerManager::Instance()->SessionDataController;
        EXPECT_GT(FramesUntil([&] { return session.AdId().has_value(); }), -1);
        return session;
    }

    // The "userAdId" of a purchase request as the backend received it, sent with the request log
    // on, as a developer build has it.
    std::string PurchaseUserAdId() {
        velto::VeltoLogController::IsLoggingEnabled = true;
        NetworkController& network = *ControllerManager::Instance()->NetworkController;
        bool answered = false;
        network.PurchaseRequest(ProductTypes::Gold5, "quendle.gold5", "EUR", 0.99f, "receipt",
                                [&](const PurchaseResponseDTO&) { answered = true; });
        EXPECT_TRUE(peers::PumpUntil(engine.MainThread(), [&] { return answered; }));
        for (const auto& request : server.Requests()) {
            if (request.path == "/app/purchaseProduct") {
                const auto body = engine::Json::Parse(request.body);
                return body ? engine::Json::Get<std::string>(*body, "userAdId", "(missing)") : "(unreadable)";
            }
        }
        return "(not sent)";
    }
};

TEST_F(AdvertisingIdentifierRunTest, TheSessionAndAPurchaseCarryTheDevicesStoredIdentifier) {
    const SessionDataController& session = Boot();
    const auto stored = engine::Files::ReadAllText(DataFolder() / device::StoredAdvertisingId::FileName);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(engine::Uuid::IsText(*stored));
    EXPECT_EQ(session.AdId(), *stored);
    EXPECT_EQ(PurchaseUserAdId(), *stored);
    // The framework's platform layer asks the same service.
    EXPECT_NE(device::AdvertisingIdentifier::Current(), nullptr);
    EXPECT_EQ(log.Count("IDFA fetched"), 1);
    EXPECT_EQ(log.Count("IDFA could not be fetched"), 0);
    EXPECT_TRUE(log.Contains(R"x("userAdId":"(hidden)")x"));
    EXPECT_FALSE(log.Contains(*stored));
}

TEST_F(AdvertisingIdentifierRunTest, WithLimitedTrackingTheyCarryAnEmptyOneAndNoFailureIsLogged) {
    device::AdvertisingIdSettings limited;
    limited.limited = true;
    engine::Settings::SetCurrent(limited);
    const SessionDataController& session = Boot();
    EXPECT_EQ(session.AdId(), "");
    EXPECT_EQ(PurchaseUserAdId(), "");
    EXPECT_EQ(log.Count("IDFA could not be fetched"), 0);
    EXPECT_FALSE(engine::Files::Exists(DataFolder() / device::StoredAdvertisingId::FileName));
}

}  // namespace
}  // namespace quendle
