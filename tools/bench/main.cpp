#include <cstring>
#include <iostream>

#include "bench/benchmarks.h"
#include "bench/fill.h"
#include "bench/late_game.h"

int main(int argc, char** argv) try {
    using namespace tolvane::bench;
    if (argc == 2 && std::strcmp(argv[1], "--fill") == 0) {
        LateGame::PrepareSave();
        PrintFillTable();
        return 0;
    }
    constexpr double Hour = 3600;
    const auto add = [](const char* name, auto... functionAndArguments) {
        return benchmark::RegisterBenchmark(name, functionAndArguments...)->Unit(benchmark::kMillisecond);
    };
    // First, while this process has drawn nothing that its children could inherit.
    add("OpenView", OpenView)->UseManualTime()->Iterations(1);
    // These change the game as they run, so a fixed count keeps two runs comparable.
    add("Step", Step)->Iterations(3600);
    add("Frame", Frame)->Iterations(300);
    add("Damage", Damage)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
    add("Idle3Hours", Idle, 3 * Hour)->Iterations(10);
    add("Idle30Days", Idle, 30 * 24 * Hour)->Iterations(10);
    add("Save", Save);
    add("Battle", Fight);
    add("Path", FindPath)->Iterations(1000);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    LateGame::PrepareSave();
    benchmark::RunSpecifiedBenchmarks();
} catch (const std::exception& error) {
    std::cerr << "tolvane-bench: " << error.what() << '\n';
    return 1;
}
