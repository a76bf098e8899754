/*
 * Start-up loads the profile, fills its gaps in one save, tells the caller it is ready and then
 * starts the sign-in, whose success may lead on to a country lookup. The setters share one
 * pattern: change _currentUser, raise a sync flag where the value has one, save, then invoke an
 * event if there is one. The sign-in and storage helpers are built on that same _currentUser
 * object, so a profile is replaced by assigning into it. Answers that arrive later reach the
 * controller through an ObjectRef, which is checked before use.
 */
#include "game/meta/profile/UserController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/DeviceClock.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/VersionProvider.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/ProfileSignIn.h"
#include "game/meta/profile/SyncController.h"
#include "game/records/GameConstants.h"
#include "game/records/TrackerTypes.h"
#include "game/social/flags/CountryFlagController.h"
#include "plugins/VeltoCoroutineController.h"

namespace quendle {
namespace {

// FillDefaults builds default names with this prefix and IsNicknameChanged recognises them by it.
// With a different prefix, default names already stored would count as chosen by the player.
constexpr std::string_view NicknamePrefix = "Player";

// A negative requirement marks a quest as unset, just like an absent one; a requirement of 0 still
// counts as a quest.
bool IsQuestEmpty(const std::optional<ReachLevelQuestDTO>& quest) {
    return !quest.has_value() || quest->requiredLevel < 0;
}

bool IsQuestEmpty(const std::optional<DestroyBricksQuestDTO>& quest) {
    return !quest.has_value() || quest->requiredDestroyAmount < 0;
}

// Narrowed to int because the profile keeps its timestamps as int seconds.
int UtcNow() {
    return static_cast<int>(engine::DeviceClock::Current().UtcNowSeconds().value);
}

}  // namespace

// Members are built in the order the class declares them, so _currentUser exists before the
// sign-in and the storage receive it. The hooks capture this, which holds because the controller
// owns the sign-in and outlives it.
UserController::UserController()
    : _signIn(std::make_unique<ProfileSignIn>(
          *this, _currentUser,
          ProfileSignIn::Hooks{[this] { OnTokenReceived.Invoke(); }, [this] { OnSignedIn(); }})),
      _storage(_currentUser) {}

// Defined here, where ProfileSignIn is a complete type; the header merely declares it, and the
// unique_ptr needs the full type to delete it.
UserController::~UserController() = default;

// Version number 3 with build number 120 gives "3.120".
std::string UserController::ApplicationVersion() {
    const VersionProvider& version = VersionProvider::Instance();
    return std::to_string(version.VersionNumber()) + "." + std::to_string(version.BuildNumber());
}

// The order matters: the references are fetched first because the setters flag changes through
// _syncController, the profile is loaded before its gaps are filled, and onReady sees the filled
// profile before the sign-in routine is started. Without a ControllerManager the references stay
// as they were and loading still goes on.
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
    _storage.InOneSave(changes);
}

// Runs at each InitUser, on new and stored profiles alike, and replaces just what is missing. Most
// steps save through their setter, so it has to run inside InOneSave, or a new profile would cause
// a string of separate writes. The tournament and guild setters ask for a forced save, which then
// makes the combined save a forced one.
void UserController::FillDefaults() {
    // IsNicknameChanged is also false for an existing default name, so such a name gets a new
    // number at each start. The range keeps the number at five digits, which gives the 11
    // characters that IsNicknameChanged looks for. The name is written directly, without the
    // Nickname sync flag.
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
    // Tests for an empty list, not for missing types; a type absent from a list that has entries
    // is added later by FindOrAddPowerUp.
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
        // The next multiple of the step strictly above the level: with a step of 10, level 23
        // gives 23 - 3 + 10 = 30, and level 30 gives 40, so a new quest is not already met.
        SetReachLevelQuest(ReachLevelQuestDTO(level - level % questStep + questStep));
    }
    if (IsQuestEmpty(_currentUser.DestroyBricksQuest)) {
        SetDestroyBricksQuest(DestroyBricksQuestDTO(GameConstants::TOKEN_QUEST_DESTROY_BRICKS_AMOUNT, 0));
    }
    const auto& tournament = _currentUser.TournamentData;
    // Both ids are needed; if either is empty the whole record is replaced, not just the empty id.
    if (!tournament || tournament->tournamentBaseId.empty() || tournament->tournamentGroupId.empty()) {
        SetDefaultTournamentData();
    }
    if (!_currentUser.GuildData || _currentUser.GuildData->guildId.empty()) {
        SetDefaultGuildData();
    }
    ArrangeFullLifeTimestamp();
}

// A stored "unknown" counts as no country, so a lookup that ended that way is repeated after the
// next sign-in.
void UserController::OnSignedIn() {
    if (!IsUserSetCountry()) {
        FindCountryCode();
    }
}

engine::Routine UserController::WaitNorvoToInitFirebase() {
    return _signIn->WaitNorvoToInitFirebase();
}

engine::Routine UserController::InitializeFirebase() {
    return _signIn->InitializeFirebase();
}

engine::Routine UserController::UpdateToken() {
    return _signIn->UpdateToken();
}

bool UserController::IsTokenRoutineRunning() const {
    return _signIn->IsTokenRoutineRunning();
}

// The token is kept by the sign-in, not in the profile; the reference points into that object and
// must not outlive this controller.
const std::string& UserController::Token() const {
    return _signIn->Token();
}

void UserController::SetToken(std::string token) {
    _signIn->SetToken(std::move(token));
}

void UserController::SetSignedInUserId(std::string userId) {
    _signIn->SetSignedInUserId(std::move(userId));
}

std::string UserController::GetUserId() const {
    return _signIn->GetUserId();
}

bool UserController::IsLoggedIn() const {
    return _signIn->IsLoggedIn();
}

bool UserController::IsFirebaseAvailable() const {
    return _signIn->IsFirebaseAvailable();
}

void UserController::SetFirebaseAvailable(bool available) {
    _signIn->SetFirebaseAvailable(available);
}

const std::string& UserController::GetUserPassword() const {
    return _signIn->Password();
}

void UserController::FindCountryCode() {
    NetworkController* network = _networkController.Get();
    if (network == nullptr) {
        engine::Log::Error("UserController: no backend client to look the country up with");
        return;
    }
    // The answer may come after this controller is gone, so the callback holds an ObjectRef and
    // not a bare this.
    const engine::ObjectRef<UserController> self(this);
    network->FindCountryCode([self](const CountryCodeResponseDTO& answer) {
        if (UserController* user = self.Get()) {
            user->OnCountryAnswer(answer);
        }
    });
}

// A failed answer schedules one new lookup, and this repeats without a limit until an answer
// reports success. A successful answer ends the chain, even when its country is not recognised and
// "unknown" is stored.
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
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF. "DE" becomes "de" before the flag lookup.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const ControllerManager* locator = ControllerManager::Instance();
    const CountryFlagController* flags = locator != nullptr ? locator->CountryFlagController.Get() : nullptr;
    // Stays false without a flag controller, so the country is then stored as "unknown" too.
    bool known = false;
    if (flags != nullptr) {
        known = flags->HasCountry(code);
    } else {
        SkipAbsentControllerCall("UserController", "CountryFlagController.HasCountry");
    }
    SetCountryCode(known ? code : "unknown");
}

// With now at 1000000, a stamp of 1009000 is exactly 9000 s ahead and is kept, while 1009001 is
// replaced by 1000000. Stamps in the past are left alone. A device clock set back by more than the
// allowed lead can produce such a stamp.
void UserController::ArrangeFullLifeTimestamp() {
    // In 64 bits: a stored time far in the past (the mirror file has no hash) must not overflow.
    const int now = UtcNow();
    if (static_cast<std::int64_t>(_currentUser.FullLifeTimestamp) - now > MaxFullLifeLeadSeconds) {
        SetFullLifeTimestamp(now);
    }
}

std::string UserController::ProfileHash(std::string_view json) {
    return ProfileStorage::ProfileHash(json);
}

std::string UserController::StoredText(const User& user, std::int64_t saveSequence) {
    return ProfileStorage::StoredText(user, saveSequence);
}

std::string UserController::SavedProgress(const User& user, std::int64_t saveSequence,
                                          std::string_view digest) {
    return ProfileStorage::SavedProgress(user, saveSequence, digest);
}

// The loaded profile is assigned into _currentUser, the object the sign-in and the storage were
// given. The stored credential is read before a password found in the profile is handed over.
// OnUserDataLoaded fires before InitUser fills the defaults, so its listeners may still see empty
// lists or quests.
void UserController::GetUserFromLocalData() {
    _currentUser = _storage.Load(ApplicationVersion());
    _signIn->ReadCredential();
    TakePassword(_currentUser);
    // Says that a profile is loaded, not that the backend accepted a sign-in; IsLoggedIn asks the
    // sign-in for that.
    _isUserLoggedIn = true;
    OnUserDataLoaded.Invoke();
}

// The exchange empties the member in the same step that hands the password over, so a later save
// of this profile writes "". An empty password leaves the credential untouched.
void UserController::TakePassword(User& user) {
    if (!user.Password.empty()) {
        _signIn->KeepCredential(user.UserId, std::exchange(user.Password, std::string()));
    }
}

void UserController::SaveCurrentUser(bool forceSave) {
    _storage.Save(forceSave);
}

void UserController::FlushSaves() {
    _storage.Flush();
}

void UserController::OnApplicationPause(bool paused) {
    if (paused) {
        FlushSaves();
    }
}

void UserController::OnDestroy() {
    FlushSaves();
}

// Returns the mirror's content without touching _currentUser; nothing when no profile could be
// read.
std::optional<User> UserController::LoadCurrentUserFromLocal() {
    return _storage.LoadMirror();
}

void UserController::SaveCurrentUserToLocal(const User& user) {
    _storage.WriteMirrorOf(user);
}

void UserController::DeleteCurrentUserFromLocal() {
    _storage.DeleteMirror();
}

std::filesystem::path UserController::GetCurrentUserPath() const {
    return ProfileStorage::MirrorPath();
}

bool UserController::IsCurrentUserExistInLocal() const {
    return ProfileStorage::MirrorExists();
}

// Setters call this before saving because the list of flags is part of the profile and
// SetSyncFlagEnumList does not save by itself: a flag added to it here goes out with the save that
// follows. Without a sync controller the value is still stored, but no flag is raised.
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

// The level has to pass the last one: with 500 levels, 500 is not yet complete and 501 is.
bool UserController::IsUserCompleteAllLevels() const {
    return _currentUser.Level > GameConstants::MAX_LEVEL;
}

void UserController::SetMaxPlayedLevel(int level) {
    _currentUser.MaxPlayedLevel = level;
    Save();
}

// Capped from above, so 7 is stored as 5; smaller counts are stored as given.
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

// The event carries the change, not the new total: going from 100 to 70 sends -30, and setting the
// same amount sends 0. It fires after the save has been requested, so listeners read the new
// value.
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

// A type not yet in the list enters with the default amount, not 0, so increasing a missing type
// by 2 gives the default plus 2. The reference is valid until the list grows again, so it is used
// at once.
PowerUpDTO& UserController::FindOrAddPowerUp(std::vector<PowerUpDTO>& list, PowerUpTypes type) {
    auto found =
        std::find_if(list.begin(), list.end(), [type](const PowerUpDTO& p) { return p.powerUpType == type; });
    if (found != list.end()) {
        return *found;
    }
    return list.emplace_back(type, GameConstants::TOKEN_POWER_UP_DEFAULT_AMOUNT);
}

// Edits a copy and passes it to SetPowerUpList, so the sync flag and the save stay in one place.
// The increase and decrease below work the same way.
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

// Usage counts are changed in place and raise no sync flag. A missing type starts at 0, unlike the
// amounts above.
void UserController::IncreasePowerUpUsageAmount(PowerUpTypes type, int amount) {
    auto& list = _currentUser.PowerUpUsageList;
    auto found = std::find_if(list.begin(), list.end(),
                              [type](const PowerUpUsageDTO& p) { return p.powerUpType == type; });
    if (found == list.end()) {
        // The insertion may move the list's storage, so the iterator is taken anew from its
        // result.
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

// "Player12345" counts as unchanged, while "Player123456" has 12 characters and counts as chosen.
// A player who picks a name of the default form is treated as not having picked one. The prefix
// test comes first, so the digit scan starts inside the name.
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

// Lowers a copy, since the stored text may come in upper case; the profile itself is not changed.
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

// Stops at 0: a limit of 3 decreased by 5 leaves 0, not -2.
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

// Raises no sync flag, as with the guild data below; the forced save is the whole effect besides
// the new value.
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

// The new level count is set before SetUserHighScore, whose save then carries both values. Setting
// it afterwards would leave it out of that save, and the score could be reset again at the next
// start.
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

// The event follows the save and fires even when the same id is chosen again.
void UserController::SetSelectedCarId(int id) {
    _currentUser.SelectedCarId = id;
    Save();
    OnSelectedCarUpdated.Invoke();
}

void UserController::SetIsSignupEventSent() {
    _currentUser.IsSignupEventSent = true;
    Save();
}

// Values not copied from the old profile fall back to those of a new User, so gold, level and
// power-ups do not carry over. FillDefaults is not run here; InitUser does that. Fields are
// written directly so that the switch ends in one forced save.
void UserController::ResetUserForFacebookLogin(const std::string& userId, const std::string& password) {
    const User old = std::move(_currentUser);
    _currentUser = User(ApplicationVersion());
    _currentUser.UserId = userId;
    // The password goes to the sign-in and not into the new profile, which keeps it out of the
    // save below.
    _signIn->KeepCredential(userId, password);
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
