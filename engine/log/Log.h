#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's log: plain lines, warnings, errors and exceptions. Every line goes to stderr
// (unless muted), to the log file when one is open, and to every registered sink. Safe to call
// from any thread.
enum class LogType { Log, Warning, Error, Exception };

std::string_view ToString(LogType type);

class Log final {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    // Returns once no other thread is still calling the sink.
    static void RemoveSink(int id);

    // Appends every later line to the file; returns false (and logs why) when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    static void SetStderrEnabled(bool enabled);
};

}  // namespace engine
