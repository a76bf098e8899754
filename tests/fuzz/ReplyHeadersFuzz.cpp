// The HTTP client's reading of reply header lines (CurlTransfer::OnHeader), over HTTPS from a
// loopback server: the input's lines (without NUL bytes; empty ones and those that would change
// how the body is framed left out) follow the reply's own Content-Type header, then comes a fixed
// body. Each request gets exactly one completion; a reply that arrives holds the body as sent,
// and headers whose names and values carry no surrounding blanks and no line ends.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpClientSettings.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/QueuePump.h"
#include "tests/fuzz/ReplyServer.h"

namespace {

constexpr const char* Body = R"({"status":"success"})";

struct Run {
    fuzz::ReplyServer server;
    engine::MainThreadQueue queue;
    engine::HttpClient http{queue, [this] {
                                engine::HttpClientSettings settings;
                                settings.caFile = server.CaFile();
                                return settings;
                            }()};
};

Run& TheRun() {
    static Run* run = new Run;
    return *run;
}

bool StartsWithoutCase(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The input's lines as header lines: each ends in CR LF, none is empty (which would end the
// header block), and none sets the body's length, encoding or the connection.
std::string HeaderLines(std::string_view input) {
    std::string lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string line(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        std::erase(line, '\r');
        // libcurl refuses a NUL byte in a header, and waits for the connection's end after it:
        // that is its own reading, not the client's, and would set a fuzz run's pace.
        std::erase(line, '\0');
        const std::size_t start = line.find_first_not_of(" \t");
        const std::string_view named =
            start == std::string::npos ? std::string_view() : std::string_view(line).substr(start);
        if (named.empty() || StartsWithoutCase(named, "content-") || StartsWithoutCase(named, "transfer-") ||
            StartsWithoutCase(named, "connection")) {
            continue;
        }
        lines += line + "\r\n";
    }
    return lines;
}

bool Clean(std::string_view text) {
    const bool blankEdge = !text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                             text.back() == ' ' || text.back() == '\t');
    return !blankEdge && text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run& run = TheRun();
    const std::string lines = HeaderLines(std::string_view(reinterpret_cast<const char*>(data), size));
    run.server.Set(
        {.status = 200, .contentType = "application/json", .headers = {}, .rawHeaders = lines, .body = Body});

    int completions = 0;
    engine::HttpResponse response;
    engine::HttpRequest request;
    request.url = "https://" + run.server.Host() + "/headers";
    request.totalTimeout = std::chrono::seconds(5);
    run.http.Send(std::move(request), [&](engine::HttpResponse reply) {
        ++completions;
        response = std::move(reply);
    });
    FUZZ_CHECK(fuzz::PumpAnswers(run.queue, completions, std::chrono::seconds(30)) == 1,
               std::to_string(completions) + " completions for one request");
    if (response.error != engine::HttpError::None) {
        FUZZ_CHECK(!response.errorMessage.empty(), "a failed request gave no reason");
        return 0;
    }
    FUZZ_CHECK(response.status == 200, "the status is " + std::to_string(response.status));
    FUZZ_CHECK(response.body == Body, "the body is " + response.body.substr(0, 80));
    for (const auto& [name, value] : response.headers) {
        FUZZ_CHECK(Clean(name) && Clean(value), "header '" + name + "': '" + value + "'");
    }
    return 0;
}
