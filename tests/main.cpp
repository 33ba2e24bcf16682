#include <filesystem>

#include <gmock/gmock.h>

#include "engine/render/sprite.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // TOLVANE_DATA_DIR and TOLVANE_BAKED_DIR are relative to the project's root.
    std::filesystem::current_path(TOLVANE_SOURCE_DIR);
    engine::Sprite::LoadIndex(TOLVANE_BAKED_DIR "/art");
    return RUN_ALL_TESTS();
}
