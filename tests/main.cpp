#include <filesystem>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // TOLVANE_DATA_DIR and TOLVANE_BAKED_DIR are relative to the project's root.
    std::filesystem::current_path(TOLVANE_SOURCE_DIR);
    return RUN_ALL_TESTS();
}
