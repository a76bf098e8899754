/*
 * Turns the command line into a folder, a level count and a seed, and has the generator write the
 * records. Arguments are read as pairs of option and value and checked before anything is written.
 * The exit code is 0 on success, 1 when writing fails and 2 for a wrong command line.
 */
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "tools/LevelContentRules.h"
#include "tools/LevelGenerator.h"

// Writes the campaign's level records: quendle_level_generator --out assets/levels
// [--count 1200] [--seed N]. The same seed always writes the same files.
namespace {

// The whole text must be a number: 12x stops at the x and is refused, as are an empty text and a
// value too large for long long. Negative numbers pass, so callers check the range.
std::optional<long long> Number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int Usage(const std::string& problem) {
    engine::Log::Error(problem + "\nusage: quendle_level_generator --out DIR [--count N] [--seed N]");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    int count = quendle::LevelContentRules::LevelCount;
    std::uint32_t seed = quendle::LevelGenerator::DefaultSeed;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        // Checked before the option's name, so a lone unknown option is reported as missing its
        // value. When an option is repeated, the last value counts.
        if (index + 1 >= argc) {
            return Usage("missing value after " + std::string(option));
        }
        const std::string_view value = argv[++index];
        if (option == "--out") {
            out = value;
        } else if (option == "--count") {
            const auto number = Number(value);
            if (!number || *number < 1 || *number > quendle::LevelContentRules::LevelCount) {
                return Usage("--count takes 1 to 1200");
            }
            count = static_cast<int>(*number);
        } else if (option == "--seed") {
            const auto number = Number(value);
            // Compared as long long before narrowing, so 4294967296 is refused instead of wrapping
            // to 0.
            if (!number || *number < 0 || *number > 0xFFFFFFFFLL) {
                return Usage("--seed takes an unsigned 32-bit number");
            }
            seed = static_cast<std::uint32_t>(*number);
        } else {
            return Usage("unknown option " + std::string(option));
        }
    }
    if (out.empty()) {
        return Usage("--out is required");
    }
    if (auto status = quendle::LevelGenerator::WriteAll(out, count, seed); !status) {
        engine::Log::Error(status.Error());
        return 1;
    }
    engine::Log::Info("Wrote " + std::to_string(count) + " level records to " + out.string());
    return 0;
}
