/*
 * Pays out gift codes by two separate paths. TryRedeem checks a typed code against the table below
 * and the player's list of used codes, pays gold and potions, and shows no popup.
 * HandleRedeemResponse takes a server's answer, which may be a failure or no grant at all, and
 * hands a grant to RedeemResource or RedeemItem by its type. Both paths pay into the one Castle.
 */
#include "core/settings/redeem.h"

#include <algorithm>

#include "core/loading/loading_screen.h"
#include "core/saving/player_data.h"
#include "heroes/items/item.h"
#include "heroes/items/item_factory.h"
#include "heroes/items/potion_type.h"
#include "ui/localization/localization.h"
#include "ui/popups/info_popup.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

struct GiftCode {
    std::string_view code;
    int gold;
};

constexpr GiftCode GiftCodes[] = {{"80613", 200}, {"29170", 1000}};
constexpr int GiftPotions = 2;

void Tell(std::string_view term, const Localization::Parameters& parameters = {}) {
    InfoPopup::Spawn(Localization::Translate(term, parameters));
}

}  // namespace

void TryRedeem(const std::string& code) {
    std::vector<std::string>& used = PlayerData::Instance()->RedeemedCodes;
    const GiftCode* gift = std::ranges::find(GiftCodes, code, &GiftCode::code);
    // A wrong code and a used one both end here, before anything is paid. The whole text has to
    // match, so a space beside a code makes it unknown.
    if (gift == std::end(GiftCodes) || std::ranges::find(used, code) != used.end()) return;

    Castle& castle = *Castle::Instance();
    castle.Resources.Deposit({ResourceType::Gold, gift->gold}, false);
    castle.AddPotions(PotionType::InstantHeal, GiftPotions);
    // The reference leads into PlayerData, so this entry is what stops a second try of the same
    // code above.
    used.push_back(code);
}

void HandleRedeemResponse(bool serverResponded, Optional<Redeem> redeem) {
    LoadingPopup::PopupInstance()->Hide();
    if (!serverResponded) return Tell("RedeemCode/FailedToConnect");
    if (!redeem) return Tell("RedeemCode/InvalidCode");
    switch (redeem->redeemType) {
        case RedeemType::GOLD: return RedeemResource(ResourceType::Gold, redeem->amount);
        case RedeemType::FRAGMENTS: return RedeemResource(ResourceType::Fragment, redeem->amount);
        case RedeemType::WOOD: return RedeemResource(ResourceType::Wood, redeem->amount);
        case RedeemType::STONE: return RedeemResource(ResourceType::Stone, redeem->amount);
        case RedeemType::ITEM: return RedeemItem(redeem->amount);
    }
    // Reached only by a value outside the enumeration, since every named type returns from the
    // switch.
    Tell("RedeemCode/UnknownRedeemType");
}

void RedeemResource(ResourceType type, int amount) {
    const ResourceAmount gift(type, amount);
    Castle::Instance()->Resources.Deposit(gift, false);
    Tell("RedeemCode/Redeemed", {{"ITEM", gift.ToSpriteText(" ", false)}});
}

void RedeemItem(int itemID) {
    if (!ItemFactory::IsValidItemID(itemID)) return;
    const std::shared_ptr<Item> item = ItemFactory::CreateItemCopy(itemID);
    Castle::Instance()->ItemInventory.push_back(item);
    Tell("RedeemCode/Redeemed", {{"ITEM", item->Name()}});
}

}  // namespace tolvane
