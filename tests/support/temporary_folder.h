/*
 * Gives a test a place on disk for its files, under the system's temporary directory.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A fresh, empty folder that is removed with its owner.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the unique name over the X's in path_ itself.
        if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports a failure instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "tolvane-test-XXXXXX";
};
