#pragma once

#include <memory>
#include <vector>

namespace tolvane {

class Enemy;
class Hero;

using HeroList = std::vector<std::shared_ptr<Hero>>;
using EnemyList = std::vector<std::shared_ptr<Enemy>>;

}  // namespace tolvane
