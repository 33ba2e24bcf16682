enable_testing()

# Tests run in the project's root and name their folders relative to it: an absolute path among the compiler's flags
# would keep two checkouts from sharing the compiler cache.
file(RELATIVE_PATH test_data_dir "${PROJECT_SOURCE_DIR}" "${TOLVANE_DATA_DIR}")
file(RELATIVE_PATH test_baked_dir "${PROJECT_SOURCE_DIR}" "${TOLVANE_BAKED_DIR}")

add_library(test-main OBJECT tests/main.cpp)
set_source_files_properties(tests/main.cpp PROPERTIES COMPILE_DEFINITIONS "TOLVANE_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")
tolvane_use_packages(test-main PUBLIC gmock gtest)
target_link_libraries(test-main PUBLIC engine)
target_include_directories(test-main PUBLIC tests)
target_compile_definitions(test-main PUBLIC
    "TOLVANE_DATA_DIR=\"${test_data_dir}\"" "TOLVANE_BAKED_DIR=\"${test_baked_dir}\"")

# A GoogleTest program, which CTest runs as a few shards side by side rather than as one process for each case. A shard
# that runs for TIMEOUT seconds fails.
function(tolvane_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;TIMEOUT" "SOURCES;LINK;PACKAGES")
    tolvane_program(${name} SOURCES ${arg_SOURCES} LINK ${arg_LINK} test-main PACKAGES ${arg_PACKAGES})
    target_precompile_headers(${name} PRIVATE ${TOLVANE_PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    foreach(shard RANGE 1 ${arg_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}-${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}-${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}" TIMEOUT ${arg_TIMEOUT})
    endforeach()
endfunction()

tolvane_glob(engine_test_sources tests/engine EXCLUDE "_preload\\.cpp$")
# A test that hangs fails once it has run at least four times as long as its slowest run under the sanitizers, beside
# the others. The scripts that play the real program also get room for all their tries on a busy machine.
tolvane_tests(engine-tests SHARDS 4 TIMEOUT 300 SOURCES ${engine_test_sources} LINK engine PACKAGES sdl2 openal)
add_test(NAME desktop-notifications
    COMMAND xvfb-run --auto-servernum dbus-run-session --
        bash "${PROJECT_SOURCE_DIR}/tests/engine/platform/with_notification_daemon.sh" $<TARGET_FILE:engine-tests>
        --gtest_also_run_disabled_tests --gtest_filter=DesktopNotifications.*)

tolvane_glob(game_test_sources tests EXCLUDE "^tests/(engine/|main\\.cpp)")
tolvane_tests(game-tests SHARDS 24 TIMEOUT 1500 SOURCES ${game_test_sources} LINK drive PACKAGES nlohmann_json)
add_test(NAME desktop
    COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 540x1170x24"
        bash "${PROJECT_SOURCE_DIR}/tests/play/desktop_test.sh" $<TARGET_FILE:tolvane> $<TARGET_FILE:tolvane-drive>
        $<IF:$<CONFIG:Release>,shipped,development>)
# Draws the game's frames in a real window, both ways that the window draws them, and reads back what it shows.
add_test(NAME desktop-drawing
    COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1280x24"
        $<TARGET_FILE:game-tests> --gtest_also_run_disabled_tests --gtest_filter=DesktopDrawingTest.*)
add_test(NAME desktop-rows
    COMMAND xvfb-run --auto-servernum
        $<TARGET_FILE:engine-tests> --gtest_also_run_disabled_tests --gtest_filter=DesktopRows.*)
# Twice, started among the others, the drawing test found no display in its first seconds; alone, it never has.
set_tests_properties(desktop-drawing desktop-rows PROPERTIES RUN_SERIAL TRUE)
add_test(NAME desktop-reminders
    COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 540x1170x24" dbus-run-session --
        bash "${PROJECT_SOURCE_DIR}/tests/engine/platform/with_notification_daemon.sh"
        bash "${PROJECT_SOURCE_DIR}/tests/play/reminders_test.sh" $<TARGET_FILE:tolvane> $<TARGET_FILE:tolvane-drive>)
add_test(NAME install
    COMMAND xvfb-run --auto-servernum
        bash "${PROJECT_SOURCE_DIR}/tests/play/install_test.sh" "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}"
        $<IF:$<CONFIG:Release>,shipped,development>)
# Where the file system can neither exchange two files nor rename one without replacing what is there, a save is looked
# at just before it is replaced or deleted: the same cases, with every such rename refused as such a disk refuses it.
add_test(NAME storage-without-exchange
    COMMAND strace -f -qq -o /dev/null -e trace=renameat2 -e inject=renameat2:error=EINVAL
        $<TARGET_FILE:engine-tests> --gtest_filter=AfterTheCheck/SaveMeetings.*:HeldSaves.*:HeldFolder.TakesItsOwnFolderCopiedBackAtAnyMomentOfASave)
# The leak check cannot run under a tracer; engine-tests runs the same cases with it.
set_tests_properties(storage-without-exchange PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
# Where the file system gives no folder a link count, a folder deleted is told by its path, which leads elsewhere: the
# same cases, with every folder's count read as 0.
add_library(no-link-count MODULE tests/engine/storage/no_link_count_preload.cpp)
add_test(NAME storage-without-link-count
    COMMAND $<TARGET_FILE:engine-tests> --gtest_filter=*SaveMeetings.*:HeldSaves.*:HeldFolder.*)
set_tests_properties(storage-without-link-count PROPERTIES
    ENVIRONMENT "LD_PRELOAD=$<TARGET_FILE:no-link-count>;ASAN_OPTIONS=verify_asan_link_order=0")
set_tests_properties(desktop-notifications desktop-rows PROPERTIES TIMEOUT 120)
set_tests_properties(desktop desktop-reminders install PROPERTIES TIMEOUT 600)
set_tests_properties(desktop-drawing PROPERTIES TIMEOUT 1200)
if(TOLVANE_SANITIZE)
    # One of these preloads a library that moves the clock. They draw without GL here, because its driver leaks and is
    # unloaded before the leak check could name it; the release build covers that path.
    set_property(TEST desktop desktop-drawing desktop-rows desktop-reminders install PROPERTY ENVIRONMENT
        "LSAN_OPTIONS=suppressions='${PROJECT_SOURCE_DIR}/tests/play/desktop_leaks.txt'"
        ASAN_OPTIONS=verify_asan_link_order=0 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
endif()
