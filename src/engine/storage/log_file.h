#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/storage/descriptor.h"

namespace engine {

/// A log that a program keeps on disk: this run's lines in one file, and the last run's beside it with ".old" after
/// the name. Each stops at a cap, so that neither grows without end. The program owns it and writes to it from its
/// log listener.
class LogFile {
public:
    /// Bytes, the last line included.
    static constexpr size_t Cap = 256 << 10;

    /// Moves the last run's file aside and starts a new one, creating its folder where it is missing. A link at either
    /// path is moved or replaced, never followed. Throws StorageError, and then writes nothing.
    void Open(const std::string& path, size_t cap = Cap);
    /// One line, after the local time and the level. Once the next would pass the cap, a last line says so and the
    /// rest is dropped. Lines from before the log is open wait for it, since the folder's lock comes first and may
    /// warn; where it cannot be opened, and where the disk fails, it writes nothing.
    void Write(LogLevel level, std::string_view line);

private:
    void Append(std::string_view bytes);

    std::optional<Descriptor> file_;
    /// Until the first Open.
    std::optional<std::string> waiting_ = std::string();
    size_t size_ = 0, cap_ = Cap;
};

}  // namespace engine
