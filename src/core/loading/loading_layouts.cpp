/*
 * Builds the three covers from shared pieces. The scene cover fades as a whole through one
 * CanvasGroup, while the other two go through FadingCover, which lists their pictures and texts
 * for LoadingScreen to fade one by one. The title page serves both full covers, and the waiting
 * row appears in all three.
 */
#include "core/loading/loading_layouts.h"

#include <fmt/format.h>

#include "core/loading/loading_circle_animation.h"
#include "core/loading/loading_screen.h"
#include "core/loading/loading_screen_scene.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

constexpr int CoverOrder = 100;
constexpr int SpinnerFrames = 8;

Node Spinner() {
    const auto picture = Picture("app/spinner_0", 56);
    const auto spinner = picture.With<LoadingCircleAnimation>().Set(&LoadingCircleAnimation::image, *picture);
    // Frames 0 to 7 are added in the order in which they are played, so a picture must exist for
    // each of these numbers.
    for (int frame = 0; frame < SpinnerFrames; ++frame) {
        spinner->sprites.push_back(Sprite::Get(fmt::format("app/spinner_{}", frame)));
    }
    return spinner;
}

Box Waiting() {
    return Row({Spinner(), Term(theme::LightBody, "Loading/Loading")}).Gap(14);
}

Node TitlePage() {
    // clang-format off
    return Stack({
        Adaptive({
            Picture("app/loading", 720),
            Column({Term(theme::GameTitle, "Qeb"), Waiting()}).Gap(36).MinWidth(440),
        }),
    }).Fill().Background("ui/white", theme::Night);
    // clang-format on
}

/// Hands the cover all of its pictures and texts to fade.
template <class Cover>
SceneObject& FadingCover(std::string name, Node content) {
    // The cover starts hidden and waits for Show.
    const auto cover = ScreenCanvas(std::move(name), CoverOrder, {content}).With<Cover>().Hidden();
    // The lists are filled once, from the finished content. A picture or text added to it later
    // would neither fade nor be made opaque again.
    for (Image* image : content.GetObject().GetAllInChildren<Image>()) cover->backgrounds.push_back(image);
    for (Text* text : content.GetObject().GetAllInChildren<Text>()) cover->texts.push_back(text);
    return cover;
}

}  // namespace

SceneObject& LoadingSceneLayout() {
    const auto page = Stack({TitlePage()}).Fill().BlocksPointer().With<CanvasGroup>();
    // One above the other covers, 101 against 100, so it stays in front if they overlap.
    const auto cover = ScreenCanvas("LoadingScene", CoverOrder + 1, {page}).With<LoadingScreenScene>();
    cover->canvasGroup = *page;
    cover.GetObject().KeepAcrossScenes();
    return cover;
}

SceneObject& LoadingScreenLayout() {
    return FadingCover<LoadingScreen>("LoadingScreen", TitlePage());
}

SceneObject& LoadingPopupLayout() {
    // The cover makes its parts opaque, so the shade gets its transparency from a group.
    const auto shade = Stack({Stack().Fill().Background("ui/white", theme::Night)}).Fill().With<CanvasGroup>();
    shade->alpha = theme::Shade.a;
    // The waiting row is a sibling of the shade, not its child, so the group's transparency does
    // not dim the spinner and its text.
    return FadingCover<LoadingPopup>("LoadingPopup", Stack({shade, Waiting()}).Fill());
}

}  // namespace tolvane
