# The programs behind scripts/soak, and its short form as tests. See docs/safety.md.

tolvane_glob(crash_sources tools/crash)
tolvane_program(tolvane-crash SOURCES ${crash_sources} LINK drive PACKAGES CLI11)

tolvane_glob(fuzz_sources tools/fuzz)
tolvane_program(tolvane-fuzz SOURCES ${fuzz_sources} LINK drive PACKAGES CLI11)

if(TOLVANE_SANITIZE)
    # Copies of the readers that report their coverage. The linker prefers them to those in the libraries.
    add_library(traced-readers OBJECT
        src/core/balancing/balancing_row.cpp src/core/balancing/csv_reader.cpp src/engine/storage/csv.cpp
        src/engine/storage/preferences.cpp src/engine/storage/save_store.cpp src/engine/storage/yaml_reader.cpp
        src/engine/text/rich_text.cpp src/engine/text/right_to_left.cpp src/engine/text/shaped_text.cpp
        src/scenes/world/land_reader.cpp src/scenes/world/map_fields.cpp src/scenes/world/world_reader.cpp)
    target_compile_options(traced-readers PRIVATE -fsanitize-coverage=trace-pc)
    target_precompile_headers(traced-readers PRIVATE ${TOLVANE_PRECOMPILED_HEADERS})
    target_include_directories(traced-readers SYSTEM PRIVATE $<TARGET_PROPERTY:engine,INCLUDE_DIRECTORIES>)
    target_link_libraries(tolvane-fuzz PRIVATE traced-readers)
endif()

foreach(part saves disk kills fuzz monkey)
    add_test(NAME soak-${part} COMMAND "${PROJECT_SOURCE_DIR}/scripts/soak" --short "${PROJECT_BINARY_DIR}" ${part})
    set_tests_properties(soak-${part} PROPERTIES TIMEOUT 300)
    if(part STREQUAL "saves")
        set_tests_properties(soak-${part} PROPERTIES FIXTURES_SETUP soak-saves)
    else()
        set_tests_properties(soak-${part} PROPERTIES FIXTURES_REQUIRED soak-saves)
    endif()
endforeach()
