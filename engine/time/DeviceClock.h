#pragma once

#include <chrono>

#include "engine/time/CalendarTime.h"
#include "engine/time/UnixTime.h"

namespace engine {

// The device's calendar clock: UTC now and the local offset. Everything that reads the
// calendar goes through DeviceClock::Current(), so a test can put a ManualDeviceClock in place
// (ScopedDeviceClock) and move the date.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    virtual UnixMilliseconds UtcNowMilliseconds() const = 0;
    // Local time minus UTC at the current instant.
    std::chrono::seconds UtcOffset() const { return UtcOffsetAt(UtcNowSeconds()); }
    // Local time minus UTC at that instant, by the zone's rules for its date.
    virtual std::chrono::seconds UtcOffsetAt(UnixSeconds instant) const = 0;

    UnixSeconds UtcNowSeconds() const { return UtcNowMilliseconds().ToSeconds(); }
    // Local wall-clock time counted like a Unix time (UTC plus the offset).
    UnixMilliseconds LocalNowMilliseconds() const;
    UnixSeconds LocalNowSeconds() const { return LocalNowMilliseconds().ToSeconds(); }
    CalendarTime UtcNow() const { return CalendarTime::FromUnix(UtcNowMilliseconds()); }
    CalendarTime LocalNow() const { return CalendarTime::FromUnix(LocalNowMilliseconds()); }

    // The clock in use: the system clock unless a test installed another.
    static const DeviceClock& Current();
    // Installs a clock (nullptr restores the system clock); returns the previous override.
    static const DeviceClock* SetCurrent(const DeviceClock* clock);
};

class SystemDeviceClock final : public DeviceClock {
public:
    UnixMilliseconds UtcNowMilliseconds() const override;
    std::chrono::seconds UtcOffsetAt(UnixSeconds instant) const override;
};

class ManualDeviceClock final : public DeviceClock {
public:
    explicit ManualDeviceClock(UnixMilliseconds start = {}, std::chrono::seconds utcOffset = {})
        : _now(start), _offset(utcOffset) {}

    UnixMilliseconds UtcNowMilliseconds() const override { return _now; }
    // One fixed offset, whatever the date.
    std::chrono::seconds UtcOffsetAt(UnixSeconds) const override { return _offset; }

    void Set(UnixMilliseconds now) { _now = now; }
    void Advance(std::chrono::milliseconds by) { _now.value += by.count(); }
    void SetUtcOffset(std::chrono::seconds offset) { _offset = offset; }

private:
    UnixMilliseconds _now;
    std::chrono::seconds _offset;
};

// Installs a clock for the lifetime of the scope.
class ScopedDeviceClock final {
public:
    explicit ScopedDeviceClock(const DeviceClock& clock) : _previous(DeviceClock::SetCurrent(&clock)) {}
    ~ScopedDeviceClock() { DeviceClock::SetCurrent(_previous); }
    ScopedDeviceClock(const ScopedDeviceClock&) = delete;
    ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

private:
    const DeviceClock* _previous;
};

}  // namespace engine
