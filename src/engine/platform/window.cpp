#include "engine/platform/window.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_savings.h"
#include "engine/text/shaped_text.h"

namespace engine {
namespace {

constexpr int SmallestSide = 320;

[[noreturn]] void ThrowNoDisplay(const std::string& reason) {
    throw std::runtime_error("Cannot open a window: " + reason);
}

/// The program that shows a box, while it does. SDL shows the box from a child process of its own.
std::atomic<pid_t> showingBox = 0;

/// In every child process: one that shows a box ends with the program, and the box with it, rather than stay on the
/// screen, as a signal would leave it.
void EndWithBoxShower() {
    const pid_t parent = showingBox;
    if (!parent) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The program may have ended before that.
    if (getppid() != parent) _exit(1);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

SDL_Window* OpenWindow(const Window::Settings& settings) {
    constexpr int TitleBarAndMargin = 80;
    int width = RoundToInt(settings.size.x), height = RoundToInt(settings.size.y);
    SDL_Rect room;
    const bool measured = SDL_GetDisplayUsableBounds(0, &room) == 0;
    if (measured && !settings.resizable) {
        width = std::min(width, room.w);
        height = std::min(height, room.h - TitleBarAndMargin);
    } else if (measured && room.h < height) {
        height = std::max(room.h - TitleBarAndMargin, SmallestSide);
        if (settings.size.x < settings.size.y)
            width = std::clamp(height * 9 / 16, std::min(SmallestSide, width), width);
    }
    // Hidden until it has its renderer, which may have to make the window anew.
    const Uint32 resizable = settings.resizable ? SDL_WINDOW_RESIZABLE : 0;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, resizable | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) ThrowNoDisplay(SDL_GetError());
    if (resizable) SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    return window;
}

class VideoImage final : public PageImage {
public:
    VideoImage(int width, int height, SDL_Renderer* renderer)
        : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)) {
        if (!texture_) Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
    }
    VideoImage(const VideoImage&) = delete;
    ~VideoImage() override { SDL_DestroyTexture(texture_); }

    void Upload(const PixelBox& box, const std::vector<Pixel>& pixels) override {
        const SDL_Rect rect{box.x, box.y, box.width, box.height};
        SDL_UpdateTexture(texture_, &rect, pixels.data(), box.width * static_cast<int>(sizeof(Pixel)));
    }
    SDL_Texture* Get() const { return texture_; }

private:
    SDL_Texture* texture_;
};

}  // namespace

Window::Video::Video(const std::string& applicationId) {
    // Left to choose, SDL would fall back on a driver that shows nothing.
    if (!IsSet("SDL_VIDEODRIVER")) {
        const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) ThrowNoDisplay("there is no display");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    setenv("SDL_VIDEO_X11_WMCLASS", applicationId.c_str(), 0);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowNoDisplay(SDL_GetError());
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Settings& settings)
    : video_(settings.applicationId),
      window_(OpenWindow(settings), SDL_DestroyWindow),
      renderer_(SDL_CreateRenderer(window_.get(), -1, 0), SDL_DestroyRenderer),
      frameTarget_(nullptr, SDL_DestroyTexture),
      stillTarget_(nullptr, SDL_DestroyTexture) {
    if (!renderer_) ThrowNoDisplay(SDL_GetError());
    targetsWork_ = SDL_RenderTargetSupported(renderer_.get());
    if (const Sprite* icon = Sprite::Get(settings.iconSprite)) SetIcon(*icon);
    SDL_ShowWindow(window_.get());
}

Window::~Window() {
    Atlas::Get().ReleaseImages();
}

void Window::SetIcon(const Sprite& icon) {
    constexpr float Side = 128;
    const Texture& texture = *icon.texture;
    const int level = texture.LevelFor(Side / static_cast<float>(texture.Width()));
    const int width = texture.Width(level), height = texture.Height(level);
    std::vector<Pixel> pixels = texture.Read(level, {0, 0, width, height});
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window_.get(), surface.get());
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::SetSize(Vec2 size) {
    SDL_SetWindowSize(window_.get(), RoundToInt(size.x), RoundToInt(size.y));
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return Vec2(x, height - y) * Size() / Vec2(std::max(width, 1), std::max(height, 1));
}

void Window::SetTextInputArea(const Rect& area) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Vec2 scale = Vec2(width, height) / Size();
    const SDL_Rect box{RoundToInt(area.min.x * scale.x), height - RoundToInt(area.max.y * scale.y),
                       RoundToInt(area.Width() * scale.x), RoundToInt(area.Height() * scale.y)};
    SDL_SetTextInputRect(&box);
}

void Window::Present(const DrawList& list, float resolutionScale) {
    SDL_Renderer* renderer = renderer_.get();
    const float scale = std::min(resolutionScale, 1.0f);
    const Vec2 targetSize = scale < 1 ? glm::floor(list.screenSize * scale) : list.screenSize;
    const PixelBox all{0, 0, RoundToInt(targetSize.x), RoundToInt(targetSize.y)};
    // Where this frame differs from the last; the whole of it unless the frame target can be drawn again in places.
    std::span<const PixelBox> changed(&all, 1);
    // Drawn smaller, the frame is drawn whole each time: drawn in places, a strip of it was seen to stay behind after
    // the window was resized.
    if (DrawSavingsEnabled && targetsWork_ && scale == 1) {
        changed = damage_.Next(list, scale);
    } else {
        damage_.Forget();
    }
    if (changed.empty() && frameKept_) {
        SDL_PumpEvents();
        return;
    }
    const bool whole = std::ranges::any_of(changed, [&](const PixelBox& box) {
        return box.x <= 0 && box.y <= 0 && box.x + box.width >= all.width && box.y + box.height >= all.height;
    });
    // A frame that changes all over, as while the map moves, is drawn straight onto the window: a target would only
    // add a copy. Drawn smaller, it needs the target all the same.
    if (SDL_Texture* target = scale < 1 || !whole ? FrameTarget(targetSize) : nullptr) {
        const bool inPlaces = frameKept_ && !whole;
        SDL_SetRenderTarget(renderer, target);
        Render(list, scale, targetSize, inPlaces ? changed : std::span<const PixelBox>());
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, target, nullptr, nullptr);
        frameKept_ = true;
    } else {
        Render(list, 1, list.screenSize, {});
        frameKept_ = false;
    }
    SDL_RenderPresent(renderer);
    // Answers the desktop, even while nobody reads the events.
    SDL_PumpEvents();
}

SDL_Texture* Window::FrameTarget(Vec2 size) {
    if (targetsWork_ && (!frameTarget_ || size != frameTargetSize_)) {
        frameTarget_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             RoundToInt(size.x), RoundToInt(size.y)));
        frameTargetSize_ = size;
        frameKept_ = false;
        targetsWork_ = frameTarget_ != nullptr;
        // It is opaque. Drawn smaller, it is stretched over the window with the filtering of the hint.
        SDL_SetTextureBlendMode(frameTarget_.get(), SDL_BLENDMODE_NONE);
    }
    return targetsWork_ ? frameTarget_.get() : nullptr;
}

SDL_Texture* Window::StillTarget(Vec2 size) {
    if (targetsWork_ && (!stillTarget_ || size != stillTargetSize_)) {
        stillTarget_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             RoundToInt(size.x), RoundToInt(size.y)));
        stillTargetSize_ = size;
        targetsWork_ = stillTarget_ != nullptr;
        // It is opaque, and copied pixel for pixel over the whole frame.
        SDL_SetTextureBlendMode(stillTarget_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(stillTarget_.get(), SDL_ScaleModeNearest);
    }
    return targetsWork_ ? stillTarget_.get() : nullptr;
}

void Window::Render(const DrawList& list, float scale, Vec2 targetSize, std::span<const PixelBox> within) {
    SDL_Renderer* renderer = renderer_.get();
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    for (const DrawList::Point& point : list.points) {
        vertices.push_back({{point.position.x * scale, OffRowCentres((list.screenSize.y - point.position.y) * scale)},
                            {point.r, point.g, point.b, point.a},
                            {point.uv.x, point.uv.y}});
    }
    // An upload waits for whatever has been drawn from its texture, so all of them come first.
    for (const DrawList::Batch& batch : list.batches) batch.page->Sync<VideoImage>(renderer);

    const Color background = list.background * 255;
    const auto useBackground = [&] {
        SDL_SetRenderDrawColor(renderer, SaturatingCast<Uint8>(background.r), SaturatingCast<Uint8>(background.g),
                               SaturatingCast<Uint8>(background.b), SDL_ALPHA_OPAQUE);
    };
    const auto clear = [&] {
        useBackground();
        SDL_RenderClear(renderer);
    };
    // Inside `area`, when there is one, with only the triangles that reach into it: a quiet frame is drawn again in a
    // few small places, and the rest of its triangles would cost the rasteriser as much there as everywhere.
    static std::vector<int> reaching;
    const auto draw = [&](int from, int to, const SDL_Rect* area = nullptr) {
        for (const DrawList::Batch& batch : std::span(list.batches).subspan(from, to - from)) {
            const PixelBox box = list.ClipBox(batch, scale);
            SDL_Texture* texture = batch.page->Sync<VideoImage>(renderer).Get();
            SDL_Rect clip{box.x, box.y, box.width, box.height};
            if (!texture || batch.indexCount == 0 || (area && !SDL_IntersectRect(&clip, area, &clip))) continue;
            if (clip.w <= 0 || clip.h <= 0) continue;
            std::span<const int> indices(&list.indices[batch.firstIndex], batch.indexCount);
            if (area) {
                reaching.clear();
                const float left = static_cast<float>(clip.x), right = static_cast<float>(clip.x + clip.w);
                const float top = static_cast<float>(clip.y), bottom = static_cast<float>(clip.y + clip.h);
                for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
                    const SDL_FPoint& a = vertices[indices[first]].position;
                    const SDL_FPoint& b = vertices[indices[first + 1]].position;
                    const SDL_FPoint& c = vertices[indices[first + 2]].position;
                    if (std::max({a.x, b.x, c.x}) < left || std::min({a.x, b.x, c.x}) > right ||
                        std::max({a.y, b.y, c.y}) < top || std::min({a.y, b.y, c.y}) > bottom) {
                        continue;
                    }
                    reaching.insert(reaching.end(), indices.begin() + first, indices.begin() + first + 3);
                }
                if (reaching.empty()) continue;
                indices = reaching;
            }
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_SetTextureBlendMode(texture,
                                    batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    };

    const StillPart::Use use = still_.Next(list, scale);
    SDL_Texture* kept = use == StillPart::Use::Direct ? nullptr : StillTarget(targetSize);
    if (kept && use == StillPart::Use::Record) {
        SDL_Texture* frame = SDL_GetRenderTarget(renderer);
        if (SDL_SetRenderTarget(renderer, kept) == 0) {
            clear();
            draw(0, list.stillBatches);
        } else {
            targetsWork_ = false;
            kept = nullptr;
        }
        SDL_SetRenderTarget(renderer, frame);
    }
    if (!kept && use != StillPart::Use::Direct) still_.Forget();
    const int first = kept ? list.stillBatches : 0, end = static_cast<int>(list.batches.size());
    if (within.empty()) {
        if (kept) {
            SDL_RenderCopy(renderer, kept, nullptr, nullptr);
        } else {
            clear();
        }
        draw(first, end);
        return;
    }
    // The rest of the target holds the last frame, which is this one there.
    for (const PixelBox& box : within) {
        const SDL_Rect area{box.x, box.y, box.width, box.height};
        if (kept) {
            SDL_RenderCopy(renderer, kept, &area, &area);
        } else {
            useBackground();
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &area);
        }
        draw(first, end, &area);
    }
}

std::string Window::ClipboardText() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::OpenLink(const std::string& address) {
    if (!address.empty() && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open " + address + ": " + SDL_GetError());
    }
}

std::string Window::Locale() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return {};
    return std::string(first->language) + (first->country ? std::string("_") + first->country : "");
}

float OffRowCentres(float y) {
    // The device's own arithmetic moves a corner by a few hundred-thousandths of a pixel, so one that is nearly half a
    // step from the centre may still land on it. Such a corner goes a whole step from the centre, on its own side.
    constexpr float Margin = CornerStep / 4;
    const float centre = std::floor(y) + 0.5f, off = y - centre;
    if (std::abs(off) > CornerStep / 2 + Margin) return y;
    return off < -CornerStep / 2 ? centre - CornerStep : centre + CornerStep;
}

namespace {

/// Tells the box from the program's window.
constexpr const char* ErrorBoxClass = "error-box";
constexpr float BoxMargin = 24;
constexpr Vec2 ButtonSize{96, 34};
constexpr Uint32 BoxPollMilliseconds = 15;

/// The size of the box that ShowErrorBox shows, in pixels, on a screen with room for it.
Vec2 BoxSize(const ShapedText& text) {
    return {std::max(text.Size().x, ButtonSize.x) + 2 * BoxMargin, text.Size().y + ButtonSize.y + 3 * BoxMargin};
}

/// Draws the box, with the text above the button, in a window of that size. Returns where the button is, in pixels
/// from the bottom left.
Rect DrawBox(DrawList& list, Vec2 size, const ShapedText& text, const ShapedText& label) {
    // Ink on parchment and a crimson button, as the game's own popups have, without their pictures, which may be what
    // is missing.
    constexpr Color Panel = Color::FromHex(0xfdf5dc), Letters = Color::FromHex(0x33221a);
    constexpr Color Button = Color::FromHex(0xa3302a), ButtonEdge = Color::FromHex(0x6b1f1b);
    const Vec2 natural = BoxSize(text);
    // The lines are broken to fit a small screen; on a smaller one still, all of it shrinks.
    const float scale = std::min({size.x / natural.x, size.y / natural.y, 1.0f});
    const Affine box = Affine::From(glm::floor((size - natural * scale) / 2.0f), 0, Vec2(scale));
    const Rect button = Rect::FromCenter({natural.x / 2, BoxMargin + ButtonSize.y / 2}, ButtonSize);

    Painter painter(list, size);
    list.background = Panel;
    painter.transform = box;
    painter.FillRect(button, ButtonEdge);
    painter.FillRect(button.Grown(-1), Button);
    const auto draw = [&](const ShapedText& shaped, Vec2 topLeft, Color letters) {
        painter.transform = box * Affine::From(topLeft, 0, Vec2(1));
        shaped.Draw(painter,
                    {.color = letters, .outline = Color::Clear(), .taggedOutline = Color::Clear(), .density = scale});
    };
    draw(text, {BoxMargin, natural.y - BoxMargin}, Letters);
    draw(label, button.Center() + label.Size() * Vec2(-0.5f, 0.5f), Panel);
    return box * button;
}

/// ShowErrorBox's own box. False when a character has no glyph; throws when there is no font or no window.
bool ShowOwnBox(const std::string& title, const std::string& text) {
    constexpr float TextSize = 16;
    const ShapedText shaped(RichText::Parse(text, TextSize, false), false);
    const ShapedText label(RichText::Parse("OK", TextSize, false), false);
    if (shaped.LacksGlyph() || label.LacksGlyph()) return false;

    // The program's window may have set another class before.
    setenv("SDL_VIDEO_X11_WMCLASS", ErrorBoxClass, 1);
    Window window({.title = title, .applicationId = ErrorBoxClass, .size = BoxSize(shaped), .resizable = false});
    DrawList list;
    const Rect button = DrawBox(list, window.Size(), shaped, label);
    // Closed as the key comes up, as the desktop sends the release to the window that had the press. A release alone
    // may be from the key that started the program.
    bool pressed = false;
    for (SDL_Event event;;) {
        window.Present(list, 1);
        // Polled, as the game's own loop does: waiting would have the system's events wake the wait with a message to
        // the window, which may come after the window is gone, and then ends the program on an error of the display.
        while (!SDL_PollEvent(&event)) SDL_Delay(BoxPollMilliseconds);
        switch (event.type) {
            case SDL_QUIT: return true;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) window.RedrawWhole();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const SDL_Keycode key = event.key.keysym.sym;
                    key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
                    if (event.type == SDL_KEYUP && pressed) return true;
                    pressed = event.type == SDL_KEYDOWN;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT &&
                    button.Contains(window.ToScreen(event.button.x, event.button.y)))
                    return true;
                break;
            default: break;
        }
    }
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text, const std::string& plainText) {
    try {
        if (ShowOwnBox(title, text)) return;
    } catch (const std::exception&) {
        // No font, or no window: the desktop's box may still show it.
    }
    [[maybe_unused]] static const int watched = pthread_atfork(nullptr, nullptr, EndWithBoxShower);
    showingBox = getpid();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), plainText.c_str(), nullptr);
    showingBox = 0;
}

}  // namespace engine
