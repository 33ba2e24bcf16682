#pragma once

// How the automatic player spends gold and hands out items. Each does one thing, or returns false.
namespace tolvane::drive {

class Hands;

/// Fills the team, and adds reserves when they are cheap or a quest asks for them.
bool Recruit(Hands& hands);
/// Gives a hero whatever in the inventory is better than what it wears, the first team before the reserves.
bool Equip(Hands& hands);
/// Sells what nobody wants to wear, once it has piled up.
bool SellSpares(Hands& hands);
/// Starts the cheapest research, unless the store has much cheaper things to offer.
bool Research(Hands& hands);
/// Collects what the blacksmith has made, and keeps him busy while his work is worth having.
bool Forge(Hands& hands);
/// Buys the item that adds most to the first team for its price.
bool Shop(Hands& hands);

}  // namespace tolvane::drive
