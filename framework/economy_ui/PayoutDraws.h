#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/ContentItem.h"
#include "framework/content/PayoutDrawTypes.h"
#include "framework/economy_ui/PayoutDrawRecords.h"

namespace norvo {

class IGameEconomicsSettings;
class IGameModManager;

// The economy module's payout draws: the payout items and specifications by name, id and
// context, and the stored per-context statistics that make scripted n-th draws, refilling
// fixed-odds decks and value-targeted draws last across sessions. A draw only chooses; the caller
// grants. Draws come from the engine's shared generator.
class PayoutDraws final {
public:
    struct Candidate {
        std::string name;
        std::int64_t weight = 0;
    };

    // Builds the caches and loads "payout_draw_records": a first start stores one entry per
    // specification, in order; a specification added since the records were stored gets its entry
    // added and stored.
    void Load(const IGameEconomicsSettings& settings);

    const PayoutContentItem* GetPayoutContentItemByID(int id) const;
    const PayoutContentItem* GetPayoutContentItemByName(std::string_view name) const;
    const PayoutSpecification* GetPayoutSpecification(std::string_view context) const;

    // The results of one draw of the context (none for an unknown one); the records are stored
    // after every draw. A slot with nothing to choose yields nothing, and a name without a payout
    // item is skipped with an error line.
    std::vector<PayoutResult> DrawPayout(std::string_view payoutContext);

    void PrintResults(const std::vector<PayoutResult>& result, std::string_view specContext,
                      const IGameModManager* gameMods) const;
    void PrintDrawEntries(std::string_view specContext) const;

    const DrawRecords& Records() const { return payoutDrawRecords; }

    // The names a targeted draw chooses among with their copies in the candidate list (0 for the
    // farthest), in sorted order.
    std::vector<Candidate> TargetedCandidates(const PayoutSpecification& spec, const DrawEntry& entry) const;
    // The candidate at position `pick` of the list of copies (0 <= pick < sum of the weights).
    static const std::string& PickByCumulativeWeight(const std::vector<Candidate>& candidates,
                                                     std::int64_t pick);

private:
    bool DrawScripted(const PayoutSpecification& spec, DrawEntry& entry, std::vector<PayoutResult>& results);
    void DrawRegular(const PayoutSpecification& spec, DrawEntry& entry, std::vector<PayoutResult>& results);
    // The result of the named item with an amount from its range, recorded on the entry.
    bool MakeResult(std::string_view name, DrawEntry& entry, std::vector<PayoutResult>& results);
    void PrintEntry(const DrawEntry& entry) const;

    std::map<std::string, const PayoutSpecification*, std::less<>> payoutSpecContextCache;
    std::map<std::string, const PayoutContentItem*, std::less<>> payoutContentItemNameCache;
    std::map<int, const PayoutContentItem*> payoutContentItemIDCache;
    DrawRecords payoutDrawRecords;
};

}  // namespace norvo
