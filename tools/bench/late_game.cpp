/*
 * Keeps one advanced save, made by automatic play, in a fixed folder, and gives each measurement a
 * running game on a throwaway copy of it. PrepareSave has to run before a LateGame is made, since
 * both the copy and the starting clock come from that folder. The timing functions count only the
 * processor time of the calling thread.
 */
#include "bench/late_game.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/player/player.h"
#include "engine/render/atlas.h"
#include "heroes/hero/hero.h"
#include "missions/locations/mission_location.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane::bench {
namespace {

constexpr char SaveFolder[] = TOLVANE_LATE_SAVE_DIR;
/// Holds the Unix seconds at which the game was quit. It is written last, so it also marks the save as complete.
constexpr char ClockFile[] = "clock";

// Takes the pixels that Draw makes the pages hand over and drops them, so that a frame can be
// prepared without a texture to fill.
class DiscardedImage final : public PageImage {
public:
    DiscardedImage(int, int) {}
    void Upload(const PixelBox&, const std::vector<Pixel>&) override {}
};

std::string CopyOfSave() {
    std::string home = std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX";
    if (!mkdtemp(home.data())) throw std::runtime_error("Cannot make a temporary folder");
    // Without the recursive option, only the files directly in the folder are copied.
    std::filesystem::copy(SaveFolder, home);
    return home;
}

void PlayToLastArea(Files& files) {
    drive::Driver driver(files);
    driver.Start();
    drive::Player(driver).Play({drive::Goal::Kind::Area, drive::Goal::Areas - 1});
    // Long enough for the heroes to come home and recover.
    driver.Away(TimeSpan::FromHours(12).TotalSeconds());
    driver.Quit();
    // Rounded up, so that a game started at this time is never earlier than the quit: 1000.2
    // becomes 1001.
    files.Write(ClockFile, fmt::format("{:.0f}", std::ceil(driver.clock.UtcNow().UnixSeconds())));
}

}  // namespace

void LateGame::PrepareSave() {
    DiskFiles files(SaveFolder, DiskFiles::Flush::Skip);
    if (files.Exists(ClockFile)) return;
    fmt::print(stderr, "The automatic player is making the late save in {}\n", SaveFolder);
    std::filesystem::remove_all(SaveFolder);
    // If the child throws, the clock file is not written, so the next run clears the folder and
    // starts over.
    InChildProcess([&files] {
        PlayToLastArea(files);
        return 0;
    });
}

// The order of the members matters: the copy must exist before it is held, and files_ must be able
// to read the clock with which driver starts.
LateGame::LateGame()
    : home_(CopyOfSave()),
      lock_(home_),
      files_(home_, DiskFiles::Flush::Skip, &lock_),
      driver(files_, {.clock = DateTime::FromUnixSeconds(std::stod(files_.Read(ClockFile)))}) {
    driver.lock = &lock_;
    driver.frameSeconds = 1.0 / 60;
    driver.Start();
    hands.ShowMap();
}

LateGame::~LateGame() {
    driver.Kill();
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

MissionLocation& LateGame::FarthestMission() const {
    const Vec3 castle = Castle::Instance()->GetObject().Position();
    std::vector<MissionLocation*> open;
    for (Location* location : LocationManager::Instance()->GetAllLocations()) {
        auto* mission = dynamic_cast<MissionLocation*>(location);
        if (mission && mission->Unlocked() && mission->MissionAvailable() && !mission->Enemies().empty() &&
            mission->BuildingRequirementsFulfilled()) {
            open.push_back(mission);
        }
    }
    if (open.empty()) throw std::runtime_error("The late save has no mission to attack");
    return *std::ranges::max(open, {}, [castle](MissionLocation* mission) {
        return glm::distance(mission->GetObject().Position(), castle);
    });
}

void LateGame::SendParty() {
    hands.Select(FarthestMission());
    hands.Press("Attack");
    int places = Castle::Instance()->GetNumberOfHeroesThatCanBeSentOnMission();
    for (const auto& hero : Castle::Instance()->RecruitedHeroes()) {
        // With three places and five heroes, the first three are pressed; with fewer heroes than
        // places, all of them.
        if (places-- > 0) hands.Press("MissionView/Hero:" + EnumName(hero->GetHeroID()));
    }
    hands.Press("SendHeroes");
    hands.ShowMap();
}

const DrawList& LateGame::Draw() {
    const DrawList& list = driver.Draw();
    for (const DrawList::Batch& batch : list.batches) batch.page->Sync<DiscardedImage>();
    return list;
}

void LateGame::RequireNoErrors() {
    const std::vector<std::string> errors = driver.TakeErrors();
    if (!errors.empty()) throw std::runtime_error("The game logged: " + errors.front());
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double CpuSecondsOf(int tries, const std::function<void()>& call) {
    double least = std::numeric_limits<double>::infinity();
    while (tries-- > 0) {
        const double start = CpuSeconds();
        call();
        // Other work on the machine mostly adds time, so the least is kept: tries of 5, 3 and 4 ms
        // give 3. No tries give infinity.
        least = std::min(least, CpuSeconds() - start);
    }
    return least;
}

double InChildProcess(const std::function<double()>& call) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
    double result = 0;
    const pid_t child = fork();
    if (child == 0) {
        try {
            result = call();
            // Leaves without running exit handlers or destructors, which belong to the state
            // copied from the parent.
            std::_Exit(write(ends[1], &result, sizeof result) < 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            std::_Exit(1);
        }
    }
    // The parent must close its own writing end, or the read would wait forever on a child that
    // dies without an answer. After a failed fork the read finds the end of the pipe at once, and
    // the function throws.
    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("The child process failed");
    return result;
}

}  // namespace tolvane::bench
