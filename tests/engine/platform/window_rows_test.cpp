#include <cmath>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/window.h"

namespace engine {
namespace {

/// Which rows strips cover, drawn by the device onto the window or into a picture, with corners placed as the window
/// places them. A strip's top edge lies `offset` pixels below the centre of a row, and each strip has a row of its own.
std::vector<bool> Covered(SDL_Renderer* renderer, SDL_Texture* picture, const std::vector<float>& offsets, int width,
                          int height) {
    SDL_SetRenderTarget(renderer, picture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int row = 2; row + 12 < height; row += 13) {
        for (int column = 0; column < static_cast<int>(offsets.size()) && column < width; ++column) {
            const float top = OffRowCentres(static_cast<float>(row) + 0.5f + offsets[column]);
            const float bottom = OffRowCentres(static_cast<float>(row) + 8.25f);
            const float left = static_cast<float>(column), right = left + 1;
            const int first = static_cast<int>(vertices.size());
            for (const SDL_FPoint corner : {SDL_FPoint{left, top}, {right, top}, {right, bottom}, {left, bottom}}) {
                vertices.push_back({corner, {255, 255, 255, 255}, {0, 0}});
            }
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        }
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    std::vector<Uint32> pixels(static_cast<size_t>(width * height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    std::vector<bool> covered;
    for (int row = 2; row + 12 < height; row += 13) {
        for (int column = 0; column < static_cast<int>(offsets.size()) && column < width; ++column) {
            covered.push_back((pixels[static_cast<size_t>(row * width + column)] & 0xff) > 127);
        }
    }
    return covered;
}

// The device's own arithmetic puts a corner a few hundred-thousandths of a pixel from where it was given, so an edge
// that is nearly half a step from a row's centre may still be tied there.
TEST(DesktopRows, DISABLED_AnEdgeNearARowsCentreIsInTheSameRowOnTheWindowAndInAPicture) {
    std::vector<float> offsets;
    for (int step = -24; step <= 24; ++step) offsets.push_back(static_cast<float>(step) / 4096);
    for (const float side : {-1.0f, 1.0f}) {
        for (int apart = -4; apart <= 4; ++apart) {
            offsets.push_back(std::nextafter(side * CornerStep / 2, 0.0f) + static_cast<float>(apart) * 1e-5f);
        }
    }
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const auto& [width, height] : {std::pair{540, 1170}, {450, 975}, {1170, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
            SDL_CreateWindow("Rows", 0, 0, width, height, 0), SDL_DestroyWindow);
        ASSERT_TRUE(window) << SDL_GetError();
        const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateRenderer(window.get(), -1, 0),
                                                                              SDL_DestroyRenderer);
        ASSERT_TRUE(renderer) << SDL_GetError();
        const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
            SDL_DestroyTexture);
        ASSERT_TRUE(picture) << SDL_GetError();
        const std::vector<bool> straight = Covered(renderer.get(), nullptr, offsets, width, height);
        const std::vector<bool> kept = Covered(renderer.get(), picture.get(), offsets, width, height);
        int apart = 0;
        for (size_t cell = 0; cell < straight.size(); ++cell) apart += straight[cell] != kept[cell];
        EXPECT_EQ(apart, 0) << "rows covered on the window and not in the picture, or the other way, of "
                            << straight.size();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
