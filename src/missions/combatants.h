#pragma once

#include <memory>
#include <vector>

namespace tolvane {

class Enemy;
class Hero;
enum class HeroID : int;

using HeroList = std::vector<std::shared_ptr<Hero>>;
using EnemyList = std::vector<std::shared_ptr<Enemy>>;

/// The recruited heroes that a save names. One who is no longer recruited is logged and left out.
HeroList FindSavedHeroes(const std::vector<HeroID>& ids);

}  // namespace tolvane
