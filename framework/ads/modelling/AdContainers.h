#pragma once

#include <memory>
#include <string>

#include "framework/ads/modelling/BaseCollectionContainer.h"

namespace norvo {

// The ad lifecycle records of one ad kind: a request opens a record, the later events of the
// ad fill it in on the newest record whatever its state. Stamps are on the open session's clock, as
// the session records they are compared with. Main thread.
class BaseAdContainer : public BaseCollectionContainer {
public:
    virtual void AdRequested(const std::string& adUnitID);
    virtual void AdFailed();
    virtual void AdLoaded();
    virtual void AdTriggered(const std::string& context);
    virtual void AdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                              int priority);
    virtual void AdClicked();

protected:
    virtual ml::AdType Kind() const = 0;
    std::shared_ptr<CollectionEntry> CreateEntry() const override;
    // The newest record, made when the container has none.
    CollectionEntry& Newest();
    // Sets the impression's fields on the newest record and starts its time when needed.
    CollectionEntry& MarkImpression(const std::string& adNetwork, const std::string& placementId,
                                    double revenue, int priority);
};

class BaseVideoAdContainer : public BaseAdContainer {
public:
    // The impression's writes wait for the next frame, on the main-thread queue.
    void AdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                      int priority) override;
    virtual void AdExpired();
    virtual void AdDismissed();
};

class RewardedAdContainer final : public BaseVideoAdContainer {
public:
    std::string ContainerKey() const override { return "rewarded-ad-container"; }
    void AdRewarded();

protected:
    ml::AdType Kind() const override { return ml::AdType::Rewarded; }
};

class InterstitialAdContainer final : public BaseVideoAdContainer {
public:
    std::string ContainerKey() const override { return "interstitial-ad-container"; }

protected:
    ml::AdType Kind() const override { return ml::AdType::Interstitial; }
};

// Banner records: a failure or an impression closes the record, and with auto-refresh on the
// next record starts at once as requested for the same ad unit.
class BannerAdContainer final : public BaseAdContainer {
public:
    std::string ContainerKey() const override { return "banner-ad-container"; }
    using BaseAdContainer::AdRequested;
    void AdRequested(const std::string& adUnitID, bool autoRefresh);
    void AdFailed() override;
    void AdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                      int priority) override;

protected:
    ml::AdType Kind() const override { return ml::AdType::Banner; }

private:
    void AutoStartBannerEntry(const CollectionEntry& previous);
};

}  // namespace norvo
