#include "game/meta/profile/UserController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/time/DeviceClock.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/VersionProvider.h"
#include "game/meta/profile/AnalyticsModuleReadiness.h"
#include "game/meta/profile/EncryptionHelper.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/HashStringHelper.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SyncController.h"
#include "game/records/GameConstants.h"
#include "game/records/TrackerTypes.h"
#include "game/social/flags/CountryFlagController.h"
#include "plugins/VeltoCoroutineController.h"

namespace quendle {
namespace {

constexpr std::string_view NicknamePrefix = "Player";

bool IsQuestEmpty(const std::optional<ReachLevelQuestDTO>& quest) {
    return !quest.has_value() || quest->requiredLevel < 0;
}

bool IsQuestEmpty(const std::optional<DestroyBricksQuestDTO>& quest) {
    return !quest.has_value() || quest->requiredDestroyAmount < 0;
}

int UtcNow() {
    return static_cast<int>(engine::DeviceClock::Current().UtcNowSeconds().value);
}

}  // namespace

UserController::UserController() : _logger(velto::VeltoLogLevels::Log, "UserController") {}

std::string UserController::ApplicationVersion() {
    const VersionProvider& version = VersionProvider::Instance();
    return std::to_string(version.VersionNumber()) + "." + std::to_string(version.BuildNumber());
}

void UserController::InitUser(std::function<void()> onReady) {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _syncController = locator->SyncController;
        _networkController = locator->NetworkController;
        _configController = locator->ConfigController;
        _timeController = locator->TimeController;
    }
    GetUserFromLocalData();
    // The defaults below are written in one save: each save is a synced file write.
    InOneSave([this] { FillDefaults(); });
    if (onReady) {
        onReady();
    }
    StartRoutine(WaitNorvoToInitFirebase());
}

void UserController::InOneSave(const std::function<void()>& changes) {
    if (_holdSaves) {
        changes();
        return;
    }
    _holdSaves = true;
    changes();
    _holdSaves = false;
    if (_heldSave) {
        SaveCurrentUser(*std::exchange(_heldSave, std::nullopt));
    }
}

void UserController::FillDefaults() {
    if (!IsNicknameChanged()) {
        _currentUser.NickName =
            std::string(NicknamePrefix) + std::to_string(engine::Random::Range(10000, 99999));
        Save();
    }
    if (_currentUser.TrackerType.empty()) {
        _currentUser.TrackerType = std::string(ToString(TrackerTypes::None));
        Save();
    }
    constexpr int defaultAmount = GameConstants::TOKEN_POWER_UP_DEFAULT_AMOUNT;
    if (_currentUser.PowerUpList.empty()) {
        SetPowerUpList({{PowerUpTypes::Thunder, defaultAmount},
                        {PowerUpTypes::DoubleBalls, defaultAmount},
                        {PowerUpTypes::RandomLaser, defaultAmount}});
    }
    if (_currentUser.PowerUpUsageList.empty()) {
        SetPowerUpUsageList(
            {{PowerUpTypes::Thunder, 0}, {PowerUpTypes::DoubleBalls, 0}, {PowerUpTypes::RandomLaser, 0}});
    }
    constexpr int questStep = GameConstants::TOKEN_QUEST_REACH_LEVEL_FREQUENCY;
    if (IsQuestEmpty(_currentUser.ReachLevelQuest)) {
        const int level = _currentUser.Level;
        SetReachLevelQuest(ReachLevelQuestDTO(level - level % questStep + questStep));
    }
    if (IsQuestEmpty(_currentUser.DestroyBricksQuest)) {
        SetDestroyBricksQuest(DestroyBricksQuestDTO(GameConstants::TOKEN_QUEST_DESTROY_BRICKS_AMOUNT, 0));
    }
    const auto& tournament = _currentUser.TournamentData;
    if (!tournament || tournament->tournamentBaseId.empty() || tournament->tournamentGroupId.empty()) {
        SetDefaultTournamentData();
    }
    if (!_currentUser.GuildData || _currentUser.GuildData->guildId.empty()) {
        SetDefaultGuildData();
    }
    ArrangeFullLifeTimestamp();
}

engine::Routine UserController::WaitNorvoToInitFirebase() {
    const auto ready = [] { return AnalyticsModuleReadiness::IsInitCompleted(); };
    co_await engine::WaitUntil(ready);
    SetFirebaseAvailable(true);
    StartRoutine(InitializeFirebase());
}

engine::Routine UserController::InitializeFirebase() {
    // A new attempt every minute, whether or not the last one has answered.
    while (!IsLoggedIn()) {
        co_await engine::NextFrame();
        SignInAnonymously();
        co_await engine::WaitForSeconds(SignInRetrySeconds);
    }
}

void UserController::SignInAnonymously() {
    device::AnonymousAuth* auth = device::AnonymousAuth::Current();
    if (auth == nullptr) {
        engine::Log::Error("SignInAnonymouslyAsync encountered an error: no authentication service");
        return;
    }
    const engine::ObjectRef<UserController> self(this);
    auth->SignInAnonymously(
        [self](device::AuthOutcome outcome, const device::AuthAccount& account, const std::string& error) {
            if (UserController* user = self.Get()) {
                user->OnSignInAnswer(outcome, account, error);
            }
        });
}

void UserController::OnSignInAnswer(device::AuthOutcome outcome, const device::AuthAccount& account,
                                    const std::string& error) {
    if (outcome == device::AuthOutcome::Cancelled) {
        engine::Log::Error("SignInAnonymouslyAsync was canceled.");
        return;
    }
    if (outcome == device::AuthOutcome::Failed) {
        engine::Log::Error("SignInAnonymouslyAsync encountered an error: " + error);
        return;
    }
    // Attempts still out when the first one succeeded answer with the same account.
    if (!_account) {
        _account = account;
        SetSignedInUserId(account.userId);
    }
    engine::Log::Info("User signed in successfully: " + account.displayName);
    if (!_tokenRoutineStarted) {
        _tokenRoutineStarted = true;
        StartRoutine(UpdateToken());
    }
    if (!IsUserSetCountry()) {
        FindCountryCode();
    }
}

engine::Routine UserController::UpdateToken() {
    const auto inFlight = [this] { return _tokenRequestInFlight; };
    while (true) {
        const std::int64_t now = engine::DeviceClock::Current().UtcNowMilliseconds().value;
        device::AnonymousAuth* auth = device::AnonymousAuth::Current();
        if (auth != nullptr && _account &&
            (!_lastTokenTime || std::llabs(now - *_lastTokenTime) >= TokenRefreshMilliseconds)) {
            _tokenRequestInFlight = true;
            const engine::ObjectRef<UserController> self(this);
            auth->GetIdToken(
                *_account, true,
                [self](device::AuthOutcome outcome, const std::string& token, const std::string& error) {
                    if (UserController* user = self.Get()) {
                        user->OnTokenAnswer(outcome, token, error);
                    }
                });
        }
        co_await engine::WaitForSeconds(TokenCheckSeconds);
        co_await engine::WaitWhile(inFlight);
    }
}

void UserController::OnTokenAnswer(device::AuthOutcome outcome, const std::string& token,
                                   const std::string& error) {
    _tokenRequestInFlight = false;
    if (outcome == device::AuthOutcome::Cancelled) {
        engine::Log::Error("Token Task was canceled.");
        return;
    }
    if (outcome == device::AuthOutcome::Failed) {
        engine::Log::Error("Token Task encountered an error: " + error);
        return;
    }
    // An empty answer changes nothing: the token is asked for again at the next check.
    if (token.empty()) {
        return;
    }
    engine::Log::Info("Token Get Success");
    SetToken(token);
    _lastTokenTime = engine::DeviceClock::Current().UtcNowMilliseconds().value;
}

void UserController::FindCountryCode() {
    NetworkController* network = _networkController.Get();
    if (network == nullptr) {
        engine::Log::Error("UserController: no backend client to look the country up with");
        return;
    }
    const engine::ObjectRef<UserController> self(this);
    network->FindCountryCode([self](const CountryCodeResponseDTO& answer) {
        if (UserController* user = self.Get()) {
            user->OnCountryAnswer(answer);
        }
    });
}

void UserController::OnCountryAnswer(const CountryCodeResponseDTO& answer) {
    if (answer.status != "success") {
        const engine::ObjectRef<UserController> self(this);
        velto::VeltoCoroutineController::DoAfterGivenTime(CountryRetrySeconds, [self] {
            if (UserController* user = self.Get()) {
                user->FindCountryCode();
            }
        });
        return;
    }
    std::string code = answer.countryCode;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const ControllerManager* locator = ControllerManager::Instance();
    const CountryFlagController* flags = locator != nullptr ? locator->CountryFlagController.Get() : nullptr;
    bool known = false;
    if (flags != nullptr) {
        known = flags->HasCountry(code);
    } else {
        SkipAbsentControllerCall("UserController", "CountryFlagController.HasCountry");
    }
    SetCountryCode(known ? code : "unknown");
}

void UserController::ArrangeFullLifeTimestamp() {
    // In 64 bits: a stored time far in the past (the mirror file has no hash) must not overflow.
    const int now = UtcNow();
    if (static_cast<std::int64_t>(_currentUser.FullLifeTimestamp) - now > MaxFullLifeLeadSeconds) {
        SetFullLifeTimestamp(now);
    }
}

std::string UserController::ProfileHash(std::string_view json) {
    return HashStringHelper::GetSha256Hash(json, GameBackendSettings::Current().profileHashSalt);
}

std::string UserController::StoredText(const User& user, std::int64_t saveSequence) {
    // The profile's own members, then the save's number: readers that do not know it skip it.
    std::string text = engine::RecordJson::ToText(user);
    text.pop_back();
    text += ",\"" + std::string(SaveSequenceMember) + "\":" + std::to_string(saveSequence) + "}";
    return text;
}

engine::Result<UserController::StoredCopy> UserController::ParseStoredText(std::string_view text) {
    auto value = engine::Json::Parse(text);
    if (!value) {
        return engine::Result<StoredCopy>::Failure(value.Error());
    }
    auto user = engine::RecordJson::FromValue<User>(*value);
    if (!user) {
        return engine::Result<StoredCopy>::Failure(user.Error());
    }
    // A copy written before saves were numbered counts as the oldest.
    return engine::Result<StoredCopy>::Success(
        {std::move(*user), engine::Json::Get<std::int64_t>(*value, SaveSequenceMember, 0)});
}

std::optional<UserController::StoredCopy> UserController::ReadStoredText(std::string_view text,
                                                                         std::string_view source) {
    auto parsed = ParseStoredText(text);
    if (!parsed) {
        _logger.Log(velto::VeltoLogLevels::Warning,
                    std::string(source) + " is unreadable: " + parsed.Error());
        engine::Log::Warning("UserController: the stored profile in " + std::string(source) +
                             " is unreadable");
        return std::nullopt;
    }
    return std::move(*parsed);
}

void UserController::GetUserFromLocalData() {
    engine::Preferences& preferences = engine::Preferences::Current();
    std::optional<StoredCopy> loaded;
    bool mirrorTried = false;
    if (preferences.HasKey(CurrentUserKey)) {
        engine::Log::Info("Getting CurrentUser from local data.");
        const std::string text = preferences.GetString(CurrentUserKey);
        if (!preferences.HasKey(CurrentUserHashKey)) {
            loaded = ReadMirror();
            mirrorTried = true;
            if (!loaded) {
                const GameBackendSettings& settings = GameBackendSettings::Current();
                auto plain = EncryptionHelper::Decrypt(text, settings.savePassword, settings.saveSalt);
                if (plain) {
                    loaded = ReadStoredText(plain.Value(), "the older stored form");
                } else {
                    engine::Log::Warning("UserController: the older stored profile cannot be decrypted: " +
                                         plain.Message());
                }
            }
        } else if (ProfileHash(text) == preferences.GetString(CurrentUserHashKey)) {
            loaded = ReadStoredText(text, "the preferences");
            // The store reaches its file only when flushed, the mirror at every save: after a
            // crash the mirror may hold later saves, and then it is the copy to take.
            if (loaded && engine::Files::Exists(GetCurrentUserPath())) {
                std::optional<StoredCopy> mirror = ReadMirror();
                if (mirror && mirror->saveSequence > loaded->saveSequence) {
                    loaded = std::move(mirror);
                }
            }
        }
    }
    if (!loaded && !mirrorTried) {
        loaded = ReadMirror();
    }
    if (!loaded) {
        engine::Log::Info("There is no user in local data.");
        loaded = StoredCopy{User(ApplicationVersion()), 0};
    }
    _currentUser = std::move(loaded->user);
    _saveSequence = std::max(_saveSequence, loaded->saveSequence);
    TakePassword(_currentUser);
    _isUserLoggedIn = true;
    OnUserDataLoaded.Invoke();
}

void UserController::TakePassword(User& user) {
    if (!user.Password.empty()) {
        _userPassword = std::exchange(user.Password, std::string());
    }
}

void UserController::SaveCurrentUser(bool forceSave) {
    if (_holdSaves) {
        _heldSave = _heldSave.value_or(false) || forceSave;
        return;
    }
    const std::string json = StoredText(_currentUser, ++_saveSequence);
    // A line before and after each save says what it keeps, so that a crash test can tell what
    // a save promised and whether a kill landed inside one.
    const std::string digest = ProfileHash(json);
    const std::string progress = SavedProgress(_currentUser, _saveSequence, digest);
    engine::Log::Info("UserController: saving the profile: " + progress);
    engine::Preferences& preferences = engine::Preferences::Current();
    preferences.SetString(CurrentUserKey, json);
    preferences.SetString(CurrentUserHashKey, digest);
    if (!_writer) {
        _writer =
            std::make_unique<ProfileWriter>([this](const ProfileWriter::Save& save) { WriteSave(save); });
    }
    _writer->Hand({_saveSequence, json, progress, forceSave, GetCurrentUserPath(), &preferences});
}

void UserController::WriteSave(const ProfileWriter::Save& save) const {
    const bool stored = save.forced && save.preferences->Save();
    if (WriteMirror(save.mirror, save.text) || stored) {
        engine::Log::Info("UserController: the profile is saved: " + save.progress);
    }
}

void UserController::FlushSaves() {
    if (_writer) {
        _writer->Flush();
    }
}

void UserController::OnApplicationPause(bool paused) {
    if (paused) {
        FlushSaves();
    }
}

void UserController::OnDestroy() {
    FlushSaves();
}

std::string UserController::SavedProgress(const User& user, std::int64_t saveSequence,
                                          std::string_view digest) {
    return "save=" + std::to_string(saveSequence) + " level=" + std::to_string(user.Level) +
           " gold=" + std::to_string(user.Gold) +
           " fullLifeTimestamp=" + std::to_string(user.FullLifeTimestamp) +
           " infiniteLifeTimestamp=" + std::to_string(user.InfiniteLifeTimestamp) +
           " digest=" + std::string(digest);
}

std::optional<User> UserController::LoadCurrentUserFromLocal() {
    std::optional<StoredCopy> mirror = ReadMirror();
    return mirror ? std::optional<User>(std::move(mirror->user)) : std::nullopt;
}

std::optional<UserController::StoredCopy> UserController::ReadMirror() {
    FlushSaves();
    const std::filesystem::path path = GetCurrentUserPath();
    if (!engine::Files::Exists(path)) {
        _logger.Log(velto::VeltoLogLevels::Warning, "There is no progress data in local!");
        return std::nullopt;
    }
    auto text = engine::Files::ReadAllText(path);
    std::string error = text ? std::string() : text.Error();
    if (text) {
        auto parsed = ParseStoredText(*text);
        if (parsed) {
            return std::move(*parsed);
        }
        error = parsed.Error();
    }
    engine::Files::Delete(path);
    _logger.Log(velto::VeltoLogLevels::Warning, "Load progress data from local error -> " + error);
    return std::nullopt;
}

void UserController::SaveCurrentUserToLocal(const User& user) {
    // After the writer's saves, which would otherwise overwrite this one.
    FlushSaves();
    WriteMirror(StoredText(user, _saveSequence));
}

bool UserController::WriteMirror(std::string_view text) {
    return WriteMirror(GetCurrentUserPath(), text);
}

bool UserController::WriteMirror(const std::filesystem::path& path, std::string_view text) const {
    // Written whole through a temporary file and owner-only: a crash never leaves half a profile.
    const auto status = engine::Files::WriteAllText(path, text, engine::FileAccess::OwnerOnly);
    if (!status) {
        _logger.Log(velto::VeltoLogLevels::Warning, "Save current user local error -> " + status.Error());
        return false;
    }
    return true;
}

void UserController::DeleteCurrentUserFromLocal() {
    FlushSaves();
    const auto status = engine::Files::Delete(GetCurrentUserPath());
    if (!status) {
        _logger.Log(velto::VeltoLogLevels::Warning,
                    "Delete current user from local error -> " + status.Error());
    }
}

std::filesystem::path UserController::GetCurrentUserPath() const {
    return engine::Files::DataFolder() / CurrentUserFileName;
}

bool UserController::IsCurrentUserExistInLocal() const {
    return engine::Files::Exists(GetCurrentUserPath());
}

void UserController::SetToken(std::string token) {
    if (token.empty()) {
        return;
    }
    _token = std::move(token);
    OnTokenReceived.Invoke();
}

void UserController::SetSignedInUserId(std::string userId) {
    _signedInUserId = std::move(userId);
}

std::string UserController::GetUserId() const {
    return _signedInUserId.value_or(std::string());
}

void UserController::Flag(SyncFlagEnum flag) {
    if (SyncController* sync = _syncController.Get()) {
        sync->TriggerSyncFlag(flag);
    }
}

void UserController::SetUserLevel(int level) {
    _currentUser.Level = level;
    Flag(SyncFlagEnum::LevelProgress);
    Save();
}

void UserController::SetUserHighScore(int score) {
    _currentUser.HighScore = score;
    Flag(SyncFlagEnum::LevelProgress);
    Save();
}

bool UserController::IsUserCompleteAllLevels() const {
    return _currentUser.Level > GameConstants::MAX_LEVEL;
}

void UserController::SetMaxPlayedLevel(int level) {
    _currentUser.MaxPlayedLevel = level;
    Save();
}

void UserController::SetLastLevelTryCount(int count) {
    _currentUser.LastLevelTryCount = std::min(MaxLastLevelTryCount, count);
    Save();
}

void UserController::SetLastLevelLostCount(int count) {
    _currentUser.LastLevelLostCount = count;
    Save();
}

void UserController::SetUserDifficultyTier(int tier) {
    _currentUser.UserDifficultyTier = tier;
    Save();
}

void UserController::SetUserTrophy(int trophy) {
    _currentUser.Trophy = trophy;
    Save();
}

void UserController::SetUserMaxReachedTrophy(int trophy) {
    _currentUser.MaxReachedTrophy = trophy;
    Save();
}

void UserController::SetGold(int gold) {
    const int old = _currentUser.Gold;
    _currentUser.Gold = gold;
    Flag(SyncFlagEnum::Gold);
    Forced();
    OnGoldUpdated.Invoke(gold - old);
}

void UserController::SetPowerUpList(std::vector<PowerUpDTO> list) {
    _currentUser.PowerUpList = std::move(list);
    Flag(SyncFlagEnum::PowerUp);
    Save();
}

PowerUpDTO& UserController::FindOrAddPowerUp(std::vector<PowerUpDTO>& list, PowerUpTypes type) {
    auto found =
        std::find_if(list.begin(), list.end(), [type](const PowerUpDTO& p) { return p.powerUpType == type; });
    if (found != list.end()) {
        return *found;
    }
    return list.emplace_back(type, GameConstants::TOKEN_POWER_UP_DEFAULT_AMOUNT);
}

void UserController::SetPowerUpAmount(PowerUpTypes type, int amount) {
    std::vector<PowerUpDTO> list = _currentUser.PowerUpList;
    FindOrAddPowerUp(list, type).powerUpAmount = amount;
    SetPowerUpList(std::move(list));
}

void UserController::IncreasePowerUpAmount(PowerUpTypes type, int amount) {
    std::vector<PowerUpDTO> list = _currentUser.PowerUpList;
    FindOrAddPowerUp(list, type).powerUpAmount += amount;
    SetPowerUpList(std::move(list));
}

void UserController::DecreasePowerUpAmount(PowerUpTypes type, int amount) {
    std::vector<PowerUpDTO> list = _currentUser.PowerUpList;
    FindOrAddPowerUp(list, type).powerUpAmount -= amount;
    SetPowerUpList(std::move(list));
}

void UserController::SetPowerUpUsageList(std::vector<PowerUpUsageDTO> list) {
    _currentUser.PowerUpUsageList = std::move(list);
    Save();
}

void UserController::IncreasePowerUpUsageAmount(PowerUpTypes type, int amount) {
    auto& list = _currentUser.PowerUpUsageList;
    auto found = std::find_if(list.begin(), list.end(),
                              [type](const PowerUpUsageDTO& p) { return p.powerUpType == type; });
    if (found == list.end()) {
        found = list.insert(list.end(), PowerUpUsageDTO(type, 0));
    }
    found->powerUpUsageAmount += amount;
    Save();
}

void UserController::SetReachLevelQuest(ReachLevelQuestDTO quest) {
    _currentUser.ReachLevelQuest = quest;
    Flag(SyncFlagEnum::Quest);
    Save();
}

void UserController::SetDestroyBricksQuest(DestroyBricksQuestDTO quest) {
    _currentUser.DestroyBricksQuest = quest;
    Flag(SyncFlagEnum::Quest);
    Save();
}

void UserController::SetFullLifeTimestamp(int stamp) {
    _currentUser.FullLifeTimestamp = stamp;
    Flag(SyncFlagEnum::Life);
    Forced();
}

void UserController::SetInfiniteLifeTimestamp(int stamp) {
    _currentUser.InfiniteLifeTimestamp = stamp;
    Flag(SyncFlagEnum::Life);
    Forced();
}

void UserController::SetNickname(std::string nickname) {
    _currentUser.NickName = std::move(nickname);
    Flag(SyncFlagEnum::Nickname);
    Save();
}

bool UserController::IsNicknameChanged() const {
    const std::string_view name = _currentUser.NickName;
    if (name.empty()) {
        return false;
    }
    // A default name is "Player" and digits only, 11 or 14 characters in all; any other was chosen.
    const bool defaultForm = name.starts_with(NicknamePrefix) && (name.size() == 11 || name.size() == 14) &&
                             std::all_of(name.begin() + NicknamePrefix.size(), name.end(),
                                         [](char c) { return c >= '0' && c <= '9'; });
    return !defaultForm;
}

std::string UserController::GetCountryCode() const {
    if (_currentUser.Country.empty()) {
        return "unknown";
    }
    std::string code = _currentUser.Country;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

void UserController::SetCountryCode(std::string country) {
    _currentUser.Country = std::move(country);
    Flag(SyncFlagEnum::Country);
    Save();
}

bool UserController::IsUserSetCountry() const {
    return !_currentUser.Country.empty() && _currentUser.Country != "unknown";
}

void UserController::SetTrackerType(std::string trackerType) {
    _currentUser.TrackerType = std::move(trackerType);
    Flag(SyncFlagEnum::Tracker);
    Save();
}

void UserController::SetLaserRushTier(LaserRushTiers tier) {
    _currentUser.LaserRushTier = tier;
    Flag(SyncFlagEnum::LaserRush);
    Forced();
}

void UserController::SetAdsRemoved(bool removed) {
    _currentUser.IsAdsRemoved = removed;
    Forced();
}

void UserController::SetAdsRemovedSubscription(bool removed) {
    _currentUser.IsAdsRemovedSubscription = removed;
    Forced();
}

void UserController::SetBeginnerBundlePurchased(bool purchased) {
    _currentUser.IsBeginnerBundlePurchased = purchased;
    Forced();
}

void UserController::SetLastPurchaseTimestamp(int stamp) {
    _currentUser.LastPurchaseTimestamp = stamp;
    Save();
}

void UserController::SetSubscriptionType(SubscriptionTypes type) {
    _currentUser.SubscriptionType = type;
    Forced();
}

void UserController::SetSubscriptionEndTimestamp(int stamp) {
    _currentUser.SubscriptionEndTimestamp = stamp;
    Forced();
}

void UserController::SetSubscriptionRewardsClaimTimestamp(int stamp) {
    _currentUser.SubscriptionRewardsClaimTimestamp = stamp;
    Forced();
}

void UserController::SetFreeGoldNextClaimTimestamp(int stamp) {
    _currentUser.FreeGoldNextClaimTimestamp = stamp;
    Save();
}

void UserController::SetRewardedVideoRemainingLimit(int limit) {
    _currentUser.RewardedVideoRemainingLimit = limit;
    Save();
}

void UserController::DecreaseRewardedVideoRemainingLimit(int amount) {
    _currentUser.RewardedVideoRemainingLimit = std::max(0, _currentUser.RewardedVideoRemainingLimit - amount);
    Save();
}

void UserController::SetRewardedVideoRemainingLimitCheckDay(int day) {
    _currentUser.RewardedVideoRemainingLimitCheckDay = day;
    Save();
}

void UserController::SetRewardedReviveLastWatch(int day) {
    _currentUser.RewardedReviveLastWatchData = day;
    Save();
}

void UserController::SetTournamentData(TournamentDataDTO data) {
    _currentUser.TournamentData = std::move(data);
    Forced();
}

void UserController::SetBrickAmountDelta(int amount) {
    _currentUser.BrickAmountDelta = amount;
    Save();
}

void UserController::SetTournamentBrickAmount(int amount) {
    _currentUser.TournamentBrickAmount = amount;
    Save();
}

void UserController::SetTournamentAboveUserBrickAmount(int amount) {
    _currentUser.TournamentAboveUserBrickAmount = amount;
    Save();
}

void UserController::SetGuildData(GuildDataDTO data) {
    _currentUser.GuildData = std::move(data);
    Forced();
}

void UserController::SetLeaderboardPreviousTotalScore(int score) {
    _currentUser.LeaderboardPreviousTotalScore = score;
    Save();
}

void UserController::SetIsFbLoggedIn(bool loggedIn) {
    _currentUser.IsFbLoggedIn = loggedIn;
    Forced();
}

void UserController::SetIsGdprAccepted() {
    _currentUser.IsGdprAccepted = true;
    Forced();
}

void UserController::IncreaseSessionCount() {
    ++_currentUser.SessionCount;
    Forced();
}

void UserController::CheckMaxLevelChanged() {
    if (_currentUser.LastMaxLevel != GameConstants::MAX_LEVEL) {
        _currentUser.LastMaxLevel = GameConstants::MAX_LEVEL;
        SetUserHighScore(0);
    }
}

void UserController::SetLastRetentionSendDay(int day) {
    _currentUser.LastRetentionSendDay = day;
    Save();
}

void UserController::SetBrickPopupABStatus(int status) {
    _currentUser.BrickPopupABStatus = status;
    Save();
}

void UserController::SetUserInGame(bool inGame) {
    _currentUser.InGame = inGame;
    Save();
}

void UserController::SetSelectedCarId(int id) {
    _currentUser.SelectedCarId = id;
    Save();
    OnSelectedCarUpdated.Invoke();
}

void UserController::SetIsSignupEventSent() {
    _currentUser.IsSignupEventSent = true;
    Save();
}

void UserController::ResetUserForFacebookLogin(const std::string& userId, const std::string& password) {
    const User old = std::move(_currentUser);
    _currentUser = User(ApplicationVersion());
    _currentUser.UserId = userId;
    _userPassword = password;
    _currentUser.IsPasswordNew = true;
    _currentUser.IsFbLoggedIn = true;
    _currentUser.IsAdsRemoved = old.IsAdsRemoved;
    _currentUser.SessionCount = old.SessionCount;
    _currentUser.FirstOpenVersion = old.FirstOpenVersion;
    _currentUser.WinSequence = old.WinSequence;
    _currentUser.IsGdprAccepted = old.IsGdprAccepted;
    Forced();
}

}  // namespace quendle
