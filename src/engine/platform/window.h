#pragma once

#include <memory>
#include <string>

#include "engine/platform/device.h"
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
    /// With a resolution scale below 1, the frame is drawn that much smaller and stretched.
    void Present(const DrawList& list, float resolutionScale);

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
    /// Null when the device cannot draw to a texture.
    SDL_Texture* SmallTarget(Vec2 size);
    /// The picture of the still part, as large as the target that the frame is drawn into; null when the device cannot
    /// draw to a texture.
    SDL_Texture* StillTarget(Vec2 size);
    void Render(const DrawList& list, float scale, Vec2 targetSize);

    Video video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> smallTarget_;
    Vec2 smallTargetSize_{0, 0};
    Owned<SDL_Texture> stillTarget_;
    Vec2 stillTargetSize_{0, 0};
    StillPart still_;
    bool targetsWork_;
};

}  // namespace engine
