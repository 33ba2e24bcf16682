/*
 * Builds the event bubbles and the HUD box as scene objects. The tappable events share one base of
 * tap area, turning rays and backdrop, to which each layout adds its event component and its own
 * face. Offsets above BubbleOrder stack the pictures: rays 0, backdrop 1, face 2, ad badge 3. The
 * box is a row whose labels are bound to the handles its component writes to.
 */
#include "engine/render/particle_system.h"
#include "engine/scene/collider.h"
#include "ui/audio/audio_emitter.h"
#include "ui/layout/kit.h"
#include "ui/map/pointer_click.h"
#include "world/events/resource_event_info_box.h"
#include "world/events/resource_event_wagon.h"

namespace tolvane {

namespace {

/// The middle of the bubble's picture, above its tip.
constexpr Vec2 BubbleMiddle{0, 1.04f};
// Applies to the backdrop alone. The bubble's root keeps its own scale, so faces and tap area are
// not enlarged with it.
constexpr float BubbleScale = 1.45f;
/// In front of the locations' signs.
constexpr int BubbleOrder = 20000;
/// Softer than the same sounds are when they answer a tap.
constexpr float AnnouncementVolume = 0.35f;

// The order is relative to BubbleOrder, so the parts of a bubble keep their stacking if that
// constant is changed.
SceneObject& AddPicture(SceneObject& bubble, std::string_view sprite, Vec2 position, float scale, int order) {
    SceneObject& object = bubble.AddChild(std::string(sprite));
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    SpriteRenderer& picture = object.Add<SpriteRenderer>(Sprite::Get(sprite));
    picture.sortingLayer = SortingLayer::Markers;
    picture.sortingOrder = BubbleOrder + order;
    return object;
}

SceneObject& AddFace(SceneObject& bubble, std::string_view icon) {
    return AddPicture(bubble, icon, BubbleMiddle, 0.8f, 2);
}

SceneObject& Bubble(std::string name) {
    SceneObject& bubble = SceneObject::Create(std::move(name));
    BoxCollider& tapArea = bubble.Add<BoxCollider>();
    tapArea.offset = BubbleMiddle;
    tapArea.size = {2.2f, 2.4f};
    tapArea.priority = 2;
    bubble.Add<PointerClick>();

    SceneObject& rays = AddPicture(bubble, "fx/rays", BubbleMiddle, 0.7f, 0);
    rays.Get<SpriteRenderer>()->color = theme::Brass;
    // Linear easing keeps the turn even where one loop meets the next; another ease would make the
    // rays change pace on every turn.
    TweenLocalRotation(rays, -360, 12).SetEase(Ease::Linear).SetLoops(Forever);
    AddPicture(bubble, "markers/bubble", {0, 0}, BubbleScale, 1);
    return bubble;
}

void AnnounceWith(ResourceEvent& event, ClipType clip) {
    // The emitter sits on the event's own object, so the event component must already have been
    // added to the bubble.
    event.audioSource = event.GetObject().Add<AudioEmitter>();
    event.audioSource->source.SetVolume(AnnouncementVolume);
    event.clipToPlay = clip;
}

}  // namespace

SceneObject& ResourceEventInstantLayout() {
    SceneObject& bubble = Bubble("ResourceEventInstant");
    ResourceEventInstant& event = bubble.Add<ResourceEventInstant>();
    AnnounceWith(event, ClipType::CoinFast);
    event.wood = AddFace(bubble, "icons/wood");
    event.stone = AddFace(bubble, "icons/stone");
    event.gold = AddFace(bubble, "icons/gold");
    // The three faces lie on the same spot with the same order, so all start hidden and one has to
    // be activated to be seen.
    for (SceneObject* face : {event.wood, event.stone, event.gold}) face->SetActive(false);
    return bubble;
}

SceneObject& ResourceEventWagonLayout() {
    SceneObject& bubble = Bubble("ResourceEventWagon");
    AnnounceWith(bubble.Add<ResourceEventWagon>(), ClipType::Exploit);
    AddFace(bubble, "icons/wagon");
    return bubble;
}

SceneObject& ResourceEventSuperWagonLayout() {
    SceneObject& bubble = Bubble("ResourceEventSuperWagon");
    // No announcement: it may be born hidden, to wait for an ad.
    bubble.Add<ResourceEventSuperWagon>();
    AddFace(bubble, "icons/boost");
    AddPicture(bubble, "icons/ad", BubbleMiddle + Vec2(0.65f, 0.6f), 0.6f, 3);
    return bubble;
}

// Only the event component is added: with no collider or click handler there is nothing to tap.
SceneObject& ResourceEventSuperChestWagonLayout() {
    // It starts before anyone could see a bubble.
    return SceneObject::Create("ResourceEventSuperChestWagon").Add<ResourceEventSuperChestWagon>().GetObject();
}

SceneObject& ResourceEventInfoBoxLayout() {
    // The With call ties the component to the row, and box then gives access to its handles, so
    // the Bind calls below fill the fields that UpdateDescription and TimerRoutine use.
    const auto box = Row().Name("ResourceEventInfoBox").Background("ui/tooltip").With<ResourceEventInfoBox>();
    // clang-format off
    return box.Gap(10).Padding(16, 10).Children({
        Picture("icons/boost", 56),
        Label(theme::LightNote).Bind(box->descriptionText).Align(Anchor::Left),
        Label(theme::Number).Bind(box->timerText).Width(88),
    });
    // clang-format on
}

}  // namespace tolvane
