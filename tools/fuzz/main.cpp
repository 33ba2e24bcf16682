#include <bit>
#include <chrono>
#include <cstring>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/storage/files.h"
#include "fuzz/mutators.h"
#include "fuzz/target.h"

namespace {

constexpr std::size_t EdgeSlots = 1 << 14;
unsigned char edgeHits[EdgeSlots];

}  // namespace

/// In the sanitized build, the compiler calls this in every basic block of the readers.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the compiler chooses the name.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    static std::uintptr_t previous = 0;
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    unsigned char& hits = edgeHits[(block ^ previous) % EdgeSlots];
    hits += hits < 255;
    previous = block >> 1;
}

namespace tolvane::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace engine;

/// Of processor time, which a busy machine does not stretch. Longer than this is a hang, even under the sanitizers.
constexpr int PatienceSeconds = 15;
constexpr int RefusedCode = 3;

/// The process is ended after that much processor time; 0 is never.
void AllowSeconds(int seconds) {
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WriteInput(const fs::path& file, const Input& input) {
    std::ofstream(file, std::ios::binary) << input.name << '\n' << input.bytes;
}

Input ReadInput(const fs::path& file) {
    const std::string text = ReadFile(file);
    const std::size_t end = text.find('\n');
    return {text.substr(0, end), text.substr(end + 1)};
}

/// Feeds one target. The reader alone gets any bytes, and inputs that take it somewhere new are mutated further. The
/// whole game gets two thirds of the time, and inputs that the reader has accepted.
class Fuzzer {
public:
    Fuzzer(Target& target, fs::path findings, int seed)
        : target_(target), findings_(std::move(findings)), random_(seed) {}

    /// True when nothing was found.
    bool Run(double seconds) {
        for (const Input& seed : seeds_) {
            if (!Read(seed)) throw std::runtime_error("The reader refuses the sound " + seed.name);
        }
        // Also loads the fonts and pictures once for all later games.
        if (target_.CanPlay() && !target_.Play(seeds_.front()))
            throw std::runtime_error("The sound game does not start");
        const double start = Now();
        double playSeconds = 0;
        while (Now() - start < seconds) {
            const double before = Now();
            if (target_.CanPlay() && playSeconds < (before - start) * 2 / 3) {
                if (const Input input = WithOtherValues(); Read(input)) Play(input);
                playSeconds += Now() - before;
            } else {
                Read(WithOtherBytes());
            }
        }
        fs::remove(findings_ / "last");
        fmt::print(
            "{:.0f} s, {} inputs read, {} kept for their coverage, {} played ({} refused by the game), {} findings\n",
            Now() - start, reads_, kept_, plays_, refusals_, found_);
        return found_ == 0;
    }

private:
    Input WithOtherValues() {
        Input input = Pick(random_, seeds_);
        target_.MutateValues(input.bytes, random_);
        return input;
    }

    Input WithOtherBytes() {
        Input input = random_.Range(0, 8) == 0 ? WithOtherValues() : Pick(random_, corpus_);
        for (int left = random_.Range(1, 4); left > 0; --left) {
            MutateBytes(input.bytes, Pick(random_, corpus_).bytes, random_);
        }
        return input;
    }

    /// A failure here ends the program, and leaves its input in the file "last".
    bool Read(const Input& input) {
        WriteInput(findings_ / "last", input);
        std::memset(edgeHits, 0, EdgeSlots);
        AllowSeconds(PatienceSeconds);
        const bool accepted = target_.Read(input);
        AllowSeconds(0);
        ++reads_;
        if (CoveredMore()) {
            corpus_.push_back(input);
            ++kept_;
        }
        return accepted;
    }

    /// Whether an edge was taken for the first time, or a new power of two times.
    bool CoveredMore() {
        bool more = false;
        for (std::size_t slot = 0; slot < EdgeSlots; ++slot) {
            if (edgeHits[slot] == 0) continue;
            const unsigned char magnitude = std::bit_floor(edgeHits[slot]);
            more |= !(seen_[slot] & magnitude);
            seen_[slot] |= magnitude;
        }
        return more;
    }

    /// In a process of its own, so that every game starts afresh and one finding does not hide the next.
    void Play(const Input& input) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("Cannot start a process");
        if (child == 0) {
            AllowSeconds(PatienceSeconds);
            _exit([&]() noexcept { return target_.Play(input); }() ? 0 : RefusedCode);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ++plays_;
        const bool refused = WIFEXITED(status) && WEXITSTATUS(status) == RefusedCode;
        refusals_ += refused;
        if (status == 0 || refused) return;
        const fs::path file = findings_ / fmt::format("finding-{}", ++found_);
        WriteInput(file, input);
        fmt::print(stderr, "{}: {}\n", WTERMSIG(status) == SIGPROF ? "HANG" : "FAILURE", file.string());
    }

    Target& target_;
    fs::path findings_;
    Random random_;
    const std::vector<Input> seeds_ = target_.Seeds();
    std::vector<Input> corpus_ = seeds_;
    unsigned char seen_[EdgeSlots] = {};
    long reads_ = 0, plays_ = 0, refusals_ = 0, kept_ = 0, found_ = 0;
};

Home ReadHome(const fs::path& folder) {
    Home home;
    for (const fs::path& file : fs::directory_iterator(folder)) home[file.filename()] = ReadFile(file);
    return home;
}

}  // namespace
}  // namespace tolvane::fuzz

int main(int argc, char** argv) try {
    using namespace tolvane::fuzz;
    std::string name, findings, replay;
    std::vector<std::string> folders;
    double seconds = 600;
    int seed = 1;

    CLI::App app("Feeds damaged input to one of the game's readers, and to the game behind it.");
    app.add_option("target", name, "save, table, world, preferences or text")->required();
    app.add_option("--homes", folders, "Folders with sound saves and preferences")->required();
    app.add_option("--findings", findings, "The folder for inputs that failed")->required();
    app.add_option("--seconds", seconds)->capture_default_str();
    app.add_option("--seed", seed)->capture_default_str();
    app.add_option("--replay", replay, "Runs only this finding");
    CLI11_PARSE(app, argc, argv);

    Log::SetListener([](LogLevel, std::string_view) {});
    std::vector<Home> homes;
    homes.reserve(folders.size());
    for (const std::string& folder : folders) homes.push_back(ReadHome(folder));
    fs::create_directories(findings);
    const auto target = MakeTarget(name, homes, fs::path(findings) / "data");
    if (replay.empty()) return Fuzzer(*target, findings, seed).Run(seconds) ? 0 : 1;
    if (const Input input = ReadInput(replay); target->Read(input)) target->Play(input);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tolvane-fuzz: {}\n", error.what());
    return 1;
}
