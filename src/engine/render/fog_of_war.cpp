#include "engine/render/fog_of_war.h"

#include <algorithm>
#include <cmath>

#include "engine/math/noise.h"
#include "engine/render/draw_savings.h"
#include "engine/scene/process_wide.h"
#include "engine/time/frame_time.h"

namespace engine {

/// A line of billows that follows the fog's edge between two depths.
struct FogOfWar::Bank {
    float from, to;
    float spacing, width;
    Color color;
};

namespace {

// Depths are kept only as far as they change the picture.
constexpr float MinDepth = -2;
constexpr float MaxDepth = 8;
constexpr float OpaqueDepth = 2.4f;
constexpr float RetreatPerSecond = 2.5f;
constexpr float MaxBodyCells = 1500;

// The billows sway to and fro along x.
constexpr double DriftRadiansPerSecond = 0.3;
constexpr float DriftDistance = 0.3f;
/// How far the fastest billow moves from one step of the drift to the next, in screen pixels.
constexpr double DriftStepPixels = 0.5;

constexpr Color EdgeColor = Color::FromHex(0x8a9bb4);
constexpr Color BodyColor = Color::FromHex(0xc3cddd);
constexpr Color LitColor = Color::FromHex(0xe6ebf4);

struct ActiveUnits {
    std::vector<Handle<FogUnit>> list;
    int revision = 0;
};
ProcessWide<ActiveUnits> activeUnits;

float Fade(float from, float to, float value) {
    return SmoothStep(0.0f, 1.0f, InverseLerp(from, to, value));
}

}  // namespace

void FogUnit::OnEnable() {
    activeUnits->list.emplace_back(this);
    ++activeUnits->revision;
}

void FogUnit::OnDisable() {
    std::erase_if(activeUnits->list, [this](const FogUnit* unit) { return unit == this; });
    ++activeUnits->revision;
}

FogOfWar::FogOfWar(const Rect& area, const Sprite* billow)
    : origin_(area.min),
      columns_(CeilToInt(area.Width()) + 1),
      rows_(CeilToInt(area.Height()) + 1),
      billow_(billow),
      target_(static_cast<std::size_t>(columns_) * rows_, MaxDepth),
      start_(target_) {
    sortingLayer = SortingLayer::Fog;
}

void FogOfWar::Settle() {
    FollowUnits();
    retreat_ = MaxDepth - MinDepth;
}

void FogOfWar::OnUpdate() {
    FollowUnits();
    retreat_ = std::min(retreat_ + RetreatPerSecond * Time::DeltaTime(), MaxDepth - MinDepth);
}

void FogOfWar::FollowUnits() {
    if (unitsRevision_ == activeUnits->revision) return;
    unitsRevision_ = activeUnits->revision;
    for (std::size_t i = 0; i < start_.size(); ++i) start_[i] = ShownDepth(i);
    retreat_ = 0;
    std::ranges::fill(target_, MaxDepth);
    for (const FogUnit* unit : activeUnits->list) {
        if (unit) ClearAround(unit->GetObject().Position(), unit->radius);
    }
}

void FogOfWar::ClearAround(Vec2 center, float radius) {
    center -= origin_;
    const Rect grid{{0, 0}, Vec2(columns_ - 1, rows_ - 1)};
    ForEachCell(Rect{center, center}.Grown(radius + MaxDepth).Intersection(grid), 1, [&](int x, int y) {
        float& depth = target_[y * columns_ + x];
        if (depth > MinDepth) depth = std::clamp(glm::distance(Vec2(x, y), center) - radius, MinDepth, depth);
    });
}

float FogOfWar::ShownDepth(std::size_t index) const {
    return std::max(target_[index], start_[index] - retreat_);
}

float FogOfWar::DepthAt(Vec2 point) const {
    point -= origin_;
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    if (x < 0 || y < 0 || x >= columns_ - 1 || y >= rows_ - 1) return MaxDepth;
    const Vec2 within = point - Vec2(x, y);
    const auto row = [&](int at) {
        return Lerp(ShownDepth(at * columns_ + x), ShownDepth(at * columns_ + x + 1), within.x);
    };
    return Lerp(row(y), row(y + 1), within.y);
}

Rect FogOfWar::LocalBounds() const {
    // Beyond the grid there is fog for as far as any camera sees.
    return Rect{origin_, origin_ + Vec2(columns_, rows_)}.Grown(1000);
}

void FogOfWar::Draw(Painter& painter) {
    static constexpr Bank Banks[] = {
        {0.3f, 2.6f, 1.9f, 3.6f, EdgeColor.WithAlpha(0.5f)},
        {2.0f, 4.8f, 2.1f, 4.4f, BodyColor.WithAlpha(0.9f)},
        {4.4f, 7.4f, 2.8f, 5.6f, Color::FromHex(0xeef2f9, 0.85f)},
        {6.8f, MaxDepth + 2, 6.5f, 9.0f, Color::FromHex(0xf6f8fc, 0.5f)},
    };
    DrawBody(painter);
    if (!billow_) return;
    // At most zooms the billows drift by a few pixels a second. They move in steps of half a pixel at the fastest, so
    // that each shows within a quarter of a pixel of where it drifts, and the frames between two steps are alike: a
    // window that keeps its picture need not draw them again.
    double driftTime = Time::Now();
    if (const double fastest = DriftDistance * DriftRadiansPerSecond * painter.PixelsPerUnit(); fastest > 0) {
        const double step = DriftStepPixels / fastest;
        driftTime = std::round(driftTime / step) * step;
    }
    int seed = 0;
    for (const Bank& bank : Banks) DrawBank(painter, bank, seed += 4, driftTime);
}

void FogOfWar::DrawBody(Painter& painter) {
    const Rect view = painter.VisibleArea();
    const float step = std::max(1.0f, std::ceil(std::sqrt(view.Width() * view.Height() / MaxBodyCells)));
    const Rect area{view.min, view.max + step};
    const int columns = FloorToInt(area.max.x / step) - FloorToInt(area.min.x / step) + 1;
    vertices_.clear();
    indices_.clear();
    ForEachCell(area, step, [&](int x, int y) {
        const Vec2 point = Vec2(x, y) * step;
        const float depth = DepthAt(point);
        Color shade = EdgeColor.WithAlpha(0);
        if (depth > 0) {
            const Color deep = Lerp(BodyColor, LitColor, SmoothNoise(point / 7.0f, 1));
            shade = Lerp(EdgeColor, deep, Fade(1, 5, depth)).WithAlpha(Fade(0, OpaqueDepth, depth));
        }
        const int corner = static_cast<int>(vertices_.size());
        vertices_.push_back({point, shade});
        if (corner < columns || corner % columns == 0) return;
        const int above = corner - columns;
        if (!DrawSavingsEnabled) {
            if (shade.a + vertices_[corner - 1].color.a + vertices_[above].color.a + vertices_[above - 1].color.a > 0) {
                indices_.insert(indices_.end(), {corner, corner - 1, above, above, corner - 1, above - 1});
            }
            return;
        }
        // Each half of the cell is drawn only where some of it shows, and a corner shows once its alpha makes a step.
        const auto shows = [&](int at) { return vertices_[at].color.a * painter.tint.a * 255 >= 0.5f; };
        if (shows(corner) || shows(corner - 1) || shows(above))
            indices_.insert(indices_.end(), {corner, corner - 1, above});
        if (shows(above) || shows(corner - 1) || shows(above - 1)) {
            indices_.insert(indices_.end(), {above, corner - 1, above - 1});
        }
    });
    if (!indices_.empty()) painter.DrawTriangles(nullptr, vertices_, indices_);
}

void FogOfWar::DrawBank(Painter& painter, const Bank& bank, int seed, double driftTime) const {
    const Vec2 shape = billow_->size / billow_->size.x;
    ForEachCell(painter.VisibleArea().Grown(bank.width * 0.6f), bank.spacing, [&](int x, int y) {
        Vec2 center = JitteredPoint(x, y, bank.spacing, 0.8f, seed);
        const float depth = DepthAt(center);
        const float presence = Fade(bank.from, bank.from + 0.7f, depth) * Fade(bank.to, bank.to - 0.7f, depth);
        if (presence <= 0) return;
        const float chance = CellNoise(x, y, seed + 1);
        center.x += DriftDistance * static_cast<float>(std::sin(driftTime * DriftRadiansPerSecond + chance * 40));
        Rect uv = billow_->uv;
        if (CellNoise(x, y, seed + 2) < 0.5f) std::swap(uv.min.x, uv.max.x);
        painter.DrawQuad(billow_->texture, Rect::FromCenter(center, shape * bank.width * Lerp(0.8f, 1.15f, chance)), uv,
                         bank.color.WithAlpha(bank.color.a * presence));
    });
}

}  // namespace engine
