// The bare window, drawing one blended picture over the whole of it 30 times a second, as the game draws its map:
// the yardstick for what a quiet map costs the rasteriser.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include <SDL.h>

int main() {
    constexpr int Width = 540, Height = 1170, PictureSide = 512;
    constexpr auto FrameTime = std::chrono::duration<double>(1.0 / 30);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Blended window", 0, 0, Width, Height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;

    // Half see-through, so that every pixel is blended with what lies under it.
    std::vector<std::uint32_t> pixels(std::size_t{PictureSide} * PictureSide);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i / PictureSide + i) % 64 < 32 ? 0x80ffc040 : 0x8040c0ff;
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PictureSide, PictureSide);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), PictureSide * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);

    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[] = {{{0, 0}, white, {0, 0}},
                                  {{Width, 0}, white, {1, 0}},
                                  {{Width, Height}, white, {1, 1}},
                                  {{0, Height}, white, {0, 1}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};

    auto next = std::chrono::steady_clock::now();
    for (;;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 20, 40, 30, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, picture, corners, 4, indices, 6);
        SDL_RenderPresent(renderer);
        next = std::max(next + std::chrono::duration_cast<std::chrono::steady_clock::duration>(FrameTime),
                        std::chrono::steady_clock::now());
        std::this_thread::sleep_until(next);
    }
}
