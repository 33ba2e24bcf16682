#pragma once

namespace tolvane {

/// What a card shows, and what a tap on it does.
enum class BeingCardType : int {
    Generic,
    HeroNormal,
    HeroRecruit,
    HeroSelectable,
    HeroSelected,
    EnemyNormal,
    EnemyBoss,
    HeroInfoView,
    BattleReportView,
};

}  // namespace tolvane
