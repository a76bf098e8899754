#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "engine/crypto/Sha256.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/InternetReachability.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/TestCertificates.h"

namespace quendle::testing {

// The engine harness with 100 ms frames and its device clock at StartUtcMs (UTC+1), an SQLite
// preferences store in its data folder, the backend's settings pointing at a loopback HTTPS
// peer, an online device, and the profile's controllers on one locator object.
class MetaFixture : public ::testing::Test, public engine::EngineHarness {
protected:
    static constexpr std::int64_t StartUtcMs = 1798327800000;  // 2026-12-26 11:30:00 UTC
    static constexpr const char* Prefix = "tstPrefixQ";
    static constexpr const char* ProfileSalt = "tstprofil";
    static constexpr const char* SavePassword = "tstSavePwd";
    static constexpr const char* SaveSalt = "tstSaveSalt13";

    MetaFixture() : EngineHarness(Options()) {
        OpenPreferences();
        GameBackendSettings settings;
        settings.backendBaseAddress = server.Url("");
        settings.countryLookupAddress = server.Url("/geo/json");
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        settings.requestHashPrefix = Prefix;
        settings.profileHashSalt = ProfileSalt;
        settings.savePassword = SavePassword;
        settings.saveSalt = SaveSalt;
        settings.supportGameId = "quendle-test";
        settings.adminKey = std::string(128, 'K');
        GameBackendSettings::SetCurrent(settings);
        InternetReachability::SetReporter([this] {
            return online ? NetworkReachability::ReachableViaLocalAreaNetwork
                          : NetworkReachability::NotReachable;
        });
    }

    // The store is destroyed before the harness's objects are, so it is taken out first, once the
    // profile's writer has written what it holds for it.
    ~MetaFixture() override {
        FlushSaves();
        engine::Preferences::SetCurrent(nullptr);
        InternetReachability::SetReporter({});
    }

    static engine::EngineHarnessOptions Options() {
        engine::EngineHarnessOptions options;
        options.frameTime = std::chrono::milliseconds{100};
        options.start = {StartUtcMs};
        options.utcOffset = std::chrono::hours(1);
        return options;
    }

    // A fresh store over the same database file, as after a restart.
    void OpenPreferences() {
        FlushSaves();
        engine::Preferences::SetCurrent(nullptr);
        store = std::make_unique<engine::Preferences>(DataFolder() / engine::Preferences::kFileName);
        engine::Preferences::SetCurrent(store.get());
    }

    // Saves waiting for the profile's writer name the store they were made in: they are written
    // before that store goes.
    void FlushSaves() {
        if (UserController* alive = _user.Get()) {
            alive->FlushSaves();
        }
    }

    // The controllers of the starter scene that this part of the game owns.
    void BuildControllers() {
        engine::GameObject& object = engine.GetWorld().CreateObject("Controllers");
        locator = &object.AddComponent<ControllerManager>();
        config = &object.AddComponent<ConfigController>();
        user = &object.AddComponent<UserController>();
        _user = *user;
        network = &object.AddComponent<NetworkController>();
        sync = &object.AddComponent<SyncController>();
        time = &object.AddComponent<TimeController>();
        session = &object.AddComponent<SessionDataController>();
        locator->ConfigController = config;
        locator->UserController = user;
        locator->NetworkController = network;
        locator->SyncController = sync;
        locator->TimeController = time;
        locator->SessionDataController = session;
        _controllers = &object;
    }

    // The start sequence's calls: client, profile, then (after the profile is ready) the cycle.
    void StartUp() {
        BuildControllers();
        network->Init();
        user->InitUser({});
        sync->Init();
        user->IncreaseSessionCount();
        user->CheckMaxLevelChanged();
    }

    void DestroyControllers() {
        engine.GetWorld().Destroy(*_controllers);
        engine.Step();
    }

    bool Pump(const std::function<bool()>& done,
              std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        return peers::PumpUntil(engine.MainThread(), done, timeout);
    }

    // The digest the backend computes: prefix, salt (with the user id after it), then the text.
    static std::string Digest(const std::string& salt, const std::string& text) {
        return engine::Sha256::HashHex(std::string(Prefix) + salt + text);
    }

    static std::string SaltOf(const std::string& body) {
        auto parsed = engine::Json::Parse(body);
        return parsed ? engine::Json::Get<std::string>(*parsed, "salt", "") : std::string();
    }

    // A reply the backend would send: its body and the "hash" header over it.
    static peers::ScriptedReply Signed(const std::string& body, const std::string& userId = "") {
        peers::ScriptedReply reply;
        reply.body = body;
        reply.headers.emplace_back("hash", Digest(SaltOf(body) + userId, body));
        return reply;
    }

    // The profile a stored text holds, as the profile's own JSON (without the save's number).
    static std::string ProfileOf(const std::string& stored) {
        auto profile = engine::RecordJson::FromText<User>(stored);
        return profile ? engine::RecordJson::ToText(*profile) : std::string();
    }

    bool online = true;
    // The SQLite store in the data folder, the current one.
    std::unique_ptr<engine::Preferences> store;
    peers::HttpsServer server;

    ControllerManager* locator = nullptr;
    ConfigController* config = nullptr;
    UserController* user = nullptr;
    NetworkController* network = nullptr;
    SyncController* sync = nullptr;
    TimeController* time = nullptr;
    SessionDataController* session = nullptr;

private:
    engine::GameObject* _controllers = nullptr;
    // The same controller as `user`, but it knows when the game (a restart) has destroyed it.
    engine::ObjectRef<UserController> _user;
};

}  // namespace quendle::testing
