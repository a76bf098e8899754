#include "engine/log/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
    std::ofstream file;
    bool stderrEnabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}
void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}
void Log::Exception(std::string_view message) {
    Write(LogType::Exception, message);
}

void Log::Write(LogType type, std::string_view message) {
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(State().mutex);
        auto& state = State();
        if (state.stderrEnabled) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(type).size()),
                         ToString(type).data(), static_cast<int>(message.size()), message.data());
        }
        if (state.file.is_open()) {
            state.file << '[' << ToString(type) << "] " << message << '\n';
            state.file.flush();
        }
        sinks = state.sinks;
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    for (auto& [id, sink] : sinks) {
        sink(type, message);
    }
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextSinkId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

bool Log::OpenFile(const std::filesystem::path& path) {
    {
        std::lock_guard lock(State().mutex);
        State().file.close();
        State().file.open(path, std::ios::app);
        if (State().file.is_open()) {
            return true;
        }
    }
    Error("Cannot open the log file " + path.string());
    return false;
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

}  // namespace engine
