#include "framework/ads/modelling/SessionContainer.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "framework/ads/modelling/RecordDetails.h"
#include "framework/core/IDataManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/TrackingData.h"

namespace norvo {
namespace {

// A stamp as a UTC date-time.
std::string Stamp(std::int64_t time) {
    const engine::CalendarTime at = NorvoExtensions::ToDateTime(time);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", at.year, at.month, at.day, at.hour,
                  at.minute, at.second, at.millisecond);
    return text;
}

}  // namespace

std::shared_ptr<CollectionEntry> SessionContainer::CreateEntry() const {
    auto entry = std::make_shared<CollectionEntry>();
    entry->AddDetail<IdentifierDetail>();
    entry->AddDetail<TimeDetail>();
    return entry;
}

void SessionContainer::StartSession(std::int64_t sessionID, std::int64_t time) {
    (void)time;
    CollectionEntry* last = Last();
    if (last == nullptr) {
        last = &AppendNew();
    }
    TimeDetail& times = DetailOf<TimeDetail>(*last);
    if (!times.IsStarted() && !times.IsStopped()) {
        times.Start();
        DetailOf<IdentifierDetail>(*last).SetEntryID(sessionID);
        SaveRecord(*last);
        return;
    }
    if (!times.IsStarted()) {
        times.StartAt(times.FinishedAt());
    } else if (times.IsRunning()) {
        times.Stop();
    }
    last->SaveDetails();
    CollectionEntry& next = AppendNew();
    DetailOf<TimeDetail>(next).Start();
    DetailOf<IdentifierDetail>(next).SetEntryID(sessionID);
    SaveRecord(next);
}

void SessionContainer::RepairStart(CollectionEntry& entry, std::int64_t time) {
    TimeDetail& times = DetailOf<TimeDetail>(entry);
    if (!times.IsStarted()) {
        times.StartAt(time);
        entry.SaveDetails();
    }
}

void SessionContainer::PauseSession(std::int64_t sessionID, std::int64_t time) {
    (void)sessionID;
    engine::Log::Info("[ML] trying to pause a session.");
    CollectionEntry* last = Last();
    if (last == nullptr) {
        return;
    }
    RepairStart(*last, time);
    TimeDetail& times = DetailOf<TimeDetail>(*last);
    if (times.IsStopped() || times.IsPaused()) {
        return;
    }
    times.PauseAt(time);
    SaveRecord(*last);
    engine::Log::Info("[ML] successfully paused a session.");
}

void SessionContainer::ContinueSession(std::int64_t sessionID, std::int64_t time) {
    (void)sessionID;
    engine::Log::Info("[ML] trying to continue a session.");
    CollectionEntry* last = Last();
    if (last == nullptr) {
        return;
    }
    RepairStart(*last, time);
    TimeDetail& times = DetailOf<TimeDetail>(*last);
    if (times.IsStopped() || !times.IsPaused()) {
        return;
    }
    times.ContinueAt(time);
    SaveRecord(*last);
    engine::Log::Info("[ML] successfully continued a session.");
}

void SessionContainer::EndSession(std::int64_t sessionID, std::int64_t time) {
    (void)sessionID;
    CollectionEntry* last = Last();
    if (last == nullptr) {
        return;
    }
    TimeDetail& times = DetailOf<TimeDetail>(*last);
    if (!times.IsStarted()) {
        times.StartAt(time);
    }
    times.StopAt(time);
    CollectionEntry& next = AppendNew();
    last->SaveDetails();
    next.SaveDetails();
    Save();
}

std::int64_t SessionContainer::LastChurnTime() const {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    const auto tracking = data != nullptr ? data->GetTracking() : nullptr;
    const TrackingData* record = tracking != nullptr ? tracking->Data() : nullptr;
    return record != nullptr ? record->LastFocusLostTime() : 0;
}

void SessionContainer::UpdateOnlineStatus(float deltaTime) {
    _elapsedTime += deltaTime;
    if (_elapsedTime <= ONLINE_STATUS_UPDATE_TIME) {
        return;
    }
    _elapsedTime = 0.0f;
    CollectionEntry* last = Last();
    TimeDetail* times = last != nullptr ? last->GetDetail<TimeDetail>() : nullptr;
    if (times != nullptr && times->IsRunning()) {
        times->UpdateOnlineStatus();
        SaveRecord(*last);
    }
}

void SessionContainer::Verbose() const {
    for (const auto& entry : Collection().Entries()) {
        const TimeDetail* times = entry->GetDetail<TimeDetail>();
        if (times == nullptr) {
            continue;
        }
        engine::Log::Info("[MLVerbose] - SessionCard -");
        engine::Log::Info("[MLVerbose] - Started At: " + Stamp(times->StartedAt()) + " -");
        engine::Log::Info("[MLVerbose] - Finished At: " + Stamp(times->FinishedAt()) + " -");
        engine::Log::Info("[MLVerbose] - Paused At: ");
        for (const std::int64_t stamp : times->PausedAt()) {
            engine::Log::Info("[MLVerbose] - " + Stamp(stamp) + " -");
        }
        engine::Log::Info("[MLVerbose] - Continued At: ");
        for (const std::int64_t stamp : times->ContinuedAt()) {
            engine::Log::Info("[MLVerbose] - " + Stamp(stamp) + " -");
        }
    }
}

}  // namespace norvo
