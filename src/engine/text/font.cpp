/*
 * Finds installed typefaces through Fontconfig, shapes text with HarfBuzz and draws glyphs with
 * FreeType onto shared textures. Font::For picks the face for a character by way of Match, which
 * keeps opened faces in a static map. Shape turns characters into glyph indices and placements in
 * ems, and Render turns one such index into a picture at a pixel size. All fonts share one
 * GlyphSheets, which may drop its sheets when a new frame begins, so a Bitmap must not be kept
 * beyond its frame.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/render/texture.h"
#include "engine/time/frame_time.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig reaches parts of its configuration through offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The library handle is not released, so the faces in Match's static map can still be closed at
// program exit. If the start fails, the exception leaves the static unset and the next call tries
// again.
FT_Library FreeType() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType could not start.");
        return made;
    }();
    return library;
}

Font& Match(const char* family, char32_t character) {
    const Owned<FcCharSet> needed(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(needed.get(), character);
    const Owned<FcPattern> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, FC_CHARSET,
                       FcTypeCharSet, needed.get(), FC_OUTLINE, FcTypeBool, FcTrue, nullptr),
        FcPatternDestroy);
    // FcFontMatch expects both substitutions to have run: they apply the configured rules and fill
    // in defaults. It returns the nearest font, which need not contain the character.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern> match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error("No font is installed.");
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

    // Many characters lead to the same file, so a face is opened only for a new pair of path and
    // index. The references handed out stay valid because a std::map does not move its entries.
    static std::map<std::pair<std::string, int>, Font> fonts;
    const std::string path = reinterpret_cast<const char*>(file);
    return fonts.try_emplace({path, index}, path, index).first->second;
}

/// The pictures of the glyphs drawn so far, packed in rows on small sheets.
class GlyphSheets {
public:
    using Key = std::tuple<const Font*, unsigned, int, bool>;

    const Font::Bitmap* Find(const Key& key) {
        // Between frames no draw list points at the sheets, so that is when a full set can be dropped.
        if (std::exchange(frame_, Time::FrameCount()) != Time::FrameCount() && sheets_.size() > MaxSheets) *this = {};
        const auto found = bitmaps_.find(key);
        return found == bitmaps_.end() ? nullptr : &found->second;
    }

    Font::Bitmap Add(const Key& key, const FT_BitmapGlyphRec* glyph) {
        Font::Bitmap& bitmap = bitmaps_[key];
        // The entry made above stays empty for a glyph that failed or has no pixels, such as a
        // space, so later calls find it and do not load the glyph again.
        if (!glyph || glyph->bitmap.width == 0) return bitmap;
        // A clear pixel all round keeps neighbours from bleeding in.
        const int width = static_cast<int>(glyph->bitmap.width) + 2;
        const int height = static_cast<int>(glyph->bitmap.rows) + 2;
        if (width > Side || height > Side) return bitmap;

        std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height, Pixel{255, 255, 255, 0});
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x)
                pixels[y * width + x].a = glyph->bitmap.buffer[(y - 1) * glyph->bitmap.pitch + x - 1];
        }
        const glm::ivec2 place = Reserve(width, height);
        sheets_.back()->Write(place.x, place.y, width, height, pixels);
        const Vec2 size(width, height);
        // FreeType gives the top edge above the baseline, so the height is subtracted to reach the
        // bottom. With left 1, top 12 and a picture of 10 by 12, the padded size is 12 by 14 and
        // the corner is (0, -1).
        const Vec2 bottomLeft(glyph->left - 1, glyph->top + 1 - height);
        return bitmap = {sheets_.back().get(),
                         {bottomLeft, bottomLeft + size},
                         {Vec2(place) / float{Side}, (Vec2(place) + size) / float{Side}}};
    }

private:
    static constexpr int Side = 256;
    // Checked only at the first lookup of a frame, so a single frame may go beyond it.
    static constexpr std::size_t MaxSheets = 32;

    // Closes a full row first, then begins a new sheet if the height no longer fits. With the pen
    // at (250, 0), a row height of 20 and a width of 12, the place is (0, 20) and the pen ends at
    // (12, 20). The place lies on the last sheet, so Add reads sheets_.back() only afterwards.
    glm::ivec2 Reserve(int width, int height) {
        if (pen_.x + width > Side) pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
        if (sheets_.empty() || pen_.y + height > Side) {
            sheets_.push_back(std::make_unique<Texture>(Side, Side, Texture::Page::Shared));
            pen_ = {0, 0};
            rowHeight_ = 0;
        }
        rowHeight_ = std::max(rowHeight_, height);
        return std::exchange(pen_, {pen_.x + width, pen_.y});
    }

    std::vector<std::unique_ptr<Texture>> sheets_;
    std::map<Key, Font::Bitmap> bitmaps_;
    glm::ivec2 pen_{0, 0};
    int rowHeight_ = 0;
    std::int64_t frame_ = 0;
};

void Thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker made = nullptr;
    if (FT_Stroker_New(FreeType(), &made) != 0) return;
    const Owned<FT_StrokerRec_> stroker(made, FT_Stroker_Done);
    // The stroker takes its radius in 1/64 pixel. At a pixel size of 20 Render passes 2.1, which
    // becomes 134.
    FT_Stroker_Set(made, RoundToInt(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, made, false, true);
}

}  // namespace

struct Font::Face {
    Owned<hb_font_t> shaper{nullptr, hb_font_destroy};
    Owned<FT_FaceRec> outlines{nullptr, [](FT_Face face) { FT_Done_Face(face); }};
    float unitsPerEm = 1000;
};

Font::Font(const std::string& file, int faceIndex) : face_(std::make_unique<Face>()) {
    FT_Face outlines = nullptr;
    if (FT_New_Face(FreeType(), file.c_str(), faceIndex, &outlines) != 0)
        throw std::runtime_error("A font could not be read: " + file);
    face_->outlines.reset(outlines);
    const Owned<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), faceIndex), hb_face_destroy);
    face_->shaper.reset(hb_font_create(face.get()));
    face_->unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
}

// Defined here because the unique_ptr can delete a Face only where that type is complete.
Font::~Font() = default;

Font& Font::For(char32_t character) {
    static Font& own = Match("Noto Sans CJK SC", U'\u57ce');
    if (character < U' ' || own.Has(character)) return own;

    static std::unordered_map<char32_t, Font*> fallbacks;
    // Should Match throw, the cached pointer stays null and the next call for this character tries
    // again.
    Font*& fallback = fallbacks[character];
    if (!fallback) fallback = &Match("Noto Sans", character);
    return *fallback;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(face_->shaper.get(), character, &glyph) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text, int start, int length, bool rightToLeft) const {
    static const Owned<hb_buffer_t> owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owned.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        start, length);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("zh-Hans", -1));
    // Guesses only what is still unset, here the script, so direction and language have to be set
    // before.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face_->shaper.get(), buffer, nullptr, 0);
    // HarfBuzz returns right-to-left glyphs in visual order, from left to right; reversing them
    // gives reading order.
    if (rightToLeft) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // No scale was set on the shaper, so positions are in font units: an advance of 500 with
        // 1000 units per em becomes 0.5.
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                     static_cast<float>(places[i].x_advance) / face_->unitsPerEm,
                     Vec2(places[i].x_offset, places[i].y_offset) / face_->unitsPerEm};
    }
    return glyphs;
}

Font::Bitmap Font::Render(unsigned glyph, int pixelSize, bool outline) const {
    static GlyphSheets sheets;
    const GlyphSheets::Key key{this, glyph, pixelSize, outline};
    if (const Bitmap* known = sheets.Find(key)) return *known;

    FT_Face face = face_->outlines.get();
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return sheets.Add(key, nullptr);
    }
    if (outline) Thicken(shape, 0.4f + static_cast<float>(pixelSize) * 0.085f);
    // On success the outline is freed and shape points to a new bitmap glyph, so ownership is
    // taken only after the call. On failure shape is still the outline, which must not be cast to
    // a bitmap glyph.
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_GlyphRec> owned(shape, FT_Done_Glyph);
    return sheets.Add(key, drawn ? reinterpret_cast<FT_BitmapGlyph>(shape) : nullptr);
}

}  // namespace engine
