/*
 * Writes the number of recruited heroes and the tavern's maximum, on enabling and whenever the
 * castle reports a new count. A change of the maximum alone is not listened for here.
 */
#include "heroes/views/heroes_counter.h"

#include <fmt/format.h>

#include "buildings/tavern/tavern.h"
#include "core/helpers/text_extensions.h"
#include "ui/localization/localization.h"
#include "world/town/castle.h"

namespace tolvane {

void HeroesCounter::OnCreate() {
    Castle::Instance()->onRecruitedHeroesCountChanged.AddListener(this, &HeroesCounter::OnHeroCountChanged);
}

void HeroesCounter::OnEnable() {
    OnHeroCountChanged();
}

void HeroesCounter::OnHeroCountChanged() {
    // Three heroes of five after the prefix "Heroes" read "Heroes 3/5".
    TextExtensions::SetLocText(
        *counterText,
        fmt::format("{} {}/{}", prefixIsTerm ? Localization::Translate(prefix) : prefix,
                    Castle::Instance()->RecruitedHeroes().size(), Tavern::Instance()->MaxNumberOfHeroes()));
}

}  // namespace tolvane
