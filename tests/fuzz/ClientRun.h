#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/time/DeviceClock.h"
#include "platform_clients/core/PlatformClient.h"
#include "platform_clients/core/PlatformClientSettings.h"
#include "platform_clients/core/PlatformConsole.h"
#include "tests/fuzz/PromptWaits.h"
#include "tests/fuzz/ReplyServer.h"

namespace fuzz {

// What a platform client needs to run against fuzz replies: a fixed device clock, a console that
// goes nowhere, prompt waits and the loopback server whose one reply every call gets.
class ClientRun final {
public:
    static constexpr std::int64_t DeviceNowMs = 1'800'000'000'000;

    ClientRun();
    ~ClientRun();
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    platform_clients::PlatformClientSettings Settings() const;
    platform_clients::PlatformConsole& Console() { return *_console; }
    PromptWaits& Waits() { return _waits; }

    // Every later call is answered with these bytes (and this HTTP status).
    void Answer(int status, std::string_view bytes);
    // Waits until done holds; a reply that never completes is a broken invariant.
    static void AwaitCompletion(const std::function<bool()>& done, std::string_view what);

private:
    engine::ManualDeviceClock _clock{engine::UnixMilliseconds{DeviceNowMs}};
    engine::ScopedDeviceClock _scopedClock{_clock};
    std::FILE* _nowhere;
    std::unique_ptr<platform_clients::PlatformConsole> _console;
    PromptWaits _waits;
    ReplyServer _server;
};

}  // namespace fuzz
