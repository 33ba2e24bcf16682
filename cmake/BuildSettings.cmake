# What a deployment may choose, for example `cmake --preset release -DTOLVANE_WEB_PAGE_URL=https://...`. The values
# reach the code through the generated "build_settings.h".

set(TOLVANE_APPLICATION_ID "games.tolvane.Tolvane" CACHE STRING "Identifies the game to stores and desktops")
set(TOLVANE_SAVE_PASSWORD "Qz7%kLm2Rt9#Wx4Yb8Vn3Hs6Jd1Pg5Fc"
    CACHE STRING "Encrypts the save files; changing it makes existing saves unreadable")
set(TOLVANE_TEXT_CIPHER_KEY "t0Lv#n3q" CACHE STRING "The 8 bytes that StringUtil encrypts texts with")
set(TOLVANE_CONNECTIVITY_TEST_URL "" CACHE STRING "Answers a plain GET; nothing is requested while it is empty")
set(TOLVANE_WEB_PAGE_URL "" CACHE STRING "The game's web page; nothing is opened while it is empty")
set(TOLVANE_IOS_STORE_URL "" CACHE STRING "The game's iOS store page; nothing is opened while it is empty")
set(TOLVANE_DATA_DIR "${PROJECT_SOURCE_DIR}/data" CACHE PATH "Tables, texts and authored content")
set(TOLVANE_BAKED_DIR "${PROJECT_SOURCE_DIR}/build/baked" CACHE PATH "Atlases and sounds, shared by the presets")

include(GNUInstallDirs)
# Where the data is installed, apart from the saves: those are in `tolvane` of the player's data folder, which is the
# prefix's `share` for `--prefix ~/.local`.
set(TOLVANE_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/games/tolvane")
file(RELATIVE_PATH TOLVANE_INSTALLED_DATA_DIR "${CMAKE_INSTALL_FULL_BINDIR}"
    "${CMAKE_INSTALL_PREFIX}/${TOLVANE_INSTALL_DATA_DIR}")
# A program that runs from the build's folder of programs reads the build's data; any other, the data installed with
# it. As the running program's own path, with every link resolved.
file(RELATIVE_PATH programs "${PROJECT_BINARY_DIR}" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
file(REAL_PATH "${PROJECT_BINARY_DIR}" TOLVANE_PROGRAMS_DIR)
cmake_path(APPEND TOLVANE_PROGRAMS_DIR "${programs}")

string(LENGTH "${TOLVANE_TEXT_CIPHER_KEY}" key_length)
if(NOT key_length EQUAL 8)
    message(FATAL_ERROR "TOLVANE_TEXT_CIPHER_KEY must be exactly 8 bytes long")
endif()

set(TOLVANE_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file(cmake/build_settings.h.in "${TOLVANE_GENERATED_DIR}/build_settings.h" @ONLY)
