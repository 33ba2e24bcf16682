/*
 * Opens Ogg Vorbis files as clips and hands out their 16-bit samples in order. Opening a clip
 * reads only its shape; DecodeIfShort may then fill its samples, and has to run before a
 * ClipReader is made, because the reader chooses between those samples and a decoder of its own
 * once, in its constructor. Either way Read draws on ReadUntilEnd, and a looping reader seeks back
 * to frame 0 when that falls short.
 */
#include "engine/audio/clip.h"

#include <algorithm>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

// Ten seconds of 44100 Hz stereo take 44100 * 2 * 2 * 10 bytes, about 1.8 MB.
constexpr double LongestHeldSeconds = 10.0;

}  // namespace

// An open Vorbis decoder. One that failed to open has no frames and reads nothing.
class OggFile {
public:
    explicit OggFile(const std::filesystem::path& file) : open_(ov_fopen(file.c_str(), &file_) == 0) {}
    ~OggFile() {
        if (open_) ov_clear(&file_);
    }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    const vorbis_info* Info() { return open_ ? ov_info(&file_, -1) : nullptr; }
    std::int64_t Frames() { return open_ ? ov_pcm_total(&file_, -1) : 0; }

    void Seek(std::int64_t frame) {
        if (open_) ov_pcm_seek(&file_, frame);
    }

    std::size_t Read(std::span<std::int16_t> out) {
        constexpr int BigEndian = std::endian::native == std::endian::big;
        constexpr int SampleBytes = sizeof(std::int16_t);
        constexpr int Signed = 1;
        std::size_t count = 0;
        // ov_read may return far less than it was asked for, so it is called until the span is
        // full.
        while (open_ && count < out.size()) {
            const auto rest = out.subspan(count);
            const long bytes = ov_read(&file_, reinterpret_cast<char*>(rest.data()),
                                       static_cast<int>(rest.size_bytes()), BigEndian, SampleBytes, Signed, nullptr);
            // Zero is the end of the stream and a negative value an error. Both end the read, and
            // the caller sees a short count.
            if (bytes <= 0) break;
            count += static_cast<std::size_t>(bytes / SampleBytes);
        }
        return count;
    }

private:
    OggVorbis_File file_{};
    bool open_;
};

std::shared_ptr<AudioClip> AudioClip::Open(const std::filesystem::path& file) {
    OggFile ogg(file);
    const vorbis_info* info = ogg.Info();
    if (!info || info->channels > 2 || ogg.Frames() <= 0) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{file, info->channels, static_cast<int>(info->rate), ogg.Frames(), {}});
}

void AudioClip::DecodeIfShort() {
    if (!samples.empty() || Seconds() > LongestHeldSeconds) return;
    samples.resize(static_cast<std::size_t>(frames * channels));
    // If decoding stops early, the remaining samples keep the zeros from resize and play as
    // silence.
    OggFile(file).Read(samples);
}

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop)
    : clip_(std::move(clip)), loop_(loop) {
    if (clip_->samples.empty()) stream_ = std::make_unique<OggFile>(clip_->file);
    // A start past the end is held to the last position, which keeps nextSample_ within the
    // samples. At 44100 Hz, 1.5 seconds is frame 66150, or sample 132300 in stereo.
    Seek(std::min(static_cast<std::int64_t>(startSeconds * clip_->rate), clip_->frames));
}

ClipReader::~ClipReader() = default;

std::size_t ClipReader::Read(std::span<std::int16_t> out) {
    std::size_t count = ReadUntilEnd(out);
    while (loop_ && count < out.size()) {
        Seek(0);
        const std::size_t more = ReadUntilEnd(out.subspan(count));
        // A clip that yields nothing even from its start would otherwise keep this loop going for
        // good.
        if (more == 0) break;
        count += more;
    }
    return count;
}

std::size_t ClipReader::ReadUntilEnd(std::span<std::int16_t> out) {
    if (stream_) return stream_->Read(out);
    const auto rest = std::span(clip_->samples).subspan(nextSample_);
    const std::size_t count = std::min(out.size(), rest.size());
    std::copy_n(rest.begin(), count, out.begin());
    nextSample_ += count;
    return count;
}

void ClipReader::Seek(std::int64_t frame) {
    if (stream_) stream_->Seek(frame);
    nextSample_ = static_cast<std::size_t>(frame * clip_->channels);
}

}  // namespace engine
