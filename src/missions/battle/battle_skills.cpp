/*
 * Works out what the skills of heroes and enemies do before a battle, after each attack and after
 * the battle, and records every shown effect as a log entry. Effects of an attack are nested under
 * that attack's entry, while those before and after the battle are gathered and logged as one
 * group. The skills read the dead counted for the turn and the dead listed in the battle's result,
 * so deaths must be booked there before the skills run. Bonuses are written into stat slots, most
 * of them recomputed from scratch each time.
 */
#include <algorithm>

#include "core/collections/list_extensions.h"
#include "core/helpers/math_helpers.h"
#include "heroes/hero/hero.h"
#include "heroes/skills/hero_skills.h"
#include "missions/battle/battle.h"
#include "missions/enemies/enemy.h"

namespace tolvane {
namespace {

using FloatExtensions::ApproximatelyGTE;
using FloatExtensions::ApproximatelyLTE;

/// Calls `act(hero, skill)` for every hero who holds the skill, living or fallen.
template <class Skill, class Act>
void ForEachHolder(const HeroList& heroes, Act act) {
    for (const auto& hero : heroes) {
        if (const Skill* skill = hero->GetSkill<Skill>(Skill::ClassID)) act(*hero, *skill);
    }
}

// Compares addresses, so two enemies of the same kind stay distinct. A being that is not in the
// line gives the line's size, which is no valid index.
template <class List>
int IndexOf(const List& line, const Being& being) {
    const auto found = std::ranges::find_if(line, [&being](const auto& other) { return other.get() == &being; });
    return static_cast<int>(found - line.begin());
}

bool NeedsHealing(const Being& being) {
    return being.IsAlive() && being.IsInjured();
}

/// The log shows the whole amount, even when the target needed less.
void Heal(Being& actor, Being& target, int amount, std::vector<BattleLogEntry>& out) {
    target.Heal(amount);
    out.push_back({&actor, &target, BattleLogHealEntry{amount}});
}

/// Unlike the other bonuses, a wolf's shows even when it gives nothing.
void GrantWolfBonus(Hero& hero, int& slot, int attack, std::vector<BattleLogEntry>& out) {
    // Logged directly, because SetStat stays silent when a stat does not change.
    slot = attack;
    out.push_back({&hero, &hero, BattleLogStatsEntry{attack, 0}});
}

/// Null, and nothing is drawn, when no companion qualifies.
template <class Predicate>
Hero* PickCompanion(const HeroList& heroes, const Hero& of, Predicate qualifies) {
    std::vector<Hero*> candidates;
    for (const auto& hero : heroes) {
        // The hero it is picked for is left out by address, whatever the predicate says.
        if (hero.get() != &of && qualifies(*hero)) candidates.push_back(hero.get());
    }
    return candidates.empty() ? nullptr : ListExtensions::GetRandomElement(candidates);
}

float RollChance() {
    return Random::Shared().Range(0.0f, 1.0f);
}

}  // namespace

// The wolf skills depend on the size of the party, not on how many are still alive. The threshold
// skills run here as well, so that a bonus for high health already counts in the first attack.
void Battle::ExecutePreBattleSkills() {
    Entries entries;
    if (heroes_.size() == 1) {
        ExecuteLoneWolf(entries);
        ExecuteDesolateWolf(entries);
    }
    ExecuteThresholdSkills(entries);
    LogTogether(std::move(entries));
}

// Runs after the attack itself has been dealt. The skills of the attacking or attacked hero come
// first, since they can kill; the skills that react to deaths follow, and those that depend on
// health come last.
std::optional<BattleLogEntry> Battle::ExecutePostAttackSkills(BattleLogEntry& attack) {
    Entries& out = attack.subEntries;
    Being& attacker = *attack.actor;
    Being& target = *attack.target;
    // When it is not a hero who attacks, it is a hero who is attacked.
    Hero* hero = dynamic_cast<Hero*>(&attacker);

    if (hero) {
        ExecuteCleave(*hero, target, out);
        ExecuteSmash(*hero, target, out);
        ExecuteLeader(*hero, target, out);
    } else {
        // The cast is unchecked, so it relies on enemies attacking nobody but heroes.
        ExecuteRiposte(static_cast<Hero&>(target), attacker, out);
        ExecuteValorous(static_cast<Hero&>(target), attacker, out);
    }
    // Remembers what has been paid out, because the second strike can raise the counters. If the
    // counter is 2 here and 3 afterwards, Cannibal heals for 2 now and for 1 later, not for 2 and
    // then 3.
    const int fallenEnemies = deadEnemiesThisTurn_;
    const int fallenHeroes = deadHeroesThisTurn_;
    ExecuteCannibal(fallenEnemies, out);
    ExecuteRevenge(fallenHeroes, out);
    ExecuteVengeance(out);
    ExecuteInspired(out);

    std::optional<BattleLogEntry> secondStrike;
    if (hero) {
        // When a hero attacks, the entry has to hold a BattleLogAttackEntry, or std::get throws.
        if (std::get<BattleLogAttackEntry>(attack.effect).damageType == DamageType::Crit) {
            ExecuteBloodlust(*hero, out);
            ExecuteBloodsteal(*hero, out);
        }
        // Handed back to the caller instead of being nested, so it can stand as an entry of its
        // own.
        secondStrike = ExecuteSecondStrike(*hero, target);
    }
    ExecuteCannibal(deadEnemiesThisTurn_ - fallenEnemies, out);
    ExecuteRevenge(deadHeroesThisTurn_ - fallenHeroes, out);
    // Has to follow all damage and healing above, as either may carry a hero across a threshold.
    ExecuteThresholdSkills(out);
    return secondStrike;
}

void Battle::ExecutePostBattleSkills() {
    Entries entries;
    ExecuteEnemyHealer(entries);
    LogTogether(std::move(entries));
}

void Battle::ExecuteLoneWolf(Entries& out) {
    ForEachHolder<HeroSkillLoneWolf>(heroes_, [&](Hero& hero, const HeroSkillLoneWolf& skill) {
        GrantWolfBonus(hero, HeroStatsOf(hero).loneWolfAttack, skill.Attack(), out);
    });
}

void Battle::ExecuteDesolateWolf(Entries& out) {
    ForEachHolder<HeroSkillDesolateWolf>(heroes_, [&](Hero& hero, const HeroSkillDesolateWolf& skill) {
        GrantWolfBonus(hero, HeroStatsOf(hero).desolateWolfAttack, skill.Attack(), out);
    });
}

void Battle::ExecuteThresholdSkills(Entries& out) {
    ExecuteBerserk(out);
    ExecuteCover(out);
    ExecutePumped(out);
}

void Battle::ExecuteBerserk(Entries& out) {
    ForEachHolder<HeroSkillBerserk>(heroes_, [&](Hero& hero, const HeroSkillBerserk& skill) {
        // Equality counts as on, even with a rounding error. Writing 0 when it is off takes the
        // bonus away again once the hero is healed above the threshold.
        const bool on = ApproximatelyLTE(hero.HealthPercent(), skill.HealthPercent());
        SetStat(hero, hero, HeroStatsOf(hero).berserkAttack, on ? skill.Attack() : 0, out);
    });
}

void Battle::ExecuteCover(Entries& out) {
    ForEachHolder<HeroSkillCover>(heroes_, [&](Hero& hero, const HeroSkillCover& skill) {
        const bool on = ApproximatelyLTE(hero.HealthPercent(), skill.HealthPercent());
        SetStat(hero, hero, HeroStatsOf(hero).coverDefence, on ? skill.Defence() : 0, out);
    });
}

void Battle::ExecutePumped(Entries& out) {
    ForEachHolder<HeroSkillPumped>(heroes_, [&](Hero& hero, const HeroSkillPumped& skill) {
        // The reverse of Berserk and Cover: the bonus lasts while health is at or above the
        // threshold.
        const bool on = ApproximatelyGTE(hero.HealthPercent(), skill.HealthPercent());
        SetStat(hero, hero, HeroStatsOf(hero).pumpedAttack, on ? skill.Attack() : 0, out);
    });
}

void Battle::ExecuteCleave(Hero& hero, const Being& target, Entries& out) {
    const auto* skill = hero.GetSkill<HeroSkillCleave>();
    // With a chance of 0.3, a roll of 0.25 cleaves and one of 0.4 does not. Heroes without the
    // skill draw no random number.
    if (!skill || RollChance() > skill->CleaveChance()) return;
    const int position = IndexOf(enemies_, target);
    // Only direct neighbours are hit. With the target at index 0, -1 is dropped and 1 is struck; a
    // dead neighbour is skipped without reaching for the one behind it.
    for (const int beside : {position - 1, position + 1}) {
        if (!ListExtensions::ValidIndex(enemies_, beside) || enemies_[beside]->IsDead()) continue;
        enemies_[beside]->TakeDamage(&hero, skill->CleaveDamage());
        out.push_back({&hero, enemies_[beside].get(), BattleLogAttackEntry{DamageType::Normal, skill->CleaveDamage()}});
    }
}

void Battle::ExecuteSmash(Hero& hero, const Being& target, Entries& out) {
    const auto* skill = hero.GetSkill<HeroSkillSmash>();
    if (!skill || RollChance() > skill->SmashChance()) return;
    // The target is left out because it has already taken the main attack.
    for (const auto& enemy : enemies_) {
        if (enemy->IsAlive() && enemy.get() != &target) out.push_back(ExecuteAttackNoSkillAndReturnEntry(hero, *enemy));
    }
}

void Battle::ExecuteRiposte(Hero& hero, Being& attacker, Entries& out) {
    const auto* skill = hero.GetSkill<HeroSkillRiposte>();
    // The roll comes last, so nothing is drawn for a hero who has fallen or lacks the skill.
    if (!skill || hero.IsDead() || !ApproximatelyLTE(RollChance(), skill->PercentChance())) return;
    out.push_back(ExecuteAttackNoSkillAndReturnEntry(hero, attacker, DamageType::Normal));
}

void Battle::ExecuteLeader(Hero& hero, const Being& target, Entries& out) {
    const auto* skill = hero.GetSkill<HeroSkillLeader>();
    if (!skill || target.IsAlive()) return;
    Hero* follower = PickCompanion(heroes_, hero, [](const Hero& other) { return other.IsAlive(); });
    if (!follower) return;
    int& offset = StatsOf(*follower).attackOffset;
    // Builds on the present offset, so the bonus adds up with every kill: an offset of 3 and an
    // Attack of 2 give 5.
    SetStat(hero, *follower, offset, SaturatingAdd(offset, skill->Attack()), out);
}

void Battle::ExecuteValorous(Hero& hero, Being& attacker, Entries& out) {
    const auto* skill = hero.GetSkill<HeroSkillValorous>();
    // Works only when the attack has killed the holder. The attacker's offset is then lowered, and
    // repeated falls add up.
    if (!skill || hero.IsAlive()) return;
    int& offset = StatsOf(attacker).attackOffset;
    SetStat(hero, attacker, offset, SaturatingSubtract(offset, skill->Attack()), out);
}

void Battle::ExecuteCannibal(int fallenEnemies, Entries& out) {
    if (fallenEnemies <= 0) return;
    ForEachHolder<HeroSkillCannibal>(heroes_, [&](Hero& hero, const HeroSkillCannibal& skill) {
        // The heal grows with the deaths: 3 fallen enemies at 5 each make one heal of 15.
        if (NeedsHealing(hero)) Heal(hero, hero, SaturatingMultiply(fallenEnemies, skill.HealOnEnemyDeath()), out);
    });
}

void Battle::ExecuteRevenge(int fallenHeroes, Entries& out) {
    if (fallenHeroes <= 0) return;
    ForEachHolder<HeroSkillRevenge>(heroes_, [&](Hero& hero, const HeroSkillRevenge& skill) {
        if (NeedsHealing(hero)) Heal(hero, hero, SaturatingMultiply(fallenHeroes, skill.HealOnFriendlyDeath()), out);
    });
}

void Battle::ExecuteVengeance(Entries& out) {
    // Whole pairs over the entire battle, not just this turn: 5 fallen heroes make 2 pairs. The
    // slot is overwritten with the full amount, so running this again does not add the bonus
    // twice.
    const int fallenPairs = static_cast<int>(battleResult_.deadHeroes.size()) / 2;
    ForEachHolder<HeroSkillVengeance>(heroes_, [&](Hero& hero, const HeroSkillVengeance& skill) {
        if (hero.IsDead()) return;
        SetStat(hero, hero, HeroStatsOf(hero).vengeanceAttack, SaturatingMultiply(fallenPairs, skill.Attack()), out);
    });
}

void Battle::ExecuteInspired(Entries& out) {
    const int fallen = static_cast<int>(battleResult_.deadEnemies.size());
    ForEachHolder<HeroSkillInspired>(heroes_, [&](Hero& hero, const HeroSkillInspired& skill) {
        SetStat(hero, hero, HeroStatsOf(hero).inspiredAttack, SaturatingMultiply(fallen, skill.Attack()), out);
    });
}

void Battle::ExecuteBloodlust(Hero& hero, Entries& out) {
    const auto* skill = hero.GetSkill<HeroSkillBloodlust>();
    if (skill && hero.IsInjured()) Heal(hero, hero, skill->HealOnCrit(), out);
}

void Battle::ExecuteBloodsteal(Hero& hero, Entries& out) {
    const auto* skill = hero.GetSkill<HeroSkillBloodsteal>();
    if (!skill) return;
    // The patient is a random injured companion, never the attacker; without one, nothing is
    // healed or logged.
    if (Hero* patient = PickCompanion(heroes_, hero, NeedsHealing)) Heal(hero, *patient, skill->HealOnCrit(), out);
}

std::optional<BattleLogEntry> Battle::ExecuteSecondStrike(Hero& hero, const Being& target) {
    if (target.IsAlive() || !hero.GetSkill<HeroSkillSecondStrike>()) return {};
    // The search starts from the hero's own place in the line, not from that of the enemy who
    // fell.
    Enemy* next = GetClosestEnemyToPosition(IndexOf(heroes_, hero));
    if (!next) return {};
    return ExecuteAttackNoSkillAndReturnEntry(hero, *next, DamageType::Normal);
}

void Battle::ExecuteEnemyHealer(Entries& out) {
    // The first healer leaves nothing for the others to do.
    const auto healer = std::ranges::find_if(
        enemies_, [](const auto& enemy) { return enemy->IsAlive() && enemy->SkillID() == EnemySkillID::Healer; });
    // A healer who has fallen cannot act, so when all enemies are dead nobody is revived.
    if (healer == enemies_.end()) return;
    for (const auto& enemy : enemies_) {
        if (!enemy->IsInjured()) continue;
        const int before = enemy->Health();
        enemy->ReviveAndHealFull();
        // A revived enemy must leave the list of the dead, or the result would still count it. For
        // one who was merely hurt, nothing is erased.
        std::erase(battleResult_.deadEnemies, enemy);
        // Logs the health really gained, which is why the old value is read before the healing.
        out.push_back({healer->get(), enemy.get(), BattleLogHealEntry{enemy->Health() - before}});
    }
}

// The slot must belong to the target's own stats, since the change is measured there before and
// after the write. An attack that goes from 10 to 14 logs 4; writing the same value again logs
// nothing.
void Battle::SetStat(Being& actor, Being& target, int& slot, int value, Entries& out) {
    const BattleBeingStats& stats = StatsOf(target);
    const int attackBefore = stats.GetAttack();
    const int defenceBefore = stats.GetDefence();
    slot = value;
    const BattleLogStatsEntry change{SaturatingSubtract(stats.GetAttack(), attackBefore),
                                     SaturatingSubtract(stats.GetDefence(), defenceBefore)};
    if (change.attack != 0 || change.defence != 0) out.push_back({&actor, &target, change});
}

// The first entry becomes the parent of the others: A, B and C are logged as A with B and C
// beneath it. An empty list adds nothing to the log.
void Battle::LogTogether(Entries entries) {
    if (entries.empty()) return;
    BattleLogEntry first = std::move(entries.front());
    entries.erase(entries.begin());
    first.subEntries = std::move(entries);
    battleResult_.battleLog->BattleLogEntries.push_back(std::move(first));
}

}  // namespace tolvane
