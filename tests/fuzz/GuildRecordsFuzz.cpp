// The guild replies' records as the guild client reads them: a reply body read as one guild
// (GetGuildResponseDTO) and as a list (GetGuildsResponseDTO), and each guild's row read from its
// raw JSON (GuildDTO::From). What must hold: a row that reads writes back to a text that reads to
// the same row, and a reply that reads as a list reads every element's row the same way as alone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "game/records/GetGuildResponseDTO.h"
#include "game/records/GetGuildsResponseDTO.h"
#include "game/records/GuildDTO.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace quendle;

void CheckRow(const engine::JsonValue& raw) {
    const auto row = GuildDTO::From(raw);
    if (!row) {
        return;
    }
    const std::string text = engine::RecordJson::ToText(*row);
    const auto again = GuildDTO::From(engine::Json::Parse(text).Value());
    FUZZ_CHECK(again && *again == *row, "a guild row did not read back: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    if (const auto one = engine::RecordJson::FromText<GetGuildResponseDTO>(body)) {
        CheckRow(one->guild);
    }
    if (const auto list = engine::RecordJson::FromText<GetGuildsResponseDTO>(body)) {
        for (const GetGuildResponseDTO& guild : list->guilds) {
            CheckRow(guild.guild);
        }
    }
    return 0;
}
