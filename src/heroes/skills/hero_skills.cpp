/*
 * Supplies the numbers and the description texts of the skills. Each getter reads one field of
 * GameBalancer through Tuning, and the descriptions call the getters, so a text shows the same
 * value that the game code gets. The permanent stat bonuses are written out directly as a number
 * with an icon. The other descriptions fill the placeholders of a translated term, so keys such as
 * HEALTH or PERCENT have to agree with the translations.
 */
#include "heroes/skills/hero_skills.h"

#include <fmt/format.h>

#include "core/balancing/game_balancer.h"
#include "ui/localization/localization.h"
#include "ui/text/sprite_text.h"

namespace tolvane {

namespace {

// The balancer has to exist before a value or a filled-in description is asked for. Nothing is
// cached here, so a changed field shows at the next call.
const GameBalancer& Tuning() {
    return *GameBalancer::Instance();
}

/// Six digits hide the error of single precision: 0.15 reads 15.
std::string Percent(float share) {
    // Trailing zeros fall away, so 0.2 gives 20 and 0.125 gives 12.5. The percent sign is not
    // added; that is left to the term or the caller.
    return fmt::format("{:g}", share * 100);
}

// The icon follows the number without a space, so a term should treat the two as one word.
std::string WithIcon(int value, std::string_view icon) {
    return fmt::format("{}{}", value, icon);
}

/// For the skills that hang on the share of its health that the hero has left.
std::string HealthShareDescription(std::string_view term, float share, std::string key, const std::string& bonus) {
    // The key names the placeholder that takes the bonus, ATTACK for Berserk and Pumped and
    // DEFENCE for Cover. The bonus arrives already formatted, while the share is turned into a
    // percentage here.
    return Localization::Translate(term,
                                   {{"HP", SpriteText::HP()}, {"PERCENT", Percent(share)}, {std::move(key), bonus}});
}

}  // namespace

int HeroSkillIronSkin::Defence() const {
    return Tuning().ironSkinDefence;
}
std::string HeroSkillIronSkin::Description() const {
    // A defence of 5 reads +5 followed by the icon. No term is involved, so the text is the same
    // in every language.
    return fmt::format("+{}{}", Defence(), SpriteText::Defence());
}

int HeroSkillTank::Health() const {
    return Tuning().tankHealth;
}
std::string HeroSkillTank::Description() const {
    return fmt::format("+{}{}", Health(), SpriteText::HP());
}

int HeroSkillThickSkin::Health() const {
    return Tuning().thickSkinHealth;
}
std::string HeroSkillThickSkin::Description() const {
    return fmt::format("+{}{}", Health(), SpriteText::HP());
}

int HeroSkillStrongArm::Attack() const {
    return Tuning().strongArmAttack;
}
std::string HeroSkillStrongArm::Description() const {
    return fmt::format("+{}{}", Attack(), SpriteText::Attack());
}

int HeroSkillHardHitter::Attack() const {
    return Tuning().hardHitterAttack;
}
std::string HeroSkillHardHitter::Description() const {
    return fmt::format("+{}{}", Attack(), SpriteText::Attack());
}

int HeroSkillBloodlust::HealOnCrit() const {
    return Tuning().bloodlustHealOnCrit;
}
std::string HeroSkillBloodlust::Description() const {
    // HEALTH takes the number and its icon together, as it does for Bloodsteal, Cannibal and
    // Revenge.
    return Localization::Translate(DescriptionTerm(), {{"HEALTH", WithIcon(HealOnCrit(), SpriteText::HP())}});
}

int HeroSkillBloodsteal::HealOnCrit() const {
    return Tuning().bloodstealHealOnCrit;
}
std::string HeroSkillBloodsteal::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"HEALTH", WithIcon(HealOnCrit(), SpriteText::HP())}});
}

int HeroSkillCannibal::HealOnEnemyDeath() const {
    return Tuning().cannibalHealOnEnemyDeath;
}
std::string HeroSkillCannibal::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"HEALTH", WithIcon(HealOnEnemyDeath(), SpriteText::HP())}});
}

int HeroSkillRevenge::HealOnFriendlyDeath() const {
    return Tuning().revengeHealOnFriendlyDeath;
}
std::string HeroSkillRevenge::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"HEALTH", WithIcon(HealOnFriendlyDeath(), SpriteText::HP())}});
}

float HeroSkillGreedy::GoldMultiplier() const {
    return Tuning().greedyGoldMultiplier;
}
std::int64_t HeroSkillGreedy::GetExtraGold(std::int64_t baseGold) const {
    // This is the bonus alone, without the base: a multiplier of 0.25 on 200 gold gives 50, not
    // 250.
    return RoundToLong(GoldMultiplier() * static_cast<float>(baseGold));
}
std::string HeroSkillGreedy::Description() const {
    // The percent sign is added here because the gold icon has to follow it inside the same
    // placeholder. The terms with PERCENT get the bare number.
    return Localization::Translate(DescriptionTerm(),
                                   {{"GOLD", fmt::format("{}%{}", Percent(GoldMultiplier()), SpriteText::Gold())}});
}

float HeroSkillEcho::XPPenaltyReduction() const {
    return Tuning().echoXPPenaltyReduction;
}
std::string HeroSkillEcho::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"PERCENT", Percent(XPPenaltyReduction())}});
}

// Read from a field of its own, so Remembrance can be balanced apart from Echo although both offer
// the same getter.
float HeroSkillRemembrance::XPPenaltyReduction() const {
    return Tuning().remembranceXPPenaltyReduction;
}
std::string HeroSkillRemembrance::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"PERCENT", Percent(XPPenaltyReduction())}});
}

float HeroSkillSmash::SmashChance() const {
    return Tuning().smashChance;
}
std::string HeroSkillSmash::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"PERCENT", Percent(SmashChance())}});
}

float HeroSkillRiposte::PercentChance() const {
    return Tuning().ripostePercentChance;
}
std::string HeroSkillRiposte::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"PERCENT", Percent(PercentChance())}});
}

float HeroSkillCleave::CleaveChance() const {
    return Tuning().cleaveChance;
}
int HeroSkillCleave::CleaveDamage() const {
    return Tuning().cleaveDamage;
}
std::string HeroSkillCleave::Description() const {
    // DAMAGE goes in as a plain number without an icon, unlike the healing and attack values.
    return Localization::Translate(DescriptionTerm(),
                                   {{"PERCENT", Percent(CleaveChance())}, {"DAMAGE", CleaveDamage()}});
}

// Stamina overrides no description, so its term is shown as it stands and a changed multiplier
// does not appear in the text.
float HeroSkillStamina::SpeedMultiplier() const {
    return Tuning().staminaSpeedMultiplier;
}

int HeroSkillVengeance::Attack() const {
    return Tuning().vengeanceAttack;
}
std::string HeroSkillVengeance::Description() const {
    // Only the size of the bonus is filled in; the condition for it has to be told by the term's
    // own words.
    return Localization::Translate(DescriptionTerm(), {{"ATTACK", WithIcon(Attack(), SpriteText::Attack())}});
}

int HeroSkillLoneWolf::Attack() const {
    return Tuning().loneWolfAttack;
}
std::string HeroSkillLoneWolf::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"ATTACK", WithIcon(Attack(), SpriteText::Attack())}});
}

int HeroSkillDesolateWolf::Attack() const {
    return Tuning().desolateWolfAttack;
}
std::string HeroSkillDesolateWolf::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"ATTACK", WithIcon(Attack(), SpriteText::Attack())}});
}

int HeroSkillInspired::Attack() const {
    return Tuning().inspiredAttack;
}
std::string HeroSkillInspired::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"ATTACK", WithIcon(Attack(), SpriteText::Attack())}});
}

int HeroSkillBerserk::Attack() const {
    return Tuning().berserkAttack;
}
// A share and not a number of health points: 0.3 is shown as 30. The comparison with the hero's
// health is left to the caller.
float HeroSkillBerserk::HealthPercent() const {
    return Tuning().berserkHealthPercent;
}
std::string HeroSkillBerserk::Description() const {
    return HealthShareDescription(DescriptionTerm(), HealthPercent(), "ATTACK",
                                  WithIcon(Attack(), SpriteText::Attack()));
}

int HeroSkillPumped::Attack() const {
    return Tuning().pumpedAttack;
}
// Pumped has the same pair of values as Berserk, and nothing here tells which side of the share
// counts. That difference lies with the callers and the term.
float HeroSkillPumped::HealthPercent() const {
    return Tuning().pumpedHealthPercent;
}
std::string HeroSkillPumped::Description() const {
    return HealthShareDescription(DescriptionTerm(), HealthPercent(), "ATTACK",
                                  WithIcon(Attack(), SpriteText::Attack()));
}

int HeroSkillCover::Defence() const {
    return Tuning().coverDefence;
}
float HeroSkillCover::HealthPercent() const {
    return Tuning().coverHealthPercent;
}
std::string HeroSkillCover::Description() const {
    // The bonus goes in under DEFENCE here, so this term cannot share its placeholders with those
    // of Berserk and Pumped.
    return HealthShareDescription(DescriptionTerm(), HealthPercent(), "DEFENCE",
                                  WithIcon(Defence(), SpriteText::Defence()));
}

int HeroSkillLeader::Attack() const {
    return Tuning().leaderAttack;
}
std::string HeroSkillLeader::Description() const {
    // Here ATTACK holds the icon alone and the number goes in as AMOUNT, so the term places them
    // separately. In the Vengeance term ATTACK holds both.
    return Localization::Translate(DescriptionTerm(), {{"ATTACK", SpriteText::Attack()}, {"AMOUNT", Attack()}});
}

int HeroSkillValorous::Attack() const {
    return Tuning().valorousAttack;
}
std::string HeroSkillValorous::Description() const {
    // Split into icon and AMOUNT as for Leader.
    return Localization::Translate(DescriptionTerm(), {{"ATTACK", SpriteText::Attack()}, {"AMOUNT", Attack()}});
}

}  // namespace tolvane
