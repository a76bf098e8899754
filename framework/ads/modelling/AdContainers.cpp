/*
 * Turns the callbacks of an ad's life into changes on the newest record of its container. A
 * handler typically fetches that record through Newest, stamps the session time and the new state,
 * makes sure the record's time has started, and saves. Failure, expiry and dismissal also stop the
 * time, and for banners so does the impression. Whether the time is still running is what the next
 * AdRequested uses to tell an abandoned ad from a finished one.
 */
#include "framework/ads/modelling/AdContainers.h"

#include "engine/log/Log.h"
#include "framework/ads/modelling/RecordDetails.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/ServerTime.h"

namespace norvo {
namespace {

// An event can reach a record that was never requested, because Newest makes one on demand. Its
// time is started here so that a following Stop has a start to measure from, while a time already
// started is left alone.
void StartIfNeeded(CollectionEntry& entry) {
    TimeDetail& times = DetailOf<TimeDetail>(entry);
    if (times.StartedAt() <= 0) {
        times.Start();
    }
}

AdvertisementDetail& Ad(CollectionEntry& entry) {
    return DetailOf<AdvertisementDetail>(entry);
}

}  // namespace

// Both details are added at once because the handlers look them up on whatever record is newest.
// Kind() is virtual, so each container stamps its own ad type.
std::shared_ptr<CollectionEntry> BaseAdContainer::CreateEntry() const {
    auto entry = std::make_shared<CollectionEntry>();
    entry->AddDetail<TimeDetail>();
    entry->AddDetail<AdvertisementDetail>()->_adType = Kind();
    return entry;
}

CollectionEntry& BaseAdContainer::Newest() {
    CollectionEntry* last = Last();
    return last != nullptr ? *last : AppendNew();
}

// Reuses the newest record while it is still NotStarted, otherwise opens another. For example, a
// second interstitial request after AdTriggered stops the first record and marks it churned; after
// AdDismissed the time is already stopped and no churn is noted.
void BaseAdContainer::AdRequested(const std::string& adUnitID) {
    CollectionEntry* entry = &Newest();
    if (Ad(*entry)._adState != AdState::NotStarted) {
        TimeDetail& times = DetailOf<TimeDetail>(*entry);
        if (times.IsRunning()) {
            times.Stop();
            if (Kind() != ml::AdType::Banner) {
                Ad(*entry)._churned = true;
            }
            // Saved here because the SaveRecord at the end is given the new record, not this one.
            entry->SaveDetails();
        }
        entry = &AppendNew();
    }
    DetailOf<TimeDetail>(*entry).Start();
    AdvertisementDetail& ad = Ad(*entry);
    ad._adUnitID = adUnitID;
    ad._requestedAt = SessionTimeMilliseconds();
    ad._adState = AdState::Requested;
    SaveRecord(*entry);
}

void BaseAdContainer::AdFailed() {
    CollectionEntry& entry = Newest();
    AdvertisementDetail& ad = Ad(entry);
    // A failure before loading has finished is a load failure. From later states, such as
    // Triggered, it counts as a failed show and stamps the dismissal time instead.
    if (ad._adState == AdState::NotStarted || ad._adState == AdState::Requested) {
        ad._loadFailAt = SessionTimeMilliseconds();
        ad._adState = AdState::LoadingFailed;
    } else {
        ad._dismissedAt = SessionTimeMilliseconds();
        ad._adState = AdState::FailedToWatched;
    }
    StartIfNeeded(entry);
    DetailOf<TimeDetail>(entry).Stop();
    SaveRecord(entry);
}

void BaseAdContainer::AdLoaded() {
    CollectionEntry& entry = Newest();
    Ad(entry)._loadSuccessAt = SessionTimeMilliseconds();
    Ad(entry)._adState = AdState::LoadingSuccessful;
    StartIfNeeded(entry);
    SaveRecord(entry);
}

void BaseAdContainer::AdTriggered(const std::string& context) {
    CollectionEntry& entry = Newest();
    Ad(entry)._triggeredAt = SessionTimeMilliseconds();
    Ad(entry)._adState = AdState::Triggered;
    Ad(entry)._context = context;
    StartIfNeeded(entry);
    SaveRecord(entry);
}

// Saves nothing itself, because its callers differ: the base saves at once, video ads queue the
// save, and banners stop the time first.
CollectionEntry& BaseAdContainer::MarkImpression(const std::string& adNetwork, const std::string& placementId,
                                                 double revenue, int priority) {
    CollectionEntry& entry = Newest();
    AdvertisementDetail& ad = Ad(entry);
    ad._impressionAt = SessionTimeMilliseconds();
    ad._adState = AdState::Impression;
    ad._networkName = adNetwork;
    ad._placementID = placementId;
    ad._price = static_cast<float>(revenue);
    ad._priority = priority;
    StartIfNeeded(entry);
    return entry;
}

void BaseAdContainer::AdImpression(const std::string& adNetwork, const std::string& placementId,
                                   double revenue, int priority) {
    SaveRecord(MarkImpression(adNetwork, placementId, revenue, priority));
}

void BaseAdContainer::AdClicked() {
    CollectionEntry& entry = Newest();
    Ad(entry)._clicked = true;
    SaveRecord(entry);
}

void BaseVideoAdContainer::AdImpression(const std::string& adNetwork, const std::string& placementId,
                                        double revenue, int priority) {
    MarkImpression(adNetwork, placementId, revenue, priority);
    // MarkImpression has made sure that a record exists, so the list is not empty here.
    const std::shared_ptr<CollectionEntry> entry = Collection().Entries().back();
    // The record is held by the queued write, so a reload in between cannot leave it dangling.
    auto save = [this, entry] {
        entry->SaveDetails();
        Save();
    };
    if (NorvoGameManager* host = NorvoGameManager::Instance()) {
        host->RunFromMainThread(std::move(save));
    } else {
        // Without a framework instance there is no queue to wait on, so the record is written
        // immediately.
        save();
    }
}

void BaseVideoAdContainer::AdExpired() {
    CollectionEntry& entry = Newest();
    Ad(entry)._expiredAt = SessionTimeMilliseconds();
    Ad(entry)._adState = AdState::Expired;
    StartIfNeeded(entry);
    DetailOf<TimeDetail>(entry).Stop();
    SaveRecord(entry);
}

void BaseVideoAdContainer::AdDismissed() {
    CollectionEntry& entry = Newest();
    Ad(entry)._dismissedAt = SessionTimeMilliseconds();
    Ad(entry)._adState = AdState::Dismissed;
    StartIfNeeded(entry);
    DetailOf<TimeDetail>(entry).Stop();
    SaveRecord(entry);
}

void RewardedAdContainer::AdRewarded() {
    // State and time are left as they are, so the reward may come before or after the dismissal of
    // the same record.
    CollectionEntry& entry = Newest();
    Ad(entry)._rewarded = true;
    SaveRecord(entry);
}

void BannerAdContainer::AdRequested(const std::string& adUnitID, bool autoRefresh) {
    // Has to run first, since it may append a record; the flag would otherwise land on the
    // previous banner.
    BaseAdContainer::AdRequested(adUnitID);
    engine::Log::Info(std::string("[ML] AdRequested, autoRefresh: ") + (autoRefresh ? "True" : "False"));
    CollectionEntry& entry = Newest();
    Ad(entry)._autoRefresh = autoRefresh;
    SaveRecord(entry);
}

void BannerAdContainer::AdFailed() {
    CollectionEntry& entry = Newest();
    Ad(entry)._loadFailAt = SessionTimeMilliseconds();
    Ad(entry)._adState = AdState::LoadingFailed;
    StartIfNeeded(entry);
    DetailOf<TimeDetail>(entry).Stop();
    // The closed record's details are written now, but the container is saved once at the end,
    // after a follow-up record may have been added.
    entry.SaveDetails();
    if (Ad(entry)._autoRefresh) {
        engine::Log::Info("[ML] AdFailed, autoRefresh: true, Starting new banner entry.");
        AutoStartBannerEntry(entry);
    } else {
        engine::Log::Info("[ML] AdFailed, autoRefresh: false");
    }
    Save();
}

void BannerAdContainer::AdImpression(const std::string& adNetwork, const std::string& placementId,
                                     double revenue, int priority) {
    CollectionEntry& entry = MarkImpression(adNetwork, placementId, revenue, priority);
    // For a banner the impression ends the record, so the next request finds its time stopped.
    DetailOf<TimeDetail>(entry).Stop();
    entry.SaveDetails();
    if (Ad(entry)._autoRefresh) {
        engine::Log::Info("[ML] AdImpression, autoRefresh: true, Starting new banner entry.");
        AutoStartBannerEntry(entry);
    } else {
        engine::Log::Info("[ML] AdImpression, autoRefresh: false");
    }
    Save();
}

// Fills the follow-up record completely before adding it, and leaves the container's save to the
// caller. If the previous record has no advertisement detail, the ad unit stays empty.
void BannerAdContainer::AutoStartBannerEntry(const CollectionEntry& previous) {
    const AdvertisementDetail* before = previous.GetDetail<AdvertisementDetail>();
    const std::string adUnitID = before != nullptr ? before->_adUnitID : "";
    std::shared_ptr<CollectionEntry> entry = CreateEntry();
    AdvertisementDetail& ad = Ad(*entry);
    ad._adState = AdState::Requested;
    ad._adType = ml::AdType::Banner;
    ad._churned = false;
    ad._clicked = false;
    ad._adUnitID = adUnitID;
    ad._context = "";
    ad._requestedAt = SessionTimeMilliseconds();
    DetailOf<TimeDetail>(*entry).Start();
    Collection().AddEntry(std::move(entry));
}

}  // namespace norvo
