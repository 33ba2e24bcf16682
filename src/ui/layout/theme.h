#pragma once

#include "core/prelude.h"
#include "engine/canvas/controls.h"

/// Every colour, text size and frame of the interface: wood, brass and parchment. Layouts use these by name.
namespace tolvane::theme {

inline constexpr Color Ink = Color::FromHex(0x33221a);
inline constexpr Color FadedInk = Color::FromHex(0x76583c);
/// A goal already met, struck through: lighter than what is still to do, on parchment and in cream on wood or the map.
inline constexpr Color FinishedInk = Color::FromHex(0x8a7559);
inline constexpr Color FinishedCream = Color::FromHex(0xb3a78f);
inline constexpr Color Cream = Color::FromHex(0xfdf5dc);
inline constexpr Color Brass = Color::FromHex(0xffd76a);
inline constexpr Color Crimson = Color::FromHex(0xa3302a);
inline constexpr Color Night = Color::FromHex(0x1b1526);
/// Damage and healing, as numbers over a battle card.
inline constexpr Color Hurt = Color::FromHex(0xff5242);
inline constexpr Color Mended = Color::FromHex(0x7dea5a);
/// Dims the map behind a window.
inline constexpr Color Shade = Night.WithAlpha(0.62f);
/// Behind a reward, which has no panel.
inline constexpr Color DeepShade = Night.WithAlpha(0.88f);
/// The summary also tints the tabs that are closed.
inline constexpr Color ClosedTab{0.7f, 0.7f, 0.7f, 1};
inline constexpr Color ClosedTabCaption{0.5f, 0.5f, 0.5f, 1};

/// The glow of each chest.
inline constexpr Color CommonGlow = Color::FromHex(0x9fe0ff);
inline constexpr Color EpicGlow = Color::FromHex(0xd596ff);
inline constexpr Color LegendaryGlow = Color::FromHex(0xffcf4d);
/// Multiplies the pictures of a tab that is not the chosen one.
inline constexpr Color Dimmed = Color::FromHex(0xc4b6a2);

/// Text on parchment.
constexpr TextStyle Inked(float size, Color color = Ink) {
    return {.size = size, .color = color, .allowsOutlineTag = false};
}
/// Text on wood, on a picture or on the map.
constexpr TextStyle Outlined(float size, Color color = Color::White()) {
    return {.size = size, .color = color, .outline = Ink};
}
constexpr TextStyle OneLine(TextStyle style) {
    style.wraps = false;
    return style;
}

inline constexpr TextStyle Heading = Inked(30);
inline constexpr TextStyle Body = Inked(26);
inline constexpr TextStyle Note = Inked(22, FadedInk);
inline constexpr TextStyle Story = Inked(24);
inline constexpr TextStyle CardText = Inked(20);
inline constexpr TextStyle Speech = Inked(28);
inline constexpr TextStyle Warning = Inked(24, Crimson);

inline constexpr TextStyle Title = OneLine(Outlined(32));
inline constexpr TextStyle Banner = Outlined(44, Brass);
inline constexpr TextStyle GameTitle = OneLine(Outlined(88, Brass));
inline constexpr TextStyle LightHeading = Outlined(30, Brass);
inline constexpr TextStyle LightBody = Outlined(26);
inline constexpr TextStyle LightNote = Outlined(22, Cream);
inline constexpr TextStyle Number = OneLine(Outlined(28));
inline constexpr TextStyle Counter = OneLine(Outlined(26));
inline constexpr TextStyle RowNumber = OneLine(Outlined(24));
inline constexpr TextStyle SmallNumber = OneLine(Outlined(20));
inline constexpr TextStyle BattleNumber = OneLine(Outlined(52));
inline constexpr TextStyle Caption = OneLine(Outlined(28));
inline constexpr TextStyle HudCaption = OneLine(Outlined(22));
inline constexpr TextStyle Price = OneLine(Outlined(26));
inline constexpr TextStyle Reward = Outlined(36, Brass);
inline constexpr TextStyle News = Outlined(24);
inline constexpr TextStyle LightWarning = Outlined(24, Brass);

constexpr ButtonStyle Raised(std::string_view normal, std::string_view pressed) {
    return {normal, pressed, "ui/button_disabled", Caption, {24, 10, 24, 20}};
}
/// Buy, claim, confirm.
inline constexpr ButtonStyle GreenButton = Raised("ui/button_green", "ui/button_green_pressed");
/// Attack, sell, give up.
inline constexpr ButtonStyle RedButton = Raised("ui/button_red", "ui/button_red_pressed");
/// Open, look, go to.
inline constexpr ButtonStyle BlueButton = Raised("ui/button_blue", "ui/button_blue_pressed");
/// Ads and other treats.
inline constexpr ButtonStyle GoldButton = Raised("ui/button_gold", "ui/button_gold_pressed");
/// Cancel and the like.
inline constexpr ButtonStyle WoodButton = Raised("ui/button_wood", "ui/button_wood_pressed");
inline constexpr ButtonStyle RoundButton{"ui/button_round", "ui/button_round_pressed", "ui/button_round_disabled",
                                         SmallNumber};
inline constexpr ButtonStyle Tab{"ui/tab", "", "", Caption, {16, 10, 16, 6}, 1};
inline constexpr ButtonStyle SelectedTab{"ui/tab_selected", "", "ui/tab_selected", Caption, {16, 10, 16, 6}, 1};
inline constexpr ButtonStyle ListRow{"ui/row", "", "", Body, {16, 10, 16, 10}, 0.98f};
inline constexpr ButtonStyle SelectedListRow{"ui/row_selected", "", "", Body, {16, 10, 16, 10}, 0.98f};
/// A row that brings its own picture.
inline constexpr ButtonStyle BareRow{"", "", "", Body, {16, 10, 16, 10}, 0.98f};
/// A dark plate over the map.
inline constexpr ButtonStyle Plaque{"ui/tooltip", "", "", LightNote, {16, 10, 20, 12}, 0.98f};
/// No picture of its own, for cards and icons that are tapped.
inline constexpr ButtonStyle Bare{};
/// No picture and no motion, for backdrops.
inline constexpr ButtonStyle Still{.pressedScale = 1};

// Cards and items.
inline constexpr Color Vitality = Color::FromHex(0x8ce060);
/// Tints the outline of what would fit an empty place.
inline constexpr Color Ghost = Color::White().WithAlpha(0.45f);
inline constexpr Color Backlight = Cream.WithAlpha(0.5f);
/// Tints the picture of something locked.
inline constexpr Color Locked = Color::FromHex(0x8a8078);
inline constexpr TextStyle CardName = Outlined(23);
inline constexpr TextStyle CardNote = Outlined(20, Cream);
inline constexpr TextStyle Amount = OneLine(Outlined(25));
inline constexpr TextStyle Gain = OneLine(Outlined(26, Brass));
inline constexpr TextStyle CellPrice = OneLine(Outlined(20, Brass));
inline constexpr TextStyle Figure = OneLine(Inked(21));
inline constexpr TextStyle SkillList = Inked(24, Cream);
inline constexpr ButtonStyle CardButton{
    "ui/button_green", "ui/button_green_pressed", "ui/button_disabled", OneLine(Outlined(22)), {8, 6, 8, 14}};
inline constexpr ButtonStyle Filter{"ui/button_wood", "ui/button_wood_pressed", "", Caption, {4, 4, 4, 12}};
inline constexpr ButtonStyle ChosenFilter{"ui/button_blue", "ui/button_blue_pressed", "", Caption, {4, 4, 4, 12}};

inline constexpr SliderStyle HealthBar{"ui/bar_back", "ui/bar_red"};
inline constexpr SliderStyle ExperienceBar{"ui/bar_back", "ui/bar_blue"};
inline constexpr SliderStyle ProgressBar{"ui/bar_back", "ui/bar_green"};
inline constexpr SliderStyle TimerBar{"ui/bar_back", "ui/bar_gold"};
inline constexpr SliderStyle VolumeSlider{"ui/bar_back", "ui/bar_gold", "ui/slider_knob"};

inline constexpr DropdownStyle ChoiceList{WoodButton, ListRow, SelectedListRow, "ui/panel", Shade};

}  // namespace tolvane::theme
