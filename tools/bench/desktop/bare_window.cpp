// The least that a program can do to show a picture through SDL: the yardstick for the game's launch time and memory.

#include <cstdint>
#include <vector>

#include <SDL.h>

int main() {
    constexpr int AtlasSide = 2048;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, 540, 1170, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    // Only after the first frame, which is the one that is timed.
    SDL_Texture* atlas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, AtlasSide, AtlasSide);
    SDL_UpdateTexture(atlas, nullptr, std::vector<std::uint32_t>(std::size_t{AtlasSide} * AtlasSide, ~0u).data(),
                      AtlasSide * 4);
    SDL_RenderCopy(renderer, atlas, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
}
