/*
 * Gives A/B code one interface to a source of remote values, with do-nothing lifecycle hooks and
 * getters that fall back to the caller's default. A derived class overrides what its source
 * supports, sets isAdapterReady and calls FireAdapterReady to tell those listening on
 * AdapterReady().
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/Event.h"

namespace norvo {

// Where the A/B module's remote values come from. The base answers every default it is given
// and is never ready.
class ABTestingAdapter {
public:
    virtual ~ABTestingAdapter() = default;

    engine::Event<>& AdapterReady() { return _adapterReady; }

    virtual bool IsAdapterReady() const { return isAdapterReady; }
    virtual void Initialize() {}
    virtual void OnApplicationPause(bool pauseStatus) { (void)pauseStatus; }
    virtual void OnApplicationQuit() {}
    virtual int GetInt(std::string_view key, int defaultValue) {
        (void)key;
        return defaultValue;
    }
    virtual float GetFloat(std::string_view key, float defaultValue) {
        (void)key;
        return defaultValue;
    }
    virtual bool GetBool(std::string_view key, bool defaultValue) {
        (void)key;
        return defaultValue;
    }
    virtual std::string GetString(std::string_view key, const std::string& defaultValue) {
        (void)key;
        return defaultValue;
    }
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
        (void)key;
        return defaultValue;
    }
    virtual std::string GetKeysJSON() { return {}; }

protected:
    // Does not touch isAdapterReady; a derived class has to set the flag before this call if a
    // listener asking IsAdapterReady() during the event is to get true.
    void FireAdapterReady() {
        if (_adapterReady.HasListeners()) {
            _adapterReady.Invoke();
        }
    }

    bool isAdapterReady = false;

private:
    engine::Event<> _adapterReady;
};

}  // namespace norvo
