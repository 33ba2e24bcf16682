#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/platform/device.h"
#include "engine/render/frame_damage.h"
#include "engine/render/painter.h"
#include "engine/render/still_part.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// The game's window on a desktop, and the desktop as its Device. The program owns the one window.
class Window final : public Device {
public:
    struct Settings {
        std::string title;
        std::string applicationId;
        std::string iconSprite;
        /// It opens smaller on a screen without room for this.
        Vec2 size{540, 1170};
        /// Off for a box, which keeps the size that it opens at, or as much of it as the screen has room for.
        bool resizable = true;
    };

    /// Throws, with a message of one line, when there is no display.
    explicit Window(const Settings& settings);
    Window(const Window&) = delete;
    ~Window() override;

    /// In pixels.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// From the desktop's coordinates inside the window to pixels from its bottom left.
    Vec2 ToScreen(int x, int y) const;
    /// Tells the input method where the text goes, in pixels from the bottom left.
    void SetTextInputArea(const Rect& area);
    /// With a resolution scale below 1, the frame is drawn that much smaller and stretched. A frame that shows what the
    /// last one showed is not presented again.
    void Present(const DrawList& list, float resolutionScale);
    /// The next frame is drawn and presented whole, as the desktop may have lost what the window showed.
    void RedrawWhole() { damage_.Forget(); }

    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void OpenLink(const std::string& address) override;
    std::string Locale() const override;

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    /// Keeps the video system open.
    struct Video {
        explicit Video(const std::string& applicationId);
        ~Video();
    };

    void SetIcon(const Sprite& icon);
    /// The picture of the whole frame, kept from one frame to the next; null when the device cannot draw to a texture.
    SDL_Texture* FrameTarget(Vec2 size);
    /// The picture of the still part, as large as the target that the frame is drawn into; null when the device cannot
    /// draw to a texture.
    SDL_Texture* StillTarget(Vec2 size);
    /// Draws into the current target, only inside `within` or, when that is empty, all over it.
    void Render(const DrawList& list, float scale, Vec2 targetSize, std::span<const PixelBox> within);

    Video video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> frameTarget_;
    Vec2 frameTargetSize_{0, 0};
    /// The frame target holds the last frame presented, which the damage was last given.
    bool frameKept_ = false;
    FrameDamage damage_;
    Owned<SDL_Texture> stillTarget_;
    Vec2 stillTargetSize_{0, 0};
    StillPart still_;
    bool targetsWork_;
};

/// The device places corners in 256ths of a pixel, at least the rasteriser here does. It counts rows upwards in a
/// target texture and downwards on the window, so an edge through the centres of a row is drawn on one side of them in
/// the kept frame and on the other side on the window: a panel's edge would move by a row whenever the map stopped.
inline constexpr float CornerStep = 1.0f / 256;

/// A corner's height in pixels, moved a step below a row's centre where the device would place it there. The window
/// draws such an edge as if it were there, so a frame drawn straight onto it is as it was.
float OffRowCentres(float y);

/// Shows a text in a box of its own, for what the player must see when there is no window: it needs none, and returns
/// once the box is closed. The box breaks no line, and ends with the program, as on a signal. It draws the text with
/// the fonts of every other text, in a window of the class "error-box", or, without a font for all of it, is the
/// desktop's plain box, which shows `plainText` instead: what of it the desktop's own fonts can draw. Without a desktop
/// to show it on, it does nothing.
void ShowErrorBox(const std::string& title, const std::string& text, const std::string& plainText);

}  // namespace engine
