/*
 * Plays a finished battle log back as cards moving on the map. A new replay goes to the end of a
 * list and starts a battle routine, which waits first for the cards to spawn and then for the log
 * to be walked, one top-level entry after another. Afterwards the cards fade and the replay leaves
 * the list. The routines hold raw pointers to their replay, so a forced end must stop them before
 * it erases the replay. Cards are found by the address of their being, so the log's entries must
 * name the same objects as its two sides.
 */
#include "missions/replay/display_battle.h"

#include <algorithm>

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "heroes/hero/hero.h"
#include "missions/enemies/enemy.h"
#include "missions/replay/being_battle_card.h"
#include "ui/audio/audio_manager.h"
#include "world/locations/location.h"

namespace tolvane {
namespace {

// Map units from the battle's location to the first card of each side, and from one card to the next.
constexpr Vec2 HeroesOffset{-1.2f, 2};
constexpr Vec2 EnemiesOffset{1.2f, 2};
constexpr float CardSpacing = 2;
// Must stay below WaitAfterCardsSpawn (1 against 1.5), because ExecuteAttack takes a card's
// current position as its home and would otherwise catch it halfway up.
constexpr float RiseSeconds = 1;

bool IsAttack(const BattleLogEntry& entry) {
    return std::holds_alternative<BattleLogAttackEntry>(entry.effect);
}

/// All that the entry caused, in one moment.
void ExecuteSubEntries(const DisplayBattleInstanceData& replay, const BattleLogEntry& entry) {
    // Nothing here waits, so an attack with a heal beneath it shows both numbers at the moment of
    // the blow. An attack found here deals its damage without a lunge.
    for (const BattleLogEntry& subEntry : entry.subEntries) {
        // Looked up before the effect is known, so each sub-entry needs a target with a card, even
        // if its effect is none of the three below; at() throws otherwise.
        BeingBattleCard& card = *replay.battleCards.at(subEntry.target);
        if (const auto* attack = std::get_if<BattleLogAttackEntry>(&subEntry.effect)) {
            card.TakeDamage(attack->value, attack->damageType);
        } else if (const auto* heal = std::get_if<BattleLogHealEntry>(&subEntry.effect)) {
            card.TakeHeal(heal->value);
        } else if (const auto* stats = std::get_if<BattleLogStatsEntry>(&subEntry.effect)) {
            card.AddStats(stats->attack, stats->defence);
        }
        // Goes down before it goes on: what a sub-entry caused is shown ahead of the next
        // sub-entry.
        ExecuteSubEntries(replay, subEntry);
    }
}

/// Lifts a card from the foot of its side's stack to its own place.
void AnimationTween(SceneObject& card, int index) {
    // The target is worked out from where the card is now, so it must be positioned first. Index 0
    // stays put; index 3 rises by 6, from 2 above the battle's location to 8.
    TweenMoveY(card, card.LocalPosition().y + CardSpacing * static_cast<float>(index), RiseSeconds);
}

// Matches the log object itself, not its contents: an equal copy of a log counts as another
// battle.
auto Shows(const BattleLog& log) {
    return [&log](const DisplayBattleInstanceData& replay) { return replay.battleLog.get() == &log; };
}

}  // namespace

void DisplayBattleInstanceData::KillAllRoutines() {
    // Covers the whole chain, whichever stage it has reached, since each of these routines works
    // through a pointer to this replay.
    for (RoutineHandle* routine : {&battleRoutine, &spawnCardsRoutine, &goThroughLogsRoutine, &executeAttackRoutine,
                                   &executeHealRoutine, &executeStatsRoutine}) {
        routine->Stop();
    }
}

// Leaves the map of cards filled. Both callers drop the replay straight afterwards, so the handles
// are not used again.
void DisplayBattleInstanceData::DestroyBattleCards(bool instant) {
    for (const auto& [being, card] : battleCards) {
        if (instant) {
            card->GetObject().Destroy();
        } else {
            card->Destroy();
        }
    }
}

void DisplayBattle::DisplayBattleAtLocation(std::shared_ptr<const BattleLog> log) {
    // The replay shares ownership of the log, which keeps the entries alive that the routines
    // point to. The reference stays good while other replays come and go, as list elements do not
    // move.
    Replay& replay = currentlyDisplaying_.emplace_back(Replay{.battleLog = std::move(log)});
    replay.battleRoutine = CoroutineManager::StartCoroutine(BattleRoutine(&replay));
}

bool DisplayBattle::IsCurrentlyDisplaying(const BattleLog& log) const {
    return std::ranges::any_of(currentlyDisplaying_, Shows(log));
}

void DisplayBattle::ForceFinishDisplayBattle(const BattleLog& log) {
    const auto replay = std::ranges::find_if(currentlyDisplaying_, Shows(log));
    // A log that is not on show, or whose replay has already ended, is quietly ignored.
    if (replay == currentlyDisplaying_.end()) return;
    replay->KillAllRoutines();
    replay->DestroyBattleCards(true);
    currentlyDisplaying_.erase(replay);
}

float DisplayBattle::CalculateDisplayTime(const BattleLog& log) {
    const auto cards = static_cast<float>(log.Heroes.size() + log.Enemies.size());
    const auto attacks = static_cast<float>(std::ranges::count_if(log.BattleLogEntries, IsAttack));
    const float others = static_cast<float>(log.BattleLogEntries.size()) - attacks;
    return WaitBetweenCards * cards + WaitAfterCardsSpawn +
           (TweenAttackTime + TweenAttackRetreatTime + WaitBetweenAttacks) * attacks + WaitBetweenAttacks * others +
           WaitAfterBattleFinished;
}

Routine DisplayBattle::BattleRoutine(Replay* replay) {
    replay->spawnCardsRoutine = CoroutineManager::StartCoroutine(SpawnCards(replay));
    co_await replay->spawnCardsRoutine;
    replay->goThroughLogsRoutine = CoroutineManager::StartCoroutine(GoThroughLogs(replay));
    co_await replay->goThroughLogsRoutine;
    co_await Seconds(WaitAfterBattleFinished);
    replay->DestroyBattleCards(false);
    // Has to be the last step, since it frees the replay that the pointer names. The cards may
    // still be fading, but the log no longer counts as being displayed.
    currentlyDisplaying_.remove_if([replay](const Replay& other) { return &other == replay; });
}

Routine DisplayBattle::SpawnCards(Replay* replay) {
    const BattleLog& log = *replay->battleLog;
    for (int index = 0; index < std::ssize(log.Heroes); ++index) {
        TweenCard(*replay, *log.Heroes[index], index, true);
        co_await Seconds(WaitBetweenCards);
    }
    // The index starts again at 0, so each side builds a stack of its own.
    for (int index = 0; index < std::ssize(log.Enemies); ++index) {
        TweenCard(*replay, *log.Enemies[index], index, false);
        co_await Seconds(WaitBetweenCards);
    }
    co_await Seconds(WaitAfterCardsSpawn);
}

void DisplayBattle::TweenCard(Replay& replay, Being& being, int index, bool isHero) {
    const BattleLog& log = *replay.battleLog;
    auto& card = *PrefabManager::Instance()->SpawnPrefab<BeingBattleCard>(PrefabID::BattleCharacter, BattleContainer);
    // The log's actors and targets are looked up under this key. A being listed twice would keep
    // only its later card here.
    replay.battleCards[&being] = card;
    if (isHero) {
        // The log must hold all four starting figures for each combatant, as at() throws on a
        // missing one.
        card.SetBeing(being, log.HeroesStartHealth.at(&being), log.HeroesStartAttack.at(&being),
                      log.HeroesStartDefence.at(&being), log.HeroesStartMaxHealth.at(&being));
    } else {
        card.SetBeing(being, log.EnemiesStartHealth.at(&being), log.EnemiesStartAttack.at(&being),
                      log.EnemiesStartDefence.at(&being), log.EnemiesStartMaxHealth.at(&being));
    }
    PositionCard(card, index,
                 Vec2(log.BattleLocation->GetObject().Position()) + (isHero ? HeroesOffset : EnemiesOffset));
    AnimationTween(card.GetObject(), index);
}

void DisplayBattle::PositionCard(BeingBattleCard& card, int index, Vec2 position) const {
    // Leaves defaultSortingOrder itself free for the attacker. With 32767, the first card gets
    // 32766 and the next 32765, so lower cards lie over higher ones.
    card.SetSortingOrder(defaultSortingOrder - index - 1);
    // A map position can serve as a local one because the container stands at the map's origin.
    card.GetObject().SetLocalPosition(position);
}

Routine DisplayBattle::GoThroughLogs(Replay* replay) {
    for (const BattleLogEntry& entry : replay->battleLog->BattleLogEntries) {
        if (IsAttack(entry)) {
            replay->executeAttackRoutine = CoroutineManager::StartCoroutine(ExecuteAttack(replay, &entry));
            co_await replay->executeAttackRoutine;
        } else if (std::holds_alternative<BattleLogHealEntry>(entry.effect)) {
            replay->executeHealRoutine = CoroutineManager::StartCoroutine(ExecuteHeal(replay, &entry));
            co_await replay->executeHealRoutine;
        } else {
            // What is neither attack nor heal is taken for a change of stats; std::get in
            // ExecuteStats throws on anything else.
            replay->executeStatsRoutine = CoroutineManager::StartCoroutine(ExecuteStats(replay, &entry));
            co_await replay->executeStatsRoutine;
        }
    }
}

Routine DisplayBattle::ExecuteHeal(Replay* replay, const BattleLogEntry* entry) {
    replay->battleCards.at(entry->target)->TakeHeal(std::get<BattleLogHealEntry>(entry->effect).value);
    ExecuteSubEntries(*replay, *entry);
    co_await Seconds(WaitBetweenAttacks);
}

Routine DisplayBattle::ExecuteStats(Replay* replay, const BattleLogEntry* entry) {
    const auto& change = std::get<BattleLogStatsEntry>(entry->effect);
    replay->battleCards.at(entry->target)->AddStats(change.attack, change.defence);
    ExecuteSubEntries(*replay, *entry);
    co_await Seconds(WaitBetweenAttacks);
}

Routine DisplayBattle::ExecuteAttack(Replay* replay, const BattleLogEntry* entry) {
    const Handle<BeingBattleCard> attacker = replay->battleCards.at(entry->actor);
    // Home, opponent and order are read before anything moves, since the way back depends on them.
    // Both cards have the same parent, so their local positions can be compared.
    const Vec2 home = attacker->GetObject().LocalPosition();
    const Vec2 opponent = replay->battleCards.at(entry->target)->GetObject().LocalPosition();
    const int order = attacker->GetSortingOrder();

    attacker->SetSortingOrder(defaultSortingOrder);
    AudioManager::Instance()->PlayOneShot(ClipType::Attack);
    const Tween lunge = TweenLocalMove(attacker->GetObject(), opponent, TweenAttackTime);
    co_await lunge;
    const auto& blow = std::get<BattleLogAttackEntry>(entry->effect);
    // Only after the lunge has ended, so that the number appears when the cards meet.
    replay->battleCards.at(entry->target)->TakeDamage(blow.value, blow.damageType);
    ExecuteSubEntries(*replay, *entry);
    const Tween retreat = TweenLocalMove(attacker->GetObject(), home, TweenAttackRetreatTime);
    co_await retreat;
    co_await Seconds(WaitBetweenAttacks);
    // Put back after the pause, so the attacker stays in front during its retreat and until the
    // next entry.
    attacker->SetSortingOrder(order);
}

}  // namespace tolvane
