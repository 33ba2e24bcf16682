/*
 * Replays a hero's gain in experience on the card. The hero already holds the final values, so the
 * routine first shows the earlier level, experience and health, pauses, and then fills the bar
 * level by level up to the present state. The summed stat gains and new skills come last.
 * FillLevel reads animationSpeed on each frame, so a skip takes effect in the middle of a level.
 */
#include <fmt/format.h>

#include "core/balancing/game_balancer.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/text.h"
#include "engine/time/frame_time.h"
#include "heroes/cards/being_card.h"
#include "heroes/hero/hero.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/text/sprite_text.h"

namespace tolvane {

// The replay of gained experience that a card gives in a battle report.

namespace {

constexpr float PauseBeforeFilling = 1;

void Reveal(Text& label, const std::string& text) {
    TextExtensions::SetLocText(label, text);
    label.SetActive(!text.empty());
}

float ShareOfSpan(int experience, int start, int end) {
    // Experience is a running total over all levels. For a level that spans 100 to 300, a total of
    // 150 gives 50 / 200 = 0.25.
    return static_cast<float>(SaturatingSubtract(experience, start)) /
           static_cast<float>(SaturatingSubtract(end, start));
}

}  // namespace

void BeingCard::StartExperienceBarAnimation(int fromExperience, int fromHealth, HeroSkills gainedSkills) {
    // Ends a replay that is still running, so that two of them never write to the same bar.
    experienceBarAnimationRoutine_.Stop();
    experienceBarAnimationRoutine_ =
        StartRoutine(AnimateExperienceBar(fromExperience, fromHealth, std::move(gainedSkills)));
}

void BeingCard::OverrideHeroStats(int level, int experience, int health) {
    const GameBalancer& balancer = *GameBalancer::Instance();
    ShowStatsForLevel(level, health);
    const Optional<int> needed = balancer.GetExperienceNeededToLevelUp(level);
    const float percent =
        needed ? ShareOfSpan(experience, *balancer.GetExperienceNeededToLevelUp(level - 1), *needed) : 1;
    SetExperienceBarData(percent, experience, needed);
    ShowPortraitLit(health > 0);
}

void BeingCard::ShowStatsForLevel(int level, int health) {
    const Hero& hero = GetHero();
    ShowLevel(level);
    ShowHealth(health, hero.GetMaxHealthForLevel(level));
    ShowAttackAndDefence(hero.GetAttackForLevel(level), hero.GetDefenceForLevel(level));
}

Routine BeingCard::AnimateExperienceBar(int fromExperience, int fromHealth, HeroSkills gainedSkills) {
    overrideUI_ = true;
    // Read once, so that experience gained during the replay does not move its end.
    const int goal = GetHero().Experience();
    const int fromLevel = GameBalancer::Instance()->GetLevelFromExperience(fromExperience);
    const int toLevel = GetHero().Level();
    if (goal > fromExperience) {
        Reveal(*expGainText,
               Localization::Translate("Beings/ExpGain", {{"XP", SaturatingSubtract(goal, fromExperience)}}));
    }
    OverrideHeroStats(fromLevel, fromExperience, fromHealth);
    co_await Seconds(PauseBeforeFilling);

    // Includes the starting level, so the bar fills even without a level-up. From level 2 to 4 it
    // fills three times and announces two level-ups.
    for (int level = fromLevel; level <= toLevel; ++level) {
        if (level > fromLevel) {
            Reveal(*levelUpText, Localization::Translate("Beings/LevelUp"));
            AudioManager::Instance()->PlayIfNotPlaying(ClipType::LevelUp);
            PlayEffects(levelUpParticles);
        }
        // The maximum grows with the level, while the health stays at its earlier value.
        ShowStatsForLevel(level, fromHealth);
        co_await FillLevel(level, fromExperience, goal);
    }
    if (toLevel > fromLevel) ShowLevelUpGains(fromLevel, toLevel, gainedSkills);
}

Routine BeingCard::FillLevel(int level, int fromExperience, int goal) {
    const Optional<int> needed = GameBalancer::Instance()->GetExperienceNeededToLevelUp(level);
    if (!needed) {
        SetExperienceBarData(1, goal, {});
        co_return;
    }
    const int start = *GameBalancer::Instance()->GetExperienceNeededToLevelUp(level - 1);
    const int reached = std::min(goal, *needed);
    const float span = static_cast<float>(SaturatingSubtract(*needed, start));
    const float end = ShareOfSpan(reached, start, *needed);
    // A level entered during the replay starts at 0, because fromExperience lies below its start.
    // With a span of 100 to 300 and a replay from 150 to 450, this level runs from 0.25 to 1,
    // which takes 1.5 seconds at a speed of 0.5.
    for (float filled = ShareOfSpan(std::max(fromExperience, start), start, *needed); filled < end;
         filled += animationSpeed * Time::DeltaTime()) {
        SetExperienceBarData(filled, SaturatingCast<int>(filled * span + static_cast<float>(start)), needed);
        co_await NextFrame();
    }
    // The loop stops drawing short of the end, so the exact final values are set here.
    SetExperienceBarData(end, reached, needed);
}

void BeingCard::ShowLevelUpGains(int fromLevel, int toLevel, const HeroSkills& gainedSkills) {
    const GameBalancer& balancer = *GameBalancer::Instance();
    Stats gains;
    // Starts one past fromLevel, whose gains the hero already had: from 2 to 4 it adds levels 3
    // and 4.
    for (int level = fromLevel + 1; level <= toLevel; ++level) {
        gains.AddStats({balancer.GetRawMaxHealthStatForLevel(level), balancer.GetRawAttackStatForLevel(level),
                        balancer.GetRawDefenceStatForLevel(level)});
    }
    std::vector<std::string> parts;
    if (gains.maxHealth > 0) parts.push_back(fmt::format("+{}{}", gains.maxHealth, SpriteText::HP()));
    if (gains.attack > 0) parts.push_back(fmt::format("+{}{}", gains.attack, SpriteText::Attack()));
    if (gains.defence > 0) parts.push_back(fmt::format("+{}{}", gains.defence, SpriteText::Defence()));
    Reveal(*levelUpDescriptionText, fmt::to_string(fmt::join(parts, " ")));

    if (gainedSkills.empty()) return;
    std::vector<std::string> names;
    for (const auto& skill : gainedSkills) names.push_back(skill->Name());
    Reveal(*newSkillText,
           Localization::Translate("BeingCard/GainedSkill", {{"SKILLS", fmt::to_string(fmt::join(names, "\n"))}}));
    newSkillTextBackground->SetActive(true);
}

}  // namespace tolvane
