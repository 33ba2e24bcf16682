/*
 * Turns pointer and typing events into values, events and looks for the controls of a canvas. A
 * tap or press goes through Control::Operate, which refuses it or announces it to everyone before
 * the control acts. Setters store the value, let Refresh derive the look from the state, and then
 * raise the control's own event if the value changed; the WithoutNotify variants leave out the
 * event. The slider's look comes from a separate renderer on its object, and the dropdown builds
 * its list out of buttons each time it opens.
 */
#include "engine/canvas/controls.h"

#include <algorithm>

#include "engine/canvas/builder.h"
#include "engine/platform/screen.h"
#include "engine/scene/process_wide.h"
#include "engine/text/right_to_left.h"

namespace engine {
namespace {

ProcessWide<Event<Control&>> anyOperated;

// Multiplied into the picture for a state that has no picture of its own.
constexpr Color PressedTint{0.85f, 0.85f, 0.85f, 1};
constexpr Color DisabledTint{0.68f, 0.66f, 0.64f, 1};

/// Draws the slider on its object.
class SliderFace : public Renderer {
public:
    // The pictures are looked up once, here. The slider is kept by reference and must outlive its
    // face; both sit on the same object.
    explicit SliderFace(const Slider& slider)
        : slider_(slider),
          track_(Sprite::Get(slider.Style().track)),
          fill_(Sprite::Get(slider.Style().fill)),
          knob_(Sprite::Get(slider.Style().knob)) {}

    Rect LocalBounds() const override { return slider_.GetRect().LocalRect(); }

    void Draw(Painter& painter) override {
        const SliderStyle& style = slider_.Style();
        const float share = InverseLerp(slider_.minValue, slider_.maxValue, slider_.Value());
        Rect track = LocalBounds();
        // With a knob the track is a thin strip across the middle; without one it takes the full
        // height of the box.
        if (knob_) track = Rect::FromCenter(track.Center(), {track.Width(), style.trackHeight});
        if (!slider_.IsInteractable() && knob_) painter.tint = painter.tint * DisabledTint;
        if (track_) painter.DrawSliced(*track_, track);

        // The fill is never shorter than its two round ends, and the knob never leaves the track.
        const float reserved = knob_ ? style.knobSize / 2 : 0;
        Rect filled = track;
        // With a knob of 52 on a track of 300, the end runs from 26 to 274, so half is at 150 and
        // the knob stays within the track. Without a knob and 28 high, it runs from 28 to 300. The
        // smaller of the sides is taken so that the fill fits even a very narrow bar.
        filled.max.x = Lerp(track.min.x + (knob_ ? reserved : std::min(track.Height(), track.Width())),
                            track.max.x - reserved, share);
        // At zero the fill would still have its shortest length, so it is left out.
        if (fill_ && share > 0) painter.DrawSliced(*fill_, filled);
        if (knob_) painter.DrawSprite(*knob_, Rect::FromCenter({filled.max.x, track.Center().y}, Vec2(style.knobSize)));
    }

private:
    const Slider& slider_;
    const Sprite* track_;
    const Sprite* fill_;
    const Sprite* knob_;
};

}  // namespace

Event<Control&>& Control::OnAnyOperated() {
    return *anyOperated;
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) Refresh();
}

// Without blocksPointer the hit test would pass over the box.
void Control::OnCreate() {
    GetRect().blocksPointer = true;
    Refresh();
}

// Listeners run before the control changes anything. The flag is read again afterwards, so a
// listener that disables the control also stops the operation.
bool Control::Operate() {
    if (interactable_) anyOperated->Invoke(*this);
    return interactable_;
}

void Button::SetStyle(const ButtonStyle& style) {
    style_ = style;
    Refresh();
}

void Button::OnPointerDown(const PointerEvent&) {
    SetHeld(IsInteractable());
}
void Button::OnPointerUp(const PointerEvent&) {
    SetHeld(false);
}

void Button::OnPointerTap(const PointerEvent&) {
    if (Operate()) OnClick.Invoke();
}

// Letting go may start a tween back to full size, so the kill has to come second.
void Button::OnDisable() {
    SetHeld(false);
    squeeze_.Kill(true);
}

// Repeated calls with the same state do not restart the squeeze.
void Button::SetHeld(bool held) {
    if (std::exchange(held_, held) == held) return;
    Refresh();
    if (style_.pressedScale == 1) return;
    // The squeeze is only drawn, so that it neither fights other tweens of the scale nor shrinks the touch area.
    RectTransform& box = GetRect();
    squeeze_.Kill();
    // Starts from the scale as drawn now, so a release halfway, say at 0.97, goes back from there
    // without a jump.
    squeeze_ = TweenFloat(*this, box.drawnScale, held ? style_.pressedScale : 1, 0.08f,
                          [&box](float scale) { box.drawnScale = scale; });
}

void Button::Refresh() {
    Image* image = GetObject().Get<Image>();
    if (!image || style_.normal.empty()) return;
    // Disabled goes before held, so a button disabled under the finger looks disabled at once.
    const std::string_view own = !IsInteractable() ? style_.disabled : held_ ? style_.pressed : style_.normal;
    image->sprite = Sprite::Get(own.empty() ? style_.normal : own);
    // A state with its own picture is shown untinted, otherwise the normal picture is tinted. The
    // alpha is kept, so that a fade on the image survives a change of state.
    image->color = (!own.empty() ? Color{} : IsInteractable() ? PressedTint : DisabledTint).WithAlpha(image->color.a);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnWithoutNotify(on);
    OnValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    on_ = on;
    Refresh();
}

void Toggle::OnPointerTap(const PointerEvent&) {
    if (Operate()) SetOn(!on_);
}

void Toggle::Refresh() {
    if (Image* image = GetObject().Get<Image>()) {
        image->sprite = on_ ? onSprite_ : offSprite_;
        image->color = IsInteractable() ? Color{} : DisabledTint;
    }
}

void Slider::OnCreate() {
    GetObject().Add<SliderFace>(*this);
    // Without a knob the base is not called, so the bar does not start to block the pointer.
    if (!style_.knob.empty()) Control::OnCreate();
}

// Compares after clamping: at a maximum of 1, setting 5 on a slider that stands at 1 raises
// nothing.
void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) OnValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Written so that a NaN, for which the comparison is false, ends at the minimum. The bounds
    // apply only when a value is set, so set them first.
    value_ = value > minValue ? std::min(value, maxValue) : minValue;
}

// The value jumps to the pressed place. The operation is announced once per press, not for each
// step of the drag.
void Slider::OnPointerDown(const PointerEvent& event) {
    if (Operate()) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect track = GetRect().ScreenRect();
    // The same half knob that the face reserves, in pixels: 26 units at a scale of 1.5 are 39. If
    // the two differed, the knob would not stay under the finger.
    const float reserved = style_.knobSize / 2 * Canvas::ScaleFactor();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x + reserved, track.max.x - reserved, event.position.x)));
}

// Works on code points, so the limit never cuts a letter's bytes apart. Control characters go
// first and do not count: with a limit of 3, "ab", a line break and "cd" become "abc".
void InputField::SetText(std::string text) {
    std::u32string letters = ToCodePoints(text);
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7f'; });
    if (characterLimit > 0 && std::ssize(letters) > characterLimit) letters.resize(characterLimit);
    text = FromCodePoints(letters);
    const bool changed = std::exchange(text_, text) != text;
    // Needed even when the text is the same: at the limit a typed letter changes nothing, but the
    // composition it ended must vanish.
    Refresh();
    if (changed) OnValueChanged.Invoke(text);
}

// The field listens to typing only while it has the focus. The guard keeps it from being added as
// a listener twice, and an unfinished composition is dropped either way.
void InputField::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    Screen::Get().wantsTextInput = focused;
    if (focused) Screen::Get().textInputArea = GetRect().ScreenRect();
    composition_.clear();
    if (focused) {
        Input::OnTyping().AddListener(this, &InputField::OnTyping);
    } else {
        Input::OnTyping().RemoveListener(this, &InputField::OnTyping);
    }
    Refresh();
}

void InputField::OnPointerTap(const PointerEvent&) {
    if (Operate()) SetFocused(true);
}

void InputField::OnDisable() {
    SetFocused(false);
}

void InputField::Refresh() {
    if (label) label->SetText(text_ + composition_ + (focused_ ? "|" : ""));
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
}

void InputField::OnTyping(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Composition:
            composition_ = event.text;
            Refresh();
            break;
        case InputEvent::Kind::Backspace: {
            const std::u32string letters = ToCodePoints(text_);
            // While something is being composed, the finished text stays as it is.
            if (composition_.empty() && !letters.empty())
                SetText(FromCodePoints(letters.substr(0, letters.size() - 1)));
            break;
        }
        case InputEvent::Kind::Submit:
            // The focus goes first, so a listener may give it back. The listener gets a copy,
            // which stays whole if it clears the field.
            SetFocused(false);
            OnSubmit.Invoke(std::string(text_));
            break;
        case InputEvent::Kind::Paste: SetText(text_ + event.text); break;
        default: composition_.clear(); SetText(text_ + event.text);
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Clamps the old choice to the new list without an event: index 4 with three options becomes
    // 2.
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) OnValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The order matters for an empty list: the upper bound is then -1, and the outer maximum lifts
    // it to 0. The cast keeps the subtraction from wrapping around.
    value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    Refresh();
}

void Dropdown::OnPointerTap(const PointerEvent&) {
    // An open list is tested first, so a second tap neither announces anything nor opens another.
    if (list_ || !Operate()) return;
    const auto list = [this]() -> SceneObject& {
        using namespace layout;
        const Box rows = Column().Gap(6).FillWidth();
        for (int index = 0; index < std::ssize(options_); ++index) {
            const ButtonStyle& style = index == value_ ? style_.selectedOption : style_.option;
            const auto row = PushButton("Option" + std::to_string(index), style, {Label(style.text, options_[index])});
            // The index is captured by value, since the loop goes on. The list is told to close
            // before the listeners of the new value run.
            row->OnClick.AddListener(this, [this, index] {
                CloseList();
                SetValue(index);
            });
            rows.Children({row.FillWidth().MinHeight(MinTouchSize)});
        }
        // The backdrop is a button over the whole canvas, so a tap beside the panel closes the
        // list. Its scale of 1 keeps everything on it from shrinking under a press.
        const auto backdrop =
            PushButton("Options", {.pressedScale = 1},
                       {Stack({VerticalScroll(rows)}).Background(style_.panel).Padding(30).Width(480)});
        backdrop->OnClick.AddListener(this, &Dropdown::CloseList);
        return backdrop.Background(style_.backdropSprite, style_.backdrop).Floating().Fill().Padding(40);
    };
    list_ = Spawn(list, &GetObject().GetInParents<Canvas>()->GetObject());
}

void Dropdown::OnDisable() {
    CloseList();
}

void Dropdown::Refresh() {
    // With no options the value is still 0, so the list must be tested before it is indexed.
    if (label) label->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::CloseList() {
    if (list_) list_->Destroy();
}

}  // namespace engine
