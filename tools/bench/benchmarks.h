#pragma once

#include <benchmark/benchmark.h>

// docs/performance.md says what each of these may cost.
namespace tolvane::bench {

/// The longest frame while a view opens for the first time in a process, for the slowest view.
void OpenView(benchmark::State& state);
/// One frame of logic, with a party on the road.
void Step(benchmark::State& state);
/// Logic, layout and draw lists of the map, zoomed right out, at the place where they take longest.
void Frame(benchmark::State& state);
/// Finding where the frame changed, as a backend that keeps its picture does, in the same place and left alone.
void Damage(benchmark::State& state);
/// Returning to a game that was left with a party on the road: its battle, the save after that, and the report.
void Idle(benchmark::State& state, double secondsAway);
void Save(benchmark::State& state);
/// 8 heroes against 16 enemies.
void Fight(benchmark::State& state);
/// The slowest search between two locations, with every road open.
void FindPath(benchmark::State& state);

}  // namespace tolvane::bench
