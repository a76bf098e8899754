#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ads/modelling/BaseCollectionContainer.h"

namespace norvo {

class SessionContainer;

// One record per level attempt: the level number, its times and its outcome. Every operation
// works on the newest record; a closed attempt is never the newest again.
class LevelContainer final : public BaseCollectionContainer {
public:
    static constexpr float ONLINE_STATUS_UPDATE_TIME = 5.0f;

    // Where a level start left running finds the moment the app last lost focus.
    void UseSessions(const SessionContainer* sessions) { _sessions = sessions; }

    std::string ContainerKey() const override { return "level-container"; }
    std::shared_ptr<CollectionEntry> CreateEntry() const override;

    void StartLevel(std::int32_t levelID);
    void FinishLevel(std::int32_t levelID, bool success);
    void RetryAtLevel();
    void SkippedLevel();
    // Closes the attempt as churned at that time, or at its start when the app lost focus before
    // the level began, so no attempt ends before it started.
    void ChurnAtLevel(std::int64_t actualChurnTime);
    void SanityFixFinishLevel(CollectionEntry& entry);
    void PauseLevel(std::int64_t time);
    void ContinueLevel(std::int64_t time);
    bool IsCurrentLevelRunning() const;
    void UpdateOnlineStatus(float deltaTime);

private:
    void BeginAttempt(CollectionEntry& entry, std::int32_t levelID);
    std::int64_t LastChurnTime() const;

    const SessionContainer* _sessions = nullptr;
    float _elapsedTime = 0.0f;
};

}  // namespace norvo
