/*
 * Turns SVG text into the game's own picture format or into a PNG. ArtFolder first makes a picture
 * self-contained by inserting shared definitions and replacing palette names with colours;
 * Fingerprint names the result by that expanded text. Bake then draws it at several sizes,
 * straightens and compresses the pixels of each, and puts one line of text in front that describes
 * them, with the boxes worth drawing. Errors are exceptions throughout, and the functions share no
 * mutable state, so several threads can bake at once.
 */
#include "bake/picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <unistd.h>
#include <zlib.h>

namespace tolvane::bake {
namespace {

namespace fs = std::filesystem;

/// Raise it when pictures are baked differently.
constexpr int FormatVersion = 2;
/// One for each common screen (1080, 720 and 540 wide), with a larger one for close-ups and smaller ones for the map
/// from afar.
constexpr double Scales[] = {2.25, 1.5, 1, 0.75, 0.5, 0.3};
// Limits the picture itself as well as each level. A picture 600 wide skips the scale 2.25, which
// would give 1350, and starts with 900; one of 1100 starts at scale 1.
constexpr double LongestSide = 1100;

/// The text between the first `open` and the next `close`; empty when either is missing.
std::string Between(const std::string& text, std::string_view open, std::string_view close) {
    const std::size_t start = text.find(open);
    // A missing `open` is passed on as npos, so one test below covers both failures.
    const std::size_t end = start == text.npos ? start : text.find(close, start + open.size());
    return end == text.npos ? "" : text.substr(start + open.size(), end - start - open.size());
}

/// The numbers of an attribute of the root, which must be as many as the fallback's.
std::vector<double> Numbers(const std::string& svg, const std::string& attribute, std::vector<double> fallback) {
    // The space in front keeps "width" from matching the end of "stroke-width". The attribute
    // therefore has to follow a space, without one around the equals sign, and use double quotes;
    // otherwise the fallback is returned.
    const std::string text = Between(Between(svg, "<svg", ">"), ' ' + attribute + "=\"", "\"");
    if (text.empty()) return fallback;
    std::istringstream stream(text);
    // The fallback's values are overwritten one by one, so its length sets how many numbers are
    // read. Numbers beyond that are ignored.
    for (double& number : fallback) {
        if (!(stream >> number))
            throw std::runtime_error(fmt::format("{} needs {} numbers", attribute, fallback.size()));
    }
    return fallback;
}

/// Cairo's premultiplied ARGB as plain RGBA. A clear pixel takes the colour of its neighbours, or filtering would
/// darken the edges.
std::vector<std::uint8_t> Straighten(const std::uint32_t* pixels, int width, int height) {
    // Starts as zeros, which is what pixels skipped below keep.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = pixels[y * width + x] >> 24;
            // A pixel with any alpha is converted from itself alone; a clear one sums the 3 by 3
            // block around it, cut off at the picture's edges.
            const int reach = alpha == 0 ? 1 : 0;
            std::uint32_t sums[4] = {};
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height - 1); ++row) {
                for (int column = std::max(x - reach, 0); column <= std::min(x + reach, width - 1); ++column) {
                    // i = 0 is alpha in the top byte, then red, green and blue. Being
                    // premultiplied, the colours of faint neighbours weigh less in the sum by
                    // themselves.
                    for (int i = 0; i < 4; ++i) sums[i] += pixels[row * width + column] >> (24 - 8 * i) & 0xff;
                }
            }
            // Nothing visible within reach, so there is no colour to take, and the division below
            // would be by zero.
            if (sums[0] == 0) continue;
            std::uint8_t* out = &rgba[(std::ptrdiff_t{y} * width + x) * 4];
            // Undoes the premultiplication, with half the divisor added to round to nearest: red
            // 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
            for (int i = 0; i < 3; ++i) out[i] = std::min((sums[i + 1] * 255 + sums[0] / 2) / sums[0], 255u);
            // The pixel's own alpha, so a clear pixel stays clear and has merely gained a colour.
            out[3] = alpha;
        }
    }
    return rgba;
}

// Takes over the error: the message is copied before the error is freed. Null means success.
void ThrowIfFailed(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

std::vector<std::uint8_t> Rasterize(RsvgHandle* svg, const RsvgRectangle& box, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // The surface draws straight into the vector, which must neither move nor go away before the
    // surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    // Each axis has its own factor, since rounding a level to whole pixels can change its
    // proportions slightly.
    cairo_scale(context, width / box.width, height / box.height);
    GError* error = nullptr;
    rsvg_handle_render_document(svg, context, &box, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Checked after the clean-up, as throwing earlier would leak the context and the surface.
    ThrowIfFailed(error);
    return Straighten(pixels.data(), width, height);
}

/// A block of a picture's pixels, from left and top up to but not including right and bottom.
struct Box {
    int left, top, right, bottom;

    int Area() const { return (right - left) * (bottom - top); }
};

/// A level's pixels that filtering can draw from, with a pixel's margin, marked on a grid of the first level's size.
void MarkShown(const std::vector<std::uint8_t>& rgba, int columns, int rows, std::vector<bool>& shown, int width,
               int height) {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (rgba[(std::ptrdiff_t{y} * columns + x) * 4 + 3] == 0) continue;
            // Integers throughout, so that every machine bakes the same boxes.
            const int left = std::max((x - 1) * width / columns, 0);
            // Rounded up, while left is rounded down, so a partly covered pixel counts as shown.
            // With 100 columns on a grid 225 wide, column 11 and its margin reach from 22.5 to
            // 29.25 and mark 22 up to 30.
            const int right = std::min(((x + 2) * width + columns - 1) / columns, width);
            const int top = std::max((y - 1) * height / rows, 0);
            const int bottom = std::min(((y + 2) * height + rows - 1) / rows, height);
            for (int row = top; row < bottom; ++row) {
                std::fill(shown.begin() + std::ptrdiff_t{row} * width + left,
                          shown.begin() + std::ptrdiff_t{row} * width + right, true);
            }
        }
    }
}

/// A band of rows and the spans of columns in it that are drawn.
struct Band {
    // Bottom is exclusive. JoinSpans keeps the spans sorted, apart from each other and at most
    // two.
    int top, bottom;
    std::vector<std::pair<int, int>> spans;

    int Area() const {
        int area = 0;
        for (const auto& [left, right] : spans) area += (right - left) * (bottom - top);
        return area;
    }
};

/// Joins the spans that are nearest each other until no more than two are left.
void JoinSpans(std::vector<std::pair<int, int>>& spans) {
    constexpr std::size_t MostSpans = 2;
    // The loop below compares each span with the last joined one only, which is enough once they
    // are sorted by their left edge.
    std::ranges::sort(spans);
    std::vector<std::pair<int, int>> joined;
    for (const auto& span : spans) {
        // Spans that just touch are joined as well. The maximum matters when a span lies wholly
        // inside the one before.
        if (!joined.empty() && span.first <= joined.back().second) {
            joined.back().second = std::max(joined.back().second, span.second);
        } else {
            joined.push_back(span);
        }
    }
    while (joined.size() > MostSpans) {
        std::size_t nearest = 0;
        for (std::size_t i = 1; i + 1 < joined.size(); ++i) {
            // Compares the gaps; on a tie the leftmost pair is joined. (0, 2), (5, 6), (7, 9) have
            // gaps of 3 and 1 and become (0, 2), (5, 9).
            if (joined[i + 1].first - joined[i].second < joined[nearest + 1].first - joined[nearest].second)
                nearest = i;
        }
        joined[nearest].second = joined[nearest + 1].second;
        joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(nearest) + 1);
    }
    spans = std::move(joined);
}

// The lower band must lie directly beneath the upper one, as only the outer edges are kept. The
// joined spans apply to the full height of both, so the area can grow; that growth is the price
// VisibleBoxes weighs.
Band Joined(const Band& upper, const Band& lower) {
    Band band{upper.top, lower.bottom, upper.spans};
    band.spans.insert(band.spans.end(), lower.spans.begin(), lower.spans.end());
    JoinSpans(band.spans);
    return band;
}

/// A few boxes around the shown pixels. Each box after the first must spare a good share of the picture's box,
/// since a quad costs the rasteriser more than a few pixels do.
std::vector<Box> VisibleBoxes(const std::vector<bool>& shown, int width, int height) {
    constexpr int Cells = 16;
    constexpr int ShareSparedPerBox = 64;
    constexpr std::size_t MostBoxes = 12;
    // Inside out at first, so the first shown pixel sets all four edges. If none is shown, it
    // stays so and the result is empty.
    Box bounds{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!shown[std::ptrdiff_t{y} * width + x]) continue;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                      std::max(bounds.bottom, y + 1)};
        }
    }
    if (bounds.right <= bounds.left) return {};

    const int boxWidth = bounds.right - bounds.left, boxHeight = bounds.bottom - bounds.top;
    // No more cells than pixels, so that each cell is at least one pixel wide and high.
    const int columns = std::min(Cells, boxWidth), rows = std::min(Cells, boxHeight);
    // Neighbouring cells share an edge, so rounding leaves no gaps: 50 pixels in 16 columns have
    // edges at 0, 3, 6, 9 and so on up to 50.
    const auto columnEdge = [&](int column) { return bounds.left + column * boxWidth / columns; };
    std::vector<Band> bands;
    for (int row = 0; row < rows; ++row) {
        Band band{bounds.top + row * boxHeight / rows, bounds.top + (row + 1) * boxHeight / rows, {}};
        for (int column = 0; column < columns; ++column) {
            bool any = false;
            for (int y = band.top; y < band.bottom && !any; ++y) {
                for (int x = columnEdge(column); x < columnEdge(column + 1) && !any; ++x) {
                    any = shown[std::ptrdiff_t{y} * width + x];
                }
            }
            if (any) band.spans.emplace_back(columnEdge(column), columnEdge(column + 1));
        }
        JoinSpans(band.spans);
        // Bands without spans are kept too, so that each band in the list borders on the next.
        bands.push_back(std::move(band));
    }

    // Joins the neighbours that cost the fewest pixels for each box spared, as long as that is worth a box.
    const auto boxes = [&] {
        std::size_t count = 0;
        for (const Band& band : bands) count += band.spans.size();
        return count;
    };
    // A 64th of the bounds: for 320 by 320 a box must spare 1600 pixels to be worth keeping.
    const double worthABox = static_cast<double>(bounds.Area()) / ShareSparedPerBox;
    for (;;) {
        std::size_t cheapest = 0;
        double cheapestCost = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
            const Band joined = Joined(bands[i], bands[i + 1]);
            const std::ptrdiff_t spared =
                std::ssize(bands[i].spans) + std::ssize(bands[i + 1].spans) - std::ssize(joined.spans);
            // A join that spares no box is no gain. This also keeps an empty band from being
            // joined with its neighbours, and makes the outer loop end, as each round removes at
            // least one box.
            if (spared <= 0) continue;
            // Extra pixels drawn for each box spared. Two bands 10 high with spans (0, 20) and (0,
            // 30) join to 600 pixels instead of 200 + 300, so the one box spared costs 100.
            const double cost = static_cast<double>(joined.Area() - bands[i].Area() - bands[i + 1].Area()) /
                                static_cast<double>(spared);
            if (cost < cheapestCost) cheapest = i, cheapestCost = cost;
        }
        // Ends when no join spares a box, or when the cheapest costs more than a box is worth and
        // the number is within MostBoxes. Above that number even dear joins are made.
        if (!std::isfinite(cheapestCost) || (cheapestCost > worthABox && boxes() <= MostBoxes)) break;
        bands[cheapest] = Joined(bands[cheapest], bands[cheapest + 1]);
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
    }

    std::vector<Box> visible;
    for (const Band& band : bands) {
        for (const auto& [left, right] : band.spans) visible.push_back({left, band.top, right, band.bottom});
    }
    return visible;
}

std::string Deflate(const std::vector<std::uint8_t>& bytes) {
    constexpr int Effort = 3;
    // The most that the compressed bytes can need, so the buffer is large enough. compress2 then
    // puts the real length into size, to which the string is cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(), Effort) != Z_OK) {
        throw std::runtime_error("cannot compress the pixels");
    }
    packed.resize(size);
    return packed;
}

}  // namespace

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return (std::ostringstream() << stream.rdbuf()).str();
}

void WriteWhole(const fs::path& file, const std::string& text) {
    // Written beside the target and renamed at the end, so nobody finds a half-written file under
    // the final name. The thread's id keeps two threads that bake the same contents from sharing a
    // temporary file.
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    // The flush brings write errors to light before the stream is tested. The stream is a
    // temporary, closed before the rename.
    if (!(std::ofstream(temporary, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

ArtFolder::ArtFolder(fs::path root) : root_(std::move(root)) {
    // Only the first block in braces is read.
    std::istringstream words(Between(ReadText(root_ / "palette.css"), "{", "}"));
    for (std::string name, color; words >> name;) {
        // Takes "--ink: #102030;" apart: the word "--ink:" loses its colon, and the value runs up
        // to the semicolon. A space must follow the colon, or the value would be read as part of
        // the name.
        if (name.starts_with("--") && std::getline(words >> std::ws, color, ';')) {
            palette_[name.substr(0, name.find(':'))] = color;
        }
    }
}

// Definitions go in before the colours are replaced, so they can use the palette as well.
std::string ArtFolder::Expand(const fs::path& picture) const {
    std::string svg = ReadText(root_ / picture);
    const std::size_t body = svg.find('>', svg.find("<svg")) + 1;
    // Climbs from the picture's folder to the root: for "ui/buttons/ok.svg" it looks in
    // "ui/buttons", "ui" and the root itself. The empty path is still handled before the loop
    // ends.
    for (fs::path folder = picture; !folder.empty();) {
        folder = folder.parent_path();
        const fs::path shared = root_ / folder / "_defs.svg";
        if (!fs::exists(shared)) continue;
        const std::string text = ReadText(shared);
        const std::size_t start = text.find("<defs>"), end = text.rfind("</defs>");
        if (start == text.npos || end == text.npos) throw std::runtime_error(shared.string() + " has no <defs>");
        // Each one is inserted at the same place, right behind the root's tag, so those of outer
        // folders end up before those of inner ones.
        svg.insert(body, text.substr(start, end - start) + "</defs>");
    }

    std::string expanded;
    std::size_t done = 0;
    for (std::size_t at; (at = svg.find("var(--", done)) != svg.npos;) {
        const std::size_t end = svg.find(')', at);
        // Skips "var(" and stops before the bracket, so the name keeps its two dashes, as in the
        // palette's keys.
        const std::string name = svg.substr(at + 4, end - at - 4);
        if (!palette_.contains(name)) throw std::runtime_error("the palette has no colour " + name);
        expanded.append(svg, done, at - done).append(palette_.at(name));
        // The search goes on in the source text, so a colour put in is not itself expanded.
        done = end + 1;
    }
    return expanded.append(svg, done);
}

// Depends on the text and the format version alone. Given the expanded text, a changed palette or
// shared definition yields a new name, and raising FormatVersion renames everything.
std::string Fingerprint(const std::string& svg) {
    return fmt::format("{:016x}-{}", std::hash<std::string>()(svg), FormatVersion);
}

std::string Bake(const std::string& svg) {
    // A missing size falls back to 0, which the check below refuses.
    const double width = Numbers(svg, "width", {0})[0], height = Numbers(svg, "height", {0})[0];
    if (std::min(width, height) < 1 || std::max(width, height) > LongestSide) {
        throw std::runtime_error(fmt::format("width and height must be from 1 to {}", LongestSide));
    }
    const std::vector<double> pivot = Numbers(svg, "data-pivot", {width / 2, height / 2});
    const std::vector<double> slice = Numbers(svg, "data-slice", {0, 0, 0, 0});

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // Must come before the handle is used: it is null when parsing failed.
    ThrowIfFailed(error);

    // The pivot is written as shares of the size, with y counted from the bottom: in a picture 100
    // by 40 the pivot "50 40" becomes 0.5 and 0. Without the attribute it is the centre.
    std::string line = fmt::format("{} {} {:g} {:g} {}", width, height, pivot[0] / width, 1 - pivot[1] / height,
                                   fmt::join(slice, " "));
    std::string levels;
    int firstColumns = 0, firstRows = 0;
    std::vector<bool> shown;
    bool opaque = true;
    for (const double scale : Scales) {
        // Scale 1 passes for each size accepted above, so at least one level is made.
        if (std::max(width, height) * scale > LongestSide) continue;
        const int columns = std::max(static_cast<int>(std::lround(width * scale)), 1);
        const int rows = std::max(static_cast<int>(std::lround(height * scale)), 1);
        // The first level drawn is the largest, as Scales descends. Its size is the grid on which
        // all levels mark their pixels.
        if (shown.empty()) {
            firstColumns = columns, firstRows = rows;
            shown.resize(static_cast<std::size_t>(columns) * rows);
        }
        const std::vector<std::uint8_t> pixels = Rasterize(handle.get(), {0, 0, width, height}, columns, rows);
        MarkShown(pixels, columns, rows, shown, firstColumns, firstRows);
        // A single pixel below full alpha in any level settles it, and the rest is not looked at.
        for (std::size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4) opaque = pixels[alpha] == 255;
        const std::string packed = Deflate(pixels);
        // The packed length lets a reader step from one level to the next, since the blocks follow
        // each other without separators.
        line += fmt::format(" {} {} {}", columns, rows, packed.size());
        levels += packed;
    }
    const std::vector<Box> visible = VisibleBoxes(shown, firstColumns, firstRows);
    line += fmt::format(" visible {}", visible.size());
    // In pixels of the first level, not in the picture's own units.
    for (const Box& box : visible) line += fmt::format(" {} {} {} {}", box.left, box.top, box.right, box.bottom);
    if (opaque) line += " opaque";
    // The first line break ends the description and the compressed bytes start right after it, so
    // the line itself must not contain one.
    return line + '\n' + levels;
}

std::string BakePng(const std::string& svg, int side) {
    const double width = Numbers(svg, "width", {0})[0], height = Numbers(svg, "height", {0})[0];
    if (std::min(width, height) < 1 || side < 1) throw std::runtime_error("the picture or the PNG has no size");
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    ThrowIfFailed(error);

    // One factor for both axes, so the longer side becomes `side` and the shape is kept: 64 by 32
    // at 128 gives 128 by 64, not a square.
    const double scale = side / std::max(width, height);
    const int columns = std::max(static_cast<int>(std::lround(width * scale)), 1);
    const int rows = std::max(static_cast<int>(std::lround(height * scale)), 1);
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows), cairo_surface_destroy);
    cairo_t* context = cairo_create(surface.get());
    cairo_scale(context, scale, scale);
    const RsvgRectangle box{0, 0, width, height};
    rsvg_handle_render_document(handle.get(), context, &box, &error);
    // The context has no owner to release it, so it goes before a possible throw; the surface and
    // the handle clean up after themselves.
    cairo_destroy(context);
    ThrowIfFailed(error);

    std::string png;
    // cairo hands over the PNG in pieces, each appended to the string. Without captures the lambda
    // converts to the plain function pointer that cairo takes.
    const auto append = [](void* out, const unsigned char* data, unsigned int size) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write the PNG");
    }
    return png;
}

}  // namespace tolvane::bake
