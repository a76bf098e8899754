/*
 * Builds one line of text per message, with or without a tag, and passes it to the engine log.
 * Both write paths ask Enabled before they build the line, and the answer comes from one atomic
 * switch shared by all threads. The first question settles the switch from the base configuration
 * unless a caller has set it already.
 */
#include "web3/OvoLogger.h"

#include <atomic>
#include <string>

#include "engine/log/Log.h"
#include "web3/OmnaraConfigs.h"

namespace omnara {
namespace {

enum class Switch { Unread, On, Off };
std::atomic<Switch> verboseSwitch{Switch::Unread};

// Threads that find the switch unread may each read the configuration, but just one exchange
// succeeds, so they all answer alike.
bool Enabled() {
    Switch current = verboseSwitch.load();
    if (current == Switch::Unread) {
        const Switch read = OmnaraConfigs::BaseConfig().VerboseLogs ? Switch::On : Switch::Off;
        // A switch set meanwhile wins over the configuration.
        verboseSwitch.compare_exchange_strong(current, read);
        // The reload is needed: a successful exchange leaves current at Unread, which the
        // comparison below would take for off.
        current = verboseSwitch.load();
    }
    return current == Switch::On;
}

void Write(engine::LogType type, std::string_view tag, std::string_view message) {
    if (!Enabled()) {
        return;
    }
    std::string line(OvoLogger::OMNARA_LOG_TAG);
    line += "|[";
    line += tag;
    line += "] ";
    line += message;
    engine::Log::Write(type, line);
}

void Write(engine::LogType type, std::string_view message) {
    if (!Enabled()) {
        return;
    }
    std::string line(OvoLogger::OMNARA_LOG_TAG);
    line += ' ';
    line += message;
    engine::Log::Write(type, line);
}

}  // namespace

void OvoLogger::Log(std::string_view tag, std::string_view message) {
    Write(engine::LogType::Log, tag, message);
}

void OvoLogger::LogWarning(std::string_view tag, std::string_view message) {
    Write(engine::LogType::Warning, tag, message);
}

void OvoLogger::LogError(std::string_view tag, std::string_view message) {
    Write(engine::LogType::Error, tag, message);
}

void OvoLogger::Log(std::string_view message) {
    Write(engine::LogType::Log, message);
}

void OvoLogger::LogWarning(std::string_view message) {
    Write(engine::LogType::Warning, message);
}

void OvoLogger::LogError(std::string_view message) {
    Write(engine::LogType::Error, message);
}

void OvoLogger::EnableVerboseLogging() {
    verboseSwitch.store(Switch::On);
}

void OvoLogger::DisableVerboseLogging() {
    verboseSwitch.store(Switch::Off);
}

}  // namespace omnara
