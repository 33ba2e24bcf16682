#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class OggFile;

// The loaded form of a sound file, shared by the mixer and whatever plays it. A short clip holds its samples; a long
// one is decoded from its file as it plays.
struct AudioClip {
    // Empty if the file is missing, damaged, without sound, or has more than two channels.
    static std::shared_ptr<AudioClip> Open(const std::filesystem::path& file);

    // Does nothing for a long clip.
    void DecodeIfShort();
    double Seconds() const { return static_cast<double>(frames) / rate; }

    std::filesystem::path file;
    int channels = 1;
    int rate = 1;
    std::int64_t frames = 0;
    std::vector<std::int16_t> samples;
};

// Reads a clip's interleaved samples in order, going round without a gap if it loops.
class ClipReader {
public:
    ClipReader(std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop);
    ~ClipReader();

    const AudioClip& Clip() const { return *clip_; }
    // Returns how many samples it wrote; fewer than asked for only at the end.
    std::size_t Read(std::span<std::int16_t> out);

private:
    std::size_t ReadUntilEnd(std::span<std::int16_t> out);
    void Seek(std::int64_t frame);

    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<OggFile> stream_;
    std::size_t nextSample_ = 0;
    bool loop_;
};

}  // namespace engine
