#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/time/tween.h"

namespace engine {

/// The base of everything on a canvas that the player operates. The driver lists controls by their objects' names.
class Control : public Component, public PointerHandler {
public:
    /// A smaller control still takes presses this far across, where nothing else does.
    static constexpr float MinTouchSize = 72;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

    /// Raised whenever the player operates any control, ahead of its own event: the place for a click sound.
    static Event<Control&>& OnAnyOperated();

protected:
    void OnCreate() override;
    /// Brings the look in line with the state.
    virtual void Refresh() {}
    /// Announces that the player operates the control; false when it is not interactable.
    bool Operate();

private:
    bool interactable_ = true;
};

/// The pictures of a button's states. An empty name shows the normal picture, darkened or greyed.
struct ButtonStyle {
    std::string_view normal;
    std::string_view pressed;
    std::string_view disabled;
    /// The look of its caption, and the room around it.
    TextStyle text;
    Insets padding;
    /// Its scale while held; 1 for backdrops and large areas.
    float pressedScale = 0.95f;
};

/// A control that is tapped. It shows its state on the Image of its own object, when there is one.
class Button : public Control {
public:
    explicit Button(const ButtonStyle& style = {}) : style_(style) {}

    Event<> OnClick;

    void SetStyle(const ButtonStyle& style);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerTap(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void Refresh() override;

private:
    void SetHeld(bool held);

    ButtonStyle style_;
    Tween squeeze_;
    bool held_ = false;
};

/// A switch that shows one of two pictures on the Image of its own object.
class Toggle : public Control {
public:
    Toggle(const Sprite* on, const Sprite* off) : onSprite_(on), offSprite_(off) {}

    Event<bool> OnValueChanged;

    bool IsOn() const { return on_; }
    /// Raises the event when the value changes.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    void OnPointerTap(const PointerEvent& event) override;

protected:
    void Refresh() override;

private:
    const Sprite* onSprite_;
    const Sprite* offSprite_;
    bool on_ = false;
};

struct SliderStyle {
    std::string_view track;
    std::string_view fill;
    /// Empty for a bar that only shows a value: it takes no presses and is no control to the player.
    std::string_view knob;
    float trackHeight = 28;
    float knobSize = 52;
};

/// A value between two bounds, drawn as a bar across its box. With a knob, the player can drag it.
class Slider : public Control, public DragHandler {
public:
    explicit Slider(const SliderStyle& style) : style_(style) {}

    float minValue = 0;
    float maxValue = 1;
    Event<float> OnValueChanged;

    float Value() const { return value_; }
    /// Clamps, and raises the event when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    const SliderStyle& Style() const { return style_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    SliderStyle style_;
    float value_ = 0;
};

/// One line of text that the player types, composes or pastes. A tap gives it the focus.
class InputField : public Control {
public:
    Handle<Text> label;
    /// Shown while the field is empty.
    Handle<Text> placeholder;
    /// 0 for no limit.
    int characterLimit = 64;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetFocused(bool focused);
    void OnPointerTap(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void Refresh() override;

private:
    void OnTyping(const InputEvent& event);

    std::string text_;
    std::string composition_;
    bool focused_ = false;
};

struct DropdownStyle {
    ButtonStyle button;
    ButtonStyle option;
    ButtonStyle selectedOption;
    std::string_view panel;
    Color backdrop;
    std::string_view backdropSprite = "ui/white";
};

/// A choice among texts. A tap opens the list over the rest of the canvas; a choice or a tap beside it closes it.
class Dropdown : public Control {
public:
    explicit Dropdown(const DropdownStyle& style) : style_(style) {}

    Handle<Text> label;
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void OnPointerTap(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void Refresh() override;

private:
    void CloseList();

    DropdownStyle style_;
    std::vector<std::string> options_;
    int value_ = 0;
    Handle<SceneObject> list_;
};

}  // namespace engine
