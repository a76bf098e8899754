/*
 * Follows a level attempt from its start to its outcome, always through the newest record.
 * StartLevel fills that record or appends one, the pause, retry and skip calls change it, and
 * FinishLevel or ChurnAtLevel closes it and appends a fresh record for the next start. Each change
 * is saved at once, the record's details before the container's list.
 */
#include "framework/ads/modelling/LevelContainer.h"

#include <algorithm>

#include "framework/ads/modelling/RecordDetails.h"
#include "framework/ads/modelling/SessionContainer.h"

namespace norvo {

std::shared_ptr<CollectionEntry> LevelContainer::CreateEntry() const {
    auto entry = std::make_shared<CollectionEntry>();
    entry->AddDetail<IdentifierDetail>();
    entry->AddDetail<TimeDetail>();
    entry->AddDetail<LevelDetail>();
    return entry;
}

std::int64_t LevelContainer::LastChurnTime() const {
    // With no sessions the 0 makes ChurnAtLevel fall back to the attempt's own start.
    return _sessions != nullptr ? _sessions->LastChurnTime() : 0;
}

void LevelContainer::BeginAttempt(CollectionEntry& entry, std::int32_t levelID) {
    LevelDetail& level = DetailOf<LevelDetail>(entry);
    level.SetLevelState(LevelState::Running);
    // The flags can already be set on a record that waits for its start, since RetryAtLevel and
    // SkippedLevel mark whichever record is newest.
    level.SetRetried(false);
    level.SetSkipped(false);
    DetailOf<IdentifierDetail>(entry).SetEntryID(levelID);
    DetailOf<TimeDetail>(entry).Start();
    SaveRecord(entry);
}

void LevelContainer::StartLevel(std::int32_t levelID) {
    // An attempt still marked Running was not closed by a finish. ChurnAtLevel appends a record,
    // so the test is made again on the new newest one.
    while (Last() != nullptr && DetailOf<LevelDetail>(*Last()).LevelState() == LevelState::Running) {
        ChurnAtLevel(LastChurnTime());
    }
    CollectionEntry* last = Last();
    if (last == nullptr) {
        last = &AppendNew();
    }
    const TimeDetail& times = DetailOf<TimeDetail>(*last);
    if (!times.IsStarted() || times.IsStopped()) {
        // A waiting record is filled in place: after level 7 is finished, starting level 8 uses
        // the record that FinishLevel appended. A record in another state is kept and a new one is
        // added.
        if (DetailOf<LevelDetail>(*last).LevelState() == LevelState::NotStarted) {
            BeginAttempt(*last, levelID);
            return;
        }
        BeginAttempt(AppendNew(), levelID);
        return;
    }
    // Reached when the clock still runs although the state is not Running. The old attempt is
    // closed as Unknown before the new one begins.
    CollectionEntry& next = AppendNew();
    SanityFixFinishLevel(*last);
    BeginAttempt(next, levelID);
}

void LevelContainer::FinishLevel(std::int32_t levelID, bool success) {
    (void)levelID;
    CollectionEntry* last = Last();
    if (last == nullptr) {
        return;
    }
    TimeDetail& times = DetailOf<TimeDetail>(*last);
    if (!times.IsStopped()) {
        if (!times.IsStarted()) {
            // A finish without a start gets both times here, one right after the other, so the
            // record still has a start and an end.
            times.Start();
        }
        times.Stop();
    }
    LevelDetail& level = DetailOf<LevelDetail>(*last);
    // An outcome that is already settled, such as Churned, is kept.
    if (level.LevelState() == LevelState::NotStarted || level.LevelState() == LevelState::Running) {
        level.SetLevelState(success ? LevelState::Success : LevelState::Failed);
    }
    last->SaveDetails();
    AppendNew().SaveDetails();
    Save();
}

void LevelContainer::RetryAtLevel() {
    if (CollectionEntry* last = Last()) {
        DetailOf<LevelDetail>(*last).SetRetried(true);
        SaveRecord(*last);
    }
}

void LevelContainer::SkippedLevel() {
    if (CollectionEntry* last = Last()) {
        DetailOf<LevelDetail>(*last).SetSkipped(true);
        SaveRecord(*last);
    }
}

void LevelContainer::ChurnAtLevel(std::int64_t actualChurnTime) {
    CollectionEntry* last = Last();
    if (last == nullptr) {
        return;
    }
    TimeDetail& times = DetailOf<TimeDetail>(*last);
    // An attempt started at 5,000 with focus lost at 4,000 stops at 5,000; with focus lost at
    // 9,000 it stops at 9,000.
    times.StopAt(std::max(actualChurnTime, times.StartedAt()));
    DetailOf<LevelDetail>(*last).SetLevelState(LevelState::Churned);
    last->SaveDetails();
    AppendNew().SaveDetails();
    Save();
}

void LevelContainer::SanityFixFinishLevel(CollectionEntry& entry) {
    DetailOf<LevelDetail>(entry).SetLevelState(LevelState::Unknown);
    TimeDetail& times = DetailOf<TimeDetail>(entry);
    if (!times.IsStarted()) {
        times.Start();
    }
    if (!times.IsStopped()) {
        times.Stop();
    }
    SaveRecord(entry);
}

void LevelContainer::PauseLevel(std::int64_t time) {
    CollectionEntry* last = Last();
    TimeDetail* times = last != nullptr ? last->GetDetail<TimeDetail>() : nullptr;
    if (times != nullptr && times->IsRunning()) {
        times->PauseAt(time);
        SaveRecord(*last);
    }
}

void LevelContainer::ContinueLevel(std::int64_t time) {
    CollectionEntry* last = Last();
    TimeDetail* times = last != nullptr ? last->GetDetail<TimeDetail>() : nullptr;
    if (times != nullptr && times->IsRunning()) {
        times->ContinueAt(time);
        SaveRecord(*last);
    }
}

bool LevelContainer::IsCurrentLevelRunning() const {
    const CollectionEntry* last = Last();
    const LevelDetail* level = last != nullptr ? last->GetDetail<LevelDetail>() : nullptr;
    return level != nullptr && level->LevelState() == LevelState::Running;
}

void LevelContainer::UpdateOnlineStatus(float deltaTime) {
    _elapsedTime += deltaTime;
    // With steps of 0.5 s the tenth reaches 5.0, which is not above the limit, so the eleventh
    // triggers the update. The count then restarts from 0, also when no level is running.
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

}  // namespace norvo
