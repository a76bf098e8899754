#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ads/modelling/BaseCollectionContainer.h"

namespace norvo {

// One record per session: its id and its times. Every operation works on the newest record.
class SessionContainer final : public BaseCollectionContainer {
public:
    static constexpr float ONLINE_STATUS_UPDATE_TIME = 5.0f;

    std::string ContainerKey() const override { return "session-container"; }
    std::shared_ptr<CollectionEntry> CreateEntry() const override;

    // The start stamp is server now whatever the time passed.
    void StartSession(std::int64_t sessionID, std::int64_t time);
    void PauseSession(std::int64_t sessionID, std::int64_t time);
    void ContinueSession(std::int64_t sessionID, std::int64_t time);
    void EndSession(std::int64_t sessionID, std::int64_t time);
    // When the app last lost focus, from the framework's tracking record; 0 without one.
    std::int64_t LastChurnTime() const;
    void UpdateOnlineStatus(float deltaTime);
    void Verbose() const;

private:
    // A record that was never started takes the given time as its start.
    void RepairStart(CollectionEntry& entry, std::int64_t time);

    float _elapsedTime = 0.0f;
};

}  // namespace norvo
