#include "services/chests/chest_roulette.h"

#include <optional>

#include "core/collections/list_extensions.h"
#include "core/saving/persistence.h"
#include "core/saving/save_hold.h"
#include "engine/canvas/controls.h"
#include "engine/storage/save_store.h"
#include "quests/events_manager.h"
#include "services/chests/chest.h"
#include "services/chests/chest_reward.h"
#include "services/chests/chest_view.h"
#include "ui/navigation/view_stack.h"
#include "world/locations/location_type.h"

namespace tolvane {
namespace {

constexpr float ClaimSeconds = 2;

/// Calls `visit(an empty optional of the kind, its save key)` for each kind of prize, in the order of loading.
template <class Visit>
void ForEachKind(Visit visit) {
    visit(std::optional<BoostChestReward>(), "UnclaimedBoostReward");
    visit(std::optional<ItemChestReward>(), "UnclaimedItemReward");
    visit(std::optional<PotionChestReward>(), "UnclaimedPotionReward");
    visit(std::optional<ResourceChestReward>(), "UnclaimedResourceReward");
    visit(std::optional<HeroChestReward>(), "UnclaimedHeroReward");
}

void CopyCard(const ChestRewardCard& from, ChestRewardCard& to) {
    to.Init(from.Reward(), ChestViewType::ChestRoulette);
    to.background->sprite = from.background->sprite;
}

}  // namespace

void ChestRoulette::OnCreate() {
    claimButton->OnClick.AddListener(this, &ChestRoulette::ClaimReward);
}

void ChestRoulette::OnEnable() {
    ResetShow();
}

void ChestRoulette::OnDisable() {
    active_ = false;
    claiming_ = false;
    SetFullRate(false);
}

ChestReward* ChestRoulette::WaitingPrize() const {
    ChestReward* prize = rewardCard_ ? rewardCard_->Reward().get() : nullptr;
    return prize && !prize->Claimed ? prize : nullptr;
}

void ChestRoulette::StartRoulette(const Cards& possibleRewardCards, ChestType chestType) {
    active_ = true;
    // The view may have been hidden before the last prize was claimed. The chest is paid for already, so a save in
    // between would hold the payment without the prize that it buys: the draw's save writes both.
    if (ChestReward* waiting = WaitingPrize()) {
        const SaveHold hold;
        waiting->ClaimReward();
    }

    for (std::size_t index = 0; index < possibleRewardCards.size(); ++index) {
        CopyCard(*possibleRewardCards[index], *possibleRewards.at(index));
    }
    rewardCard_ = ListExtensions::GetRandomElement(possibleRewards);
    CopyCard(*rewardCard_, *chosenCard);
    selectedChestType_ = chestType;
    Persistence::Instance()->Save();

    StartRoutine(Spin());
    EventsManager::Instance()->OnChestRoulette.Invoke(chestType);
}

void ChestRoulette::ClaimReward() {
    if (rewardCard_ && !std::exchange(claiming_, true)) StartRoutine(Claim());
}

Routine ChestRoulette::Claim() {
    rewardCard_->ClaimReward();
    ShowClaim();
    co_await Seconds(ClaimSeconds);

    // Something else may have opened in front meanwhile, and that is not ours to close.
    ViewStack& views = *ViewStack::Instance();
    while (!views.IsCurrentlyShowing(GetObject())) co_await NextFrame();
    rewardCard_ = nullptr;
    views.CloseMenu();
    Persistence::Instance()->Save();
    ChestView::Instance()->UpdateRewards();
}

void ChestRoulette::Save(SaveSettings& settings) {
    ForEachKind([&]<class Kind>(std::optional<Kind> record, std::string_view key) {
        if (const auto* prize = dynamic_cast<const Kind*>(WaitingPrize())) record = *prize;
        settings.Write(MakeKey(key), record);
    });
}

void ChestRoulette::Load(SaveSettings& settings) {
    ForEachKind([&]<class Kind>(std::optional<Kind> none, std::string_view key) {
        if (std::optional<Kind> prize = settings.Read(MakeKey(key), none)) prize->ClaimReward();
    });
}

LocationType ChestRoulette::GetSaveCategory() const {
    return LocationType::None;
}

Guid ChestRoulette::GetID() const {
    return Guid::Parse("62ade67e-4652-44c9-bf72-e2496e77957f");
}

}  // namespace tolvane
