/*
 * Builds the arena list when the popup starts: it sizes the scroll content for the number of
 * arenas, creates one element per arena from the template and shifts the content to the player's
 * arena. The elements are filled here only, from the ranks as they stand at that moment. The
 * element template has to be registered before Start runs.
 */
#include "game/social/RankInfoPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ControllerManager.h"
#include "game/social/RankController.h"
#include "game/social/RankInfoElement.h"

namespace quendle {

void RankInfoPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
        _rankController = locator->RankController;
    }
    const RankController* ranks = _rankController.Get();
    engine::RectTransform* content = ScrollContent.Get();
    if (ranks == nullptr || content == nullptr) {
        return;
    }
    _rankCount = ranks->GetTotalNumberOfRanks();
    const float visible = ViewPort ? ViewPort->Height() : 0.0f;
    // For a viewport 1500 high and 10 arenas the height is (1500 - 856) * 0.5 + 25 + 10 * 780 =
    // 8147.
    content->SetSizeDelta({ContentWidth, (visible - ViewPortMargin) * 0.5f + TopPadding +
                                             static_cast<float>(_rankCount) * ElementHeight});
    for (int i = 0; i < _rankCount; ++i) {
        engine::GameObject* element =
            GetWorld().Instantiate(RankInfoElementTemplate, &content->GetGameObject().GetTransform());
        if (element == nullptr) {
            // A failed element leaves a gap; the others keep their places, since the position
            // depends on i alone.
            continue;
        }
        if (auto* rect = element->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({0.0f, -ElementHeight * static_cast<float>(i)});
        }
        if (auto* info = element->GetComponent<RankInfoElement>()) {
            // Slot 0 takes the highest order: with 10 arenas, i = 2 is arena 8 at y = -1560.
            info->Init(_rankCount - i);
        }
    }
    // Counts the slots above the player's arena: arena 8 of 10 gives 2 * 780 + 365 = 1925.
    const float scroll =
        static_cast<float>(_rankCount - ranks->GetCurrentRankOrder()) * ElementHeight + ScrollOffset;
    content->SetAnchoredPosition({content->AnchoredPosition().x, scroll});
}

void RankInfoPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, nullptr);
}

}  // namespace quendle
