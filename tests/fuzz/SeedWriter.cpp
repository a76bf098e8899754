// Writes the seed inputs of the fuzz targets whose inputs have a structure of their own (choice
// bytes before the texts, Thrift messages), from the game's and the services' own writers, so
// the seeds follow the records when they change. fuzz_seeds FOLDER writes FOLDER/<target>/.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "Hadrel.h"
#include "Service.h"
#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "engine/net/ThriftCodec.h"
#include "engine/prefs/Preferences.h"
#include "game/records/CountryCodeResponseDTO.h"
#include "game/records/GameSettings.h"
#include "game/records/GetGuildResponseDTO.h"
#include "game/records/PurchaseResponseDTO.h"
#include "game/records/SupportResponseDTO.h"
#include "game/records/SyncUserDataResponseDTO.h"
#include "game/records/User.h"

namespace {

namespace fs = std::filesystem;
namespace hadrel = HadrelClient::wire;
namespace ovo = OvoClient::wire;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TMessageType;

// The older stored form of {"NickName":"Grünwald","Level":42,"Gold":777}, made outside this code
// base with the fuzz targets' save password and salt (the profile tests' fixture).
constexpr const char* OlderProfile =
    "vasDabVdS/qvmrOU0u8bdRn0MeBcMyFjesVpV4Iysy7zm+2feDMj8M89EKbnkCxQJTtAShIhwy8/YMLUjeC041Kp2KXF8Grj/"
    "3yBCxOmvNG4WReHVBEB3pklSzzZlCZ/";

// main sets this before it calls any writer; every seed path and the preferences scratch folder
// start from it.
fs::path folder;
int written = 0;

// Stores one seed at folder/target/name. A failed write ends the process with status 1, so callers
// have nothing to check, and seeds written earlier stay on disk.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
    const fs::path path = folder / target / name;
    if (!engine::Files::WriteAllText(path, bytes)) {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    // Reached only after a successful write, so the count never includes a failed seed.
    ++written;
}

// Builds the string from a range rather than from a C string, so zero bytes survive: Choice({0,
// 0}) is two bytes long, not empty.
std::string Choice(std::initializer_list<std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A reply message as a service writes it, with the result struct after the header.
template <class Result>
std::string Message(const std::string& method, TMessageType type, const Result& result) {
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    TBinaryProtocol out(buffer);
    // The header carries the method name, the message type and sequence id 1. The struct has to
    // follow it directly, because a reader takes the header first and then decodes the fields.
    out.writeMessageBegin(method, type, 1);
    result.write(&out);
    out.writeMessageEnd();
    return buffer->getBufferAsString();
}

// TApplicationException has a write method like the generated result structs, so Message can
// serialize it too. The T_EXCEPTION type in the header is what tells a reader to expect this
// struct instead of the method's result.
std::string Exception(const std::string& method) {
    return Message(method, apache::thrift::protocol::T_EXCEPTION,
                   apache::thrift::TApplicationException(
                       apache::thrift::TApplicationException::INTERNAL_ERROR, "internal"));
}

// The sample player shared by the profile seeds and the preferences database. A changed field here
// changes the seeds of three targets.
quendle::User Profile() {
    quendle::User user("1.1");
    user.NickName = "Player12345";
    user.Level = 12;
    user.Gold = 250;
    user.FullLifeTimestamp = 1798327800;
    user.PowerUpList = {{quendle::PowerUpTypes::Thunder, 3}};
    user.ReachLevelQuest = quendle::ReachLevelQuestDTO(20);
    return user;
}

void Profiles() {
    const std::string profile = engine::RecordJson::ToText(Profile());
    // Made by count and character, since appending the literal "\0" as a C string would add
    // nothing.
    const std::string nul(1, '\0');
    // The layout is one choice byte, then up to three texts split by zero bytes. Two zero bytes in
    // a row leave the middle text empty, so the second profile lands in third place.
    Seed("stored_profile", "hashed-text-and-mirror", Choice({0x0f}) + profile + nul + nul + profile);
    Seed("stored_profile", "hashed-text", Choice({0x07}) + profile);
    // Here the middle text is "00", and the choice byte differs from the first seed's 0x0f only in
    // bit 0x04.
    Seed("stored_profile", "wrong-hash-and-mirror", Choice({0x0b}) + profile + nul + "00" + nul + profile);
    // The choice byte is followed at once by both separators, so the first two texts are empty and
    // only the third holds the profile.
    Seed("stored_profile", "mirror-only", Choice({0x08}) + nul + nul + profile);
    Seed("older_profile", "profile-to-encrypt", Choice({0x01}) + profile);
    // The only seed of this target whose text is already in the older stored form; the other two
    // supply plain JSON.
    Seed("older_profile", "fixture-older-form", Choice({0x00}) + OlderProfile);
    Seed("older_profile", "settings-to-encrypt",
         Choice({0x03}) + engine::RecordJson::ToText(quendle::GameSettings{true}) + nul + profile);
}

void BackendReplies() {
    quendle::SyncUserDataResponseDTO sync;
    sync.salt = "1234";
    sync.serverTimestamp = 1798327800;
    quendle::PurchaseResponseDTO purchase;
    purchase.salt = "77";
    quendle::GetGuildResponseDTO guild;
    guild.guildId = "g-1";
    guild.guild = engine::JsonValue::object({{"name", "Bricks"}, {"members", 3}});
    quendle::SupportResponseDTO support;
    support.success = true;
    support.data = "ticket 9";
    // Each number becomes the first choice byte and part of the seed names. Kinds 7 and 8
    // deliberately carry the same guild body, so one text is tried under both; kind 13 is literal
    // JSON and does not follow a record.
    const std::vector<std::pair<std::uint8_t, std::string>> bodies = {
        {0, engine::RecordJson::ToText(sync)},
        {7, engine::RecordJson::ToText(guild)},
        {8, engine::RecordJson::ToText(guild)},
        {9, engine::RecordJson::ToText(purchase)},
        {13, R"({"salt":"5","success":true,"userId":"u","nickname":"N","trophy":2})"},
        {15, engine::RecordJson::ToText(support)},
    };
    for (const auto& [kind, body] : bodies) {
        // The third choice byte is 1 for the signed seeds and 0 for the unsigned ones. Kind 15
        // gives the bytes 15, 0, 1 and then the body, in a file named signed-15.
        Seed("backend_reply", "signed-" + std::to_string(kind), Choice({kind, 0, 1}) + body);
        // Adding '\0' as a char keeps the zero byte, so "abc" stands as a second text after the
        // body. The six bodies give twelve seeds in this loop.
        Seed("backend_reply", "unsigned-" + std::to_string(kind), Choice({kind, 0, 0}) + body + '\0' + "abc");
    }
    // The one seed here with a nonzero second choice byte, 10.
    Seed("backend_reply", "server-error", Choice({1, 10, 1}) + R"({"serverReturnCode":-1})");
    quendle::CountryCodeResponseDTO country;
    country.status = "success";
    country.countryCode = "DE";
    Seed("backend_reply", "country", Choice({16, 0, 0}) + engine::RecordJson::ToText(country));
}

// Fills each result struct once and uses it twice: behind a message header for the two reply
// targets, and through ThriftCodec for thrift_codec. A change to a struct therefore reaches both
// kinds of seed.
void Thrift() {
    const engine::ThriftCodec codec;
    hadrel::Hadrel_login_result norvoLogin;
    norvoLogin.success.__set_sessionID("session-1");
    norvoLogin.success.__set_newUser(true);
    // This gives 1,799,999,940,000, while the other service's login below uses 1,800,000,005,000,
    // so the two seeds lie on either side of 1,800,000,000,000.
    norvoLogin.success.__set_serverTime(1'800'000'000'000 - 60'000);
    norvoLogin.success.__set_batchSize(25);
    hadrel::AdvertisementConfig ads;
    ads.__set_interstitialAdFrequency(3);
    norvoLogin.success.config.__set_advertisementConfig({{"default", ads}});
    // The config was filled in place, which does not mark it as present in its parent; only the
    // __set_ methods do that for the field they set.
    norvoLogin.success.__isset.config = true;
    // The generated writer of a result struct emits only a member flagged here. Without the flag
    // the seed would hold an empty result, however many fields were filled in.
    norvoLogin.__isset.success = true;
    hadrel::Hadrel_login_result norvoRefused;
    norvoRefused.error.__set_code(hadrel::ErrorCode::type(3));
    norvoRefused.error.__set_msg("expired");
    norvoRefused.error.__set_params({{"reason", "old"}});
    norvoRefused.__isset.error = true;
    hadrel::Hadrel_isConsentNeeded_result consent;
    consent.success = true;
    consent.__isset.success = true;
    hadrel::Hadrel_dataDownloadRequest_result data;
    data.success.__set_ok(true);
    data.__isset.success = true;
    hadrel::Hadrel_trackEvents_result norvoTrack;
    norvoTrack.success = true;
    norvoTrack.__isset.success = true;
    Seed("norvo_replies", "login",
         Choice({0, 0}) + Message("login", apache::thrift::protocol::T_REPLY, norvoLogin));
    // A refusal is still a T_REPLY, with the error member set instead of success. The next seed is
    // the other kind of failure, a T_EXCEPTION message with no result struct.
    Seed("norvo_replies", "login-refused",
         Choice({0, 0}) + Message("login", apache::thrift::protocol::T_REPLY, norvoRefused));
    Seed("norvo_replies", "login-exception", Choice({0, 0}) + Exception("login"));
    Seed("norvo_replies", "consent",
         Choice({1, 0}) + Message("isConsentNeeded", apache::thrift::protocol::T_REPLY, consent));
    Seed("norvo_replies", "data-download",
         Choice({2, 0}) + Message("dataDownloadRequest", apache::thrift::protocol::T_REPLY, data));
    Seed("norvo_replies", "track",
         Choice({4, 0}) + Message("trackEvents", apache::thrift::protocol::T_REPLY, norvoTrack));

    ovo::Service_login_result ostraLogin;
    ostraLogin.success.__set_sessionID("session-2");
    ostraLogin.success.__set_newUser(false);
    ostraLogin.success.__set_serverTime(1'800'000'000'000 + 5'000);
    ostraLogin.__isset.success = true;
    ovo::Service_getTokenBalance_result balance;
    balance.success.__set_ct(ovo::ContractType::type(1));
    balance.success.__set_nftID("7");
    balance.success.__set_tokens("12.5");
    balance.__isset.success = true;
    ovo::Service_getRewardingWindow_result window;
    window.success.__set_nftID("7");
    window.success.__set_secs(3600);
    window.__isset.success = true;
    ovo::Service_getRewardingWindow_result refused;
    refused.error.__set_code(ovo::ErrorCode::type(2));
    refused.error.__set_msg("no such nft");
    refused.__isset.error = true;
    ovo::Service_trackEvents_result ostraTrack;
    // The flag below still makes this a written field, so the seed holds an explicit false rather
    // than a missing answer.
    ostraTrack.success = false;
    ostraTrack.__isset.success = true;
    Seed("ostra_replies", "login",
         Choice({0, 0}) + Message("login", apache::thrift::protocol::T_REPLY, ostraLogin));
    Seed("ostra_replies", "token-balance",
         Choice({1, 0}) + Message("getTokenBalance", apache::thrift::protocol::T_REPLY, balance));
    Seed("ostra_replies", "rewarding-window",
         Choice({2, 0}) + Message("getRewardingWindow", apache::thrift::protocol::T_REPLY, window));
    Seed("ostra_replies", "rewarding-window-refused",
         Choice({2, 0}) + Message("getRewardingWindow", apache::thrift::protocol::T_REPLY, refused));
    Seed("ostra_replies", "track",
         Choice({3, 0}) + Message("trackEvents", apache::thrift::protocol::T_REPLY, ostraTrack));
    // Nothing follows the choice bytes: this seed has no Thrift message, and its second byte is 3
    // where the others have 0.
    Seed("ostra_replies", "http-error", Choice({1, 3}));

    // One choice byte goes with the struct type, so results of the same type share a number: 0 for
    // both norvo logins, 7 for the window and its refusal.
    Seed("thrift_codec", "norvo-login", Choice({0}) + codec.Write(norvoLogin));
    Seed("thrift_codec", "norvo-refused", Choice({0}) + codec.Write(norvoRefused));
    Seed("thrift_codec", "norvo-track", Choice({1}) + codec.Write(norvoTrack));
    Seed("thrift_codec", "norvo-consent", Choice({2}) + codec.Write(consent));
    Seed("thrift_codec", "norvo-data", Choice({3}) + codec.Write(data));
    Seed("thrift_codec", "ostra-login", Choice({4}) + codec.Write(ostraLogin));
    Seed("thrift_codec", "ostra-track", Choice({5}) + codec.Write(ostraTrack));
    Seed("thrift_codec", "ostra-balance", Choice({6}) + codec.Write(balance));
    Seed("thrift_codec", "ostra-window", Choice({7}) + codec.Write(window));
    Seed("thrift_codec", "ostra-refused", Choice({7}) + codec.Write(refused));
}

// A preferences database as the store writes it, with a value of each kind and texts the game
// keeps (a record's JSON, an empty one), so the search starts from the file's real structure.
void PreferencesFile() {
    const fs::path scratch = folder / "preferences_file.scratch";
    fs::create_directories(scratch);
    {
        // The inner block destroys the store before the file is read back, so the bytes are taken
        // once it has finished with the database.
        engine::Preferences store(scratch / engine::Preferences::kFileName);
        store.SetInt("Level", 42);
        store.SetFloat("MusicVolume", 0.5f);
        store.SetString("current_user", engine::RecordJson::ToText(Profile()));
        store.SetString("norvo_event_1", "");
        store.Save();
    }
    const auto bytes = engine::Files::ReadAllText(scratch / engine::Preferences::kFileName);
    if (!bytes) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", bytes.Error().c_str());
        std::exit(1);
    }
    // No choice byte goes in front: the whole input is the database file.
    Seed("preferences_file", "store.db", *bytes);
    // Keeps the working folder out of the finished seed folders. The error exit above skips this
    // and leaves it behind.
    fs::remove_all(scratch);
}

}  // namespace

// Returns 2 for a wrong argument count and 0 when all seeds are written; a failure inside a writer
// exits with 1 before the closing line is printed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    folder = argv[1];
    Profiles();
    BackendReplies();
    Thrift();
    PreferencesFile();
    // A full run reports 44 seeds: 7 profile, 14 backend, 22 Thrift and 1 preferences file.
    std::printf("fuzz_seeds: %d seeds written to %s\n", written, folder.c_str());
    return 0;
}
