#include "bench/fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/late_game.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/fog_of_war.h"
#include "engine/render/frame_damage.h"
#include "engine/render/particle_system.h"
#include "engine/render/raster.h"
#include "engine/scene/scene.h"
#include "world/terrain/scenery.h"
#include "world/terrain/terrain.h"

namespace tolvane::bench {
namespace {

/// What rests on the map after a start, before the frame is counted.
constexpr double QuietSeconds = 8;
/// How far the layers may add up to something else than the frame as drawn.
constexpr double Tolerance = 0.005;

/// The rows of the table. Those of the screen's canvases follow HUD and panels, one for each by its object's name.
namespace layers {
enum Layer { Clear, Ground, Scenery, FogBody, FogBillows, Figures, Particles, Markers, Screen, Frame, Count };
}  // namespace layers
using layers::Layer;
constexpr int LayerCount = layers::Count;
constexpr std::array<const char*, LayerCount> LayerNames = {
    "the clear",      "ground",
    "scenery",        "fog body",
    "fog billows",    "sprites and figures",
    "particles",      "map markers and canvases",
    "HUD and panels", "the frame as drawn",
};

struct Fill {
    double pixels = 0;
    /// Those where what is drawn has no opacity, so that it changes nothing there.
    double unseen = 0;
    /// Those that the window fills again in the next frame, where it changed.
    double again = 0;
};

struct Table {
    std::array<Fill, LayerCount> rows;
    std::vector<std::pair<std::string, Fill>> canvases;
};

/// Whether the pixel lies in one of the boxes, which do not overlap.
bool InBoxes(std::span<const PixelBox> boxes, int x, int y) {
    return std::ranges::any_of(boxes, [&](const PixelBox& box) {
        return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
    });
}

/// The opacity of a page's pixels, sampled as the rasteriser samples them.
class OpacityImage final : public PageImage {
public:
    OpacityImage(int width, int height)
        : width_(width), height_(height), alpha_(static_cast<std::size_t>(width) * height) {}

    void Upload(const PixelBox& box, const std::vector<Pixel>& pixels) override {
        for (int row = 0; row < box.height; ++row) {
            for (int column = 0; column < box.width; ++column) {
                alpha_[(box.y + row) * width_ + box.x + column] =
                    pixels[static_cast<std::size_t>(row) * box.width + column].a;
            }
        }
    }

    /// From 0 to 255.
    float At(Vec2 uv) const {
        const Vec2 at = glm::clamp(uv * Vec2(width_, height_) - 0.5f, Vec2(0), Vec2(width_ - 1, height_ - 1));
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        const int right = x + 1 < width_ ? 1 : 0, below = y + 1 < height_ ? width_ : 0;
        const Vec2 share = at - Vec2(x, y);
        const std::uint8_t* corner = &alpha_[y * width_ + x];
        const auto mix = [share](std::uint8_t from, std::uint8_t to, float by) {
            return static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * by;
        };
        const float top = mix(corner[0], corner[right], share.x),
                    bottom = mix(corner[below], corner[below + right], share.x);
        return top + (bottom - top) * share.y;
    }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> alpha_;
};

/// Adds the pixels that each triangle covers inside its batch's clip to the fill that `fillOf(corners)` chooses.
template <class FillOf>
void Count(const DrawList& list, std::span<const PixelBox> again, FillOf fillOf, int firstBatch = 0) {
    for (const DrawList::Batch& batch : std::span(list.batches).subspan(firstBatch)) {
        const OpacityImage& image = batch.page->Sync<OpacityImage>();
        const PixelBox clip = list.ClipBox(batch, 1);
        for (int first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
            std::array<const DrawList::Point*, 3> points{};
            Vec2 corners[3];
            for (int i = 0; i < 3; ++i) {
                points[i] = &list.points[list.indices[first + i]];
                corners[i] = {points[i]->position.x, list.screenSize.y - points[i]->position.y};
            }
            Fill& fill = fillOf(points);
            ForEachCoveredPixel(corners, clip, [&](int x, int y, Vec3 weights) {
                ++fill.pixels;
                if (InBoxes(again, x, y)) ++fill.again;
                const Vec2 uv = points[0]->uv * weights.x + points[1]->uv * weights.y + points[2]->uv * weights.z;
                const float tint =
                    (points[0]->a * weights.x + points[1]->a * weights.y + points[2]->a * weights.z) / 255;
                if (image.At(uv) * tint < 0.5f) ++fill.unseen;
            });
        }
    }
}

/// The running renderers on the map, as Renderer::DrawMap finds them. A canvas's tree is its own to draw.
void FindMapRenderers(const SceneObject& object, std::vector<Renderer*>& found) {
    if (!object.IsActiveInScene()) return;
    if (auto* canvas = object.Get<Canvas>()) {
        if (canvas->IsRunning() && canvas->GetSpace() == Canvas::Space::Map) found.push_back(canvas);
        return;
    }
    for (Component* component : object.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component);
        if (renderer && renderer->IsRunning()) found.push_back(renderer);
    }
    for (const SceneObject* child : object.Children()) FindMapRenderers(*child, found);
}

Layer LayerOf(Renderer& renderer) {
    if (dynamic_cast<Terrain*>(&renderer)) return layers::Ground;
    if (dynamic_cast<Scenery*>(&renderer)) return layers::Scenery;
    if (dynamic_cast<ParticleSystem*>(&renderer)) return layers::Particles;
    if (dynamic_cast<Canvas*>(&renderer)) return layers::Markers;
    const bool marks = renderer.sortingLayer == SortingLayer::Markers || renderer.sortingLayer == SortingLayer::Overlay;
    return marks ? layers::Markers : layers::Figures;
}

/// Counts the frame that the game draws now, and then each of its parts drawn alone. `again` is where the window draws
/// the frame again, keeping the last one: the kept ground is copied there, and the rest is drawn over it.
Table CountFrame(drive::Driver& driver, std::span<const PixelBox> again) {
    Table table;
    const Vec2 size = Screen::Get().size;
    double againArea = 0;
    for (const PixelBox& box : again) againArea += static_cast<double>(box.width) * box.height;
    table.rows[layers::Clear].pixels = size.x * size.y;
    table.rows[layers::Clear].again = againArea;
    const auto into = [](Fill& fill) { return [&fill](const auto&) -> Fill& { return fill; }; };
    Count(driver.Draw(), {}, into(table.rows[layers::Frame]));
    table.rows[layers::Frame].pixels += size.x * size.y;
    Fill redrawn;
    Count(driver.Draw(), again, into(redrawn), driver.Draw().stillBatches);
    table.rows[layers::Frame].again = redrawn.again + againArea;

    DrawList list;
    const Camera* camera = Camera::Main();
    std::vector<Renderer*> renderers;
    for (const SceneObject* root : Scene::Current().Roots()) FindMapRenderers(*root, renderers);
    for (Renderer* renderer : renderers) {
        if (!camera || !renderer->Bounds().Overlaps(camera->View()) || renderer->color.a <= 0) continue;
        Painter painter(list, size);
        painter.transform = camera->WorldToScreenTransform() * renderer->GetObject().LocalToWorld();
        painter.tint = painter.tint * renderer->color;
        renderer->Draw(painter);
        // The kept ground's copy stands for the still renderers where the frame is drawn again.
        const std::span<const PixelBox> redraws = renderer->still ? std::span<const PixelBox>() : again;
        if (!dynamic_cast<FogOfWar*>(renderer)) {
            Count(list, redraws, into(table.rows[LayerOf(*renderer)]));
            continue;
        }
        // The body is plain colour, whose corners all show the same texel; the billows are a picture.
        Count(list, redraws, [&](const std::array<const DrawList::Point*, 3>& points) -> Fill& {
            const bool plain = points[0]->uv == points[1]->uv && points[1]->uv == points[2]->uv;
            return table.rows[plain ? layers::FogBody : layers::FogBillows];
        });
    }
    for (Canvas* canvas : Canvas::OnScreen()) {
        Painter painter(list, size);
        painter.tint = canvas->color;
        canvas->Draw(painter);
        Fill& fill = table.canvases.emplace_back(canvas->GetObject().Name(), Fill{}).second;
        Count(list, again, into(fill));
        table.rows[layers::Screen].pixels += fill.pixels;
        table.rows[layers::Screen].unseen += fill.unseen;
        table.rows[layers::Screen].again += fill.again;
    }

    double parts = 0, partsAgain = 0;
    for (int layer = 0; layer < layers::Frame; ++layer) {
        parts += table.rows[layer].pixels;
        partsAgain += table.rows[layer].again;
    }
    const Fill& frame = table.rows[layers::Frame];
    if (std::abs(parts - frame.pixels) > Tolerance * frame.pixels ||
        std::abs(partsAgain - frame.again) > Tolerance * frame.pixels) {
        throw std::runtime_error(
            fmt::format("The layers fill {:.0f} pixels, {:.0f} again, and the frame {:.0f}, {:.0f}", parts, partsAgain,
                        frame.pixels, frame.again));
    }
    const std::vector<std::string> errors = driver.TakeErrors();
    if (!errors.empty()) throw std::runtime_error("The game logged: " + errors.front());
    return table;
}

/// The first of a second's frames, with what the window draws again in each of them on average.
Table CountQuietFrames(drive::Driver& driver) {
    constexpr int Frames = 30;
    // The pages are given the images that the count reads first, as a window gives them its own once: a page whose
    // image is replaced may have changed anywhere.
    for (const DrawList::Batch& batch : driver.Draw().batches) batch.page->Sync<OpacityImage>();
    FrameDamage damage;
    damage.Next(driver.Draw(), 1);
    Table table;
    for (int frame = 0; frame < Frames; ++frame) {
        driver.Frame();
        const std::span<const PixelBox> changed = damage.Next(driver.Draw(), 1);
        Table next = CountFrame(driver, std::vector<PixelBox>(changed.begin(), changed.end()));
        if (frame == 0) {
            table = next;
            for (Fill& row : table.rows) row.again = 0;
            for (auto& [name, fill] : table.canvases) fill.again = 0;
        }
        for (int layer = 0; layer < LayerCount; ++layer) table.rows[layer].again += next.rows[layer].again / Frames;
        for (auto& [name, fill] : next.canvases) {
            const auto same = std::ranges::find(table.canvases, name, &std::pair<std::string, Fill>::first);
            if (same == table.canvases.end()) throw std::runtime_error("A canvas came in the frames counted: " + name);
            same->second.again += fill.again / Frames;
        }
    }
    return table;
}

Table CountNewGame() {
    MemoryFiles home;
    drive::Driver driver(home);
    driver.Start();
    driver.Wait(QuietSeconds);
    return CountQuietFrames(driver);
}

Table CountLateSave() {
    LateGame game;
    game.driver.Wait(QuietSeconds);
    return CountQuietFrames(game.driver);
}

}  // namespace

void PrintFillTable() {
    const std::array<Table, 2> tables = {CountNewGame(), CountLateSave()};
    const Vec2 size = Screen::Get().size;
    const auto windows = [window = size.x * size.y](double pixels) { return fmt::format("{:.2f}", pixels / window); };
    const auto row = [&](const std::string& name, const std::array<Fill, 2>& fills) {
        fmt::print("| {} | {} | {} | {} | {} | {} | {} |\n", name, windows(fills[0].pixels), windows(fills[0].unseen),
                   windows(fills[0].again), windows(fills[1].pixels), windows(fills[1].unseen),
                   windows(fills[1].again));
    };
    fmt::print(
        "Pixels filled in one quiet frame at {:.0f}x{:.0f}, in windows' worth; \"unseen\" are those where "
        "what is drawn has no opacity, and \"drawn again\" those that the window fills again in a frame, on "
        "average over a second, where it differs from the last.\n\n",
        size.x, size.y);
    fmt::print(
        "| layer | a new game | unseen | drawn again | the late save | unseen | drawn again |\n"
        "|---|---|---|---|---|---|---|\n");
    for (int layer = 0; layer < LayerCount; ++layer) {
        row(LayerNames[layer], {tables[0].rows[layer], tables[1].rows[layer]});
        if (layer != layers::Screen) continue;
        std::vector<std::string> names;
        for (const Table& table : tables) {
            for (const auto& [name, fill] : table.canvases) {
                if (std::ranges::find(names, name) == names.end()) names.push_back(name);
            }
        }
        for (const std::string& name : names) {
            std::array<Fill, 2> fills{};
            for (int game = 0; game < 2; ++game) {
                for (const auto& [canvas, fill] : tables[game].canvases) {
                    if (canvas != name) continue;
                    fills[game].pixels += fill.pixels;
                    fills[game].unseen += fill.unseen;
                    fills[game].again += fill.again;
                }
            }
            row("&nbsp; " + name, fills);
        }
    }
}

}  // namespace tolvane::bench
