/*
 * Builds the common interface of the main scene: navigation, sound, icons, the HUD with its
 * messages and summary, and the templates for popups and widgets. AddInterface has to run before
 * AddCore, AddBuildings and AddHeroes, which look up the HUD and put their buttons into its menus.
 * Within it the stacks come first, so they are in place when AddHud adds the first menu.
 */
#include "core/foundation/prefab_manager.h"
#include "scenes/main_scene.h"
#include "ui/audio/audio_emitter.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/audio_zone.h"
#include "ui/audio/button_sound.h"
#include "ui/effects/effects.h"
#include "ui/hud/hud.h"
#include "ui/hud/orientation.h"
#include "ui/hud/tweened_hud_element.h"
#include "ui/layout/kit.h"
#include "ui/map/floating_building_icon.h"
#include "ui/map/sorting.h"
#include "ui/messages/message_handler.h"
#include "ui/navigation/back_input.h"
#include "ui/navigation/menu_stack.h"
#include "ui/navigation/view_stack.h"
#include "ui/popups/effect_popup.h"
#include "ui/popups/popup_layouts.h"
#include "ui/summary/summary_menu.h"
#include "ui/text/icon_manager.h"
#include "ui/text/sprite_text.h"
#include "ui/widgets/widget_layouts.h"

namespace tolvane {

namespace {

template <class T>
Template ObjectWith(std::string name) {
    // Captures a copy of the name, as the template is called after this function has returned.
    // Each call makes a new object.
    return [name]() -> SceneObject& { return SceneObject::Create(name).Add<T>().GetObject(); };
}

void AddSound(MainScene& scene) {
    auto& audio = scene.AddManager<AudioManager>("AudioManager");
    audio.audioClips = AudioManager::FindClips();
    audio.GetObject().Add<AudioEmitter>();
    audio.GetObject().Add<ButtonSound>();
    // The layer on which AddMap lays its music zones; a probe for another layer would meet none of
    // them.
    audio.GetObject().Add<AudioZoneProbe>().layersToCheck = AudioZone::Layer;
}

void AddIcons(MainScene& scene) {
    SpriteText::RegisterSprites();
    // Assigns the whole table at once, so an IconID that is not listed gets no sprite here.
    scene.AddManager<IconManager>("IconManager").icon = {
        {IconID::ResourceGold, Sprite::Get("icons/gold")},
        {IconID::ResourceWood, Sprite::Get("icons/wood")},
        {IconID::ResourceStone, Sprite::Get("icons/stone")},
        {IconID::ResourceFragment, Sprite::Get("icons/fragment")},
        {IconID::InstaHealPotion, Sprite::Get("icons/potion")},
        {IconID::ClickIndicatorGold, Sprite::Get("icons/gold_single")},
        {IconID::ClickIndicatorWood, Sprite::Get("icons/wood_single")},
        {IconID::ClickIndicatorStone, Sprite::Get("icons/stone_single")},
    };
}

void AddHud(MainScene& scene) {
    auto& messages = scene.AddManager<MessageHandler>("MessageHandler");
    // Walks the enum, so a new MessageType gets a template without a change here. Each lambda
    // copies its type, because it outlives the loop.
    for (const MessageType type : EnumValues<MessageType>()) {
        messages.messagePrefabs[type] = [type]() -> SceneObject& { return MessageLayout(type); };
    }
    auto& hud = scene.overlay.Add<HUD>();
    // Comes before the summary button, which needs the BottomLeftMenu of a finished HUD as its
    // parent.
    HudLayout(hud, messages).SetParent(&scene.hud);

    auto& summary = scene.AddManager<SummaryMenu>("SummaryMenu");
    SummaryButtonLayout(summary).SetParent(hud.BottomLeftMenu);
    // The panel leaves with the rest of the HUD, and comes back as it was.
    const auto frame = Stack({Node(SummaryPanelLayout(summary))}).Name("SummaryFrame").Fill().With<TweenedHUDElement>();
    // The negative x sends the frame to the left. The frame carries the tween, so the panel inside
    // it keeps its own place and state.
    frame->disabledLocation = {-760, 0};
    hud.HUDElements.emplace_back(*frame);
    scene.AddMenu(frame);
}

void AddTemplates(PrefabManager& prefabs) {
    prefabs.Add(PrefabID::ConfirmationPopup, ConfirmationPopupLayout);
    prefabs.Add(PrefabID::InputFieldConfirmationPopup, InputFieldConfirmationPopupLayout);
    prefabs.Add(PrefabID::InfoPopup, InfoPopupLayout);
    prefabs.Add(PrefabID::CriticalErrorPopup, CriticalErrorPopupLayout);
    // EffectPopupLayout works on an existing EffectPopup, so the lambda first makes a stack that
    // has one. The popups above can pass their layouts directly.
    prefabs.Add(PrefabID::EffectPopup,
                []() -> SceneObject& { return EffectPopupLayout(*Stack().With<EffectPopup>()); });
    prefabs.Add(PrefabID::NewLabel, NewLabelLayout);
    prefabs.Add(PrefabID::FloatingBuildingIcon, FloatingBuildingIconLayout);
    prefabs.Add(PrefabID::WorldSlider, WorldSliderLayout);
    prefabs.Add(PrefabID::Text, WorldTextLayout);
    prefabs.Add(PrefabID::SpriteRenderer, ObjectWith<SpriteRenderer>("SpriteRenderer"));
    prefabs.Add(PrefabID::AudioSource, ObjectWith<AudioEmitter>("AudioSource"));
    AddEffectTemplates(prefabs);
}

}  // namespace

void AddInterface(MainScene& scene) {
    scene.views.Add<ViewStack>();
    scene.menus.Add<MenuStack>();
    scene.AddManager<BackInput>("BackInput");
    scene.AddManager<ExecuteOnOrientationChangeSystem>("Orientation");
    // AddMap looks this up to give it the bounds of the world.
    scene.AddManager<SortingManager>("SortingManager");
    AddSound(scene);
    AddIcons(scene);
    AddHud(scene);
    AddTemplates(scene.prefabs);
}

}  // namespace tolvane
