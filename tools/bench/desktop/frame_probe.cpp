// Preloaded into a program by scripts/measure, so that the program is measured as it ships.
//
// For each frame shown, it writes a line to the file PROBE_LOG: the Unix time in microseconds, and the colour of one
// pixel near the left edge. With PROBE_HURRY set, the program never sleeps, each frame moves its clocks on by a third
// of a second, and only one frame in a few hundred reaches the rasteriser and the log.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t HurriedFrameNanoseconds = NanosecondsPerSecond / 3;
constexpr int HurriedFramesPerShown = 300;

const bool hurry = std::getenv("PROBE_HURRY");
/// Only the main thread's clocks are ahead: those of the sound and the rasteriser keep real time.
thread_local std::int64_t skippedNanoseconds = 0;
std::int64_t frames = 0;

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsShown() {
    return !hurry || frames % HurriedFramesPerShown == 0;
}

}  // namespace

extern "C" {

int clock_gettime(clockid_t clock, timespec* time) noexcept {
    static const auto real = Real<decltype(clock_gettime)>("clock_gettime");
    const int result = real(clock, time);
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_BOOTTIME)) {
        const std::int64_t nanoseconds = time->tv_nsec + skippedNanoseconds;
        *time = {time->tv_sec + nanoseconds / NanosecondsPerSecond, nanoseconds % NanosecondsPerSecond};
    }
    return result;
}

int nanosleep(const timespec* duration, timespec* left) {
    static const auto real = Real<decltype(nanosleep)>("nanosleep");
    if (!hurry || gettid() != getpid()) return real(duration, left);
    return 0;
}

// The queue runs empty once a frame.
int SDL_PollEvent(SDL_Event* event) {
    static const auto real = Real<decltype(SDL_PollEvent)>("SDL_PollEvent");
    const int found = real(event);
    if (hurry && !found) skippedNanoseconds += HurriedFrameNanoseconds;
    return found;
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    static const auto real = Real<decltype(SDL_RenderClear)>("SDL_RenderClear");
    return IsShown() ? real(renderer) : 0;
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
    static const auto real = Real<decltype(SDL_RenderGeometry)>("SDL_RenderGeometry");
    return IsShown() ? real(renderer, texture, vertices, vertexCount, indices, indexCount) : 0;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = Real<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
    static std::FILE* const log = std::fopen(std::getenv("PROBE_LOG"), "w");
    if (IsShown()) {
        const SDL_Rect spot{4, 950, 1, 1};
        std::uint32_t colour = 0;
        SDL_RenderReadPixels(renderer, &spot, SDL_PIXELFORMAT_ARGB8888, &colour, sizeof colour);
        real(renderer);

        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(log, "%ld%06ld %06x\n", now.tv_sec, now.tv_nsec / 1000, colour & 0xffffff);
        std::fflush(log);
    }
    ++frames;
}

}  // extern "C"
