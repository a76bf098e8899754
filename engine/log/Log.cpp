#include "engine/log/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
    // Writes running their copy of the sinks, by start order, with their thread.
    std::map<std::uint64_t, std::thread::id> writing;
    std::uint64_t nextWrite = 0;
    std::condition_variable written;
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
    std::uint64_t ticket = 0;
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
        ticket = state.nextWrite++;
        state.writing.emplace(ticket, std::this_thread::get_id());
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    for (auto& [id, sink] : sinks) {
        sink(type, message);
    }
    {
        std::lock_guard lock(State().mutex);
        State().writing.erase(ticket);
    }
    State().written.notify_all();
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextSinkId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::unique_lock lock(State().mutex);
    auto& state = State();
    state.sinks.erase(id);
    // Writes on other threads that copied the sinks before this may still be calling it: wait
    // for them, so that what the sink refers to may go once this returns. Writes on this thread
    // (a sink removing itself) and later writes are not waited for.
    const std::uint64_t removedAt = state.nextWrite;
    const std::thread::id self = std::this_thread::get_id();
    state.written.wait(lock, [&] {
        return std::none_of(state.writing.begin(), state.writing.end(), [&](const auto& write) {
            return write.first < removedAt && write.second != self;
        });
    });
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
