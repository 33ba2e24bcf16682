# tolvane-bench, and what scripts/measure needs to watch the real program. See docs/performance.md.

tolvane_glob(bench_sources tools/bench EXCLUDE "^tools/bench/desktop/")
tolvane_program(tolvane-bench SOURCES ${bench_sources} LINK drive PACKAGES benchmark)
set_source_files_properties(tools/bench/late_game.cpp
    PROPERTIES COMPILE_DEFINITIONS "TOLVANE_LATE_SAVE_DIR=\"${PROJECT_BINARY_DIR}/late-save\"")

tolvane_program(bare-window SOURCES tools/bench/desktop/bare_window.cpp PACKAGES sdl2)
tolvane_program(blended-window SOURCES tools/bench/desktop/blended_window.cpp PACKAGES sdl2)

add_library(frame-probe MODULE tools/bench/desktop/frame_probe.cpp)
tolvane_use_packages(frame-probe PRIVATE sdl2)
