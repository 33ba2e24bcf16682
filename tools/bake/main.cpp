// Bakes every SVG of the art folder into OUT/pictures and lists them in OUT/index.txt. A baked file is named after its
// source's contents, so only what has changed is baked again. Beside them go the pictures that the desktop reads
// itself: OUT/icon.svg and OUT/notification.png.

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "bake/picture.h"

namespace {

namespace fs = std::filesystem;
using namespace tolvane::bake;

/// Large enough for the desktops that show notification icons big, which scale it down for the rest.
constexpr int NotificationIconSide = 128;

struct Job {
    fs::path source;
    std::string file;
    /// Empty when the picture could not be baked.
    std::string indexLine;
};

std::vector<Job> FindPictures(const fs::path& art) {
    std::vector<Job> jobs;
    for (const fs::path& file : fs::recursive_directory_iterator(art)) {
        if (file.extension() == ".svg" && !file.filename().string().starts_with('_')) {
            jobs.push_back({file.lexically_relative(art)});
        }
    }
    std::ranges::sort(jobs, {}, &Job::source);
    return jobs;
}

void Run(Job& job, const ArtFolder& art, const fs::path& pictures) try {
    const std::string svg = art.Expand(job.source);
    job.file = Fingerprint(svg);
    if (!fs::exists(pictures / job.file)) WriteWhole(pictures / job.file, Bake(svg));
    std::string line;
    std::getline(std::ifstream(pictures / job.file, std::ios::binary), line);
    const std::string name = fs::path(job.source).replace_extension().generic_string();
    job.indexLine = fmt::format("{} {} {} {}\n", name, job.file, line.size() + 1, line);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", job.source.string(), error.what());
}

bool BakeFolder(const fs::path& source, const fs::path& out) {
    const fs::path pictures = out / "pictures";
    fs::create_directories(pictures);
    const ArtFolder art(source);
    std::vector<Job> jobs = FindPictures(source);

    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t at; (at = next++) < jobs.size();) Run(jobs[at], art, pictures);
        });
    }
    workers.clear();

    std::string index;
    std::set<fs::path> used;
    for (const Job& job : jobs) {
        if (job.indexLine.empty()) return false;
        index += job.indexLine;
        used.insert(pictures / job.file);
    }
    // The desktop draws the game's icon itself, and shows the notifications' icon from a PNG.
    WriteWhole(out / "icon.svg", art.Expand("app/icon.svg"));
    WriteWhole(out / "notification.png", BakePng(art.Expand("app/notification.svg"), NotificationIconSide));
    WriteWhole(out / "index.txt", index);

    // A linked folder is shared with other checkouts, which may need what this one does not.
    if (fs::is_symlink(pictures)) return true;
    for (const fs::path& file : fs::directory_iterator(pictures)) {
        if (!used.contains(file)) fs::remove(file);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: tolvane-bake ART_FOLDER OUT");
    return BakeFolder(argv[1], argv[2]) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
