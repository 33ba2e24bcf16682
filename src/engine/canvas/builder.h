#pragma once

#include <initializer_list>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"

// Layouts are written as nested expressions that make the objects as they go:
//
//     Column({
//         Label(theme::Title).Bind(view.title),
//         Row({Picture("icons/gold", 40), Label(theme::Number).Bind(view.gold)}).Gap(8),
//     }).Padding(24).Background(theme::Panel)
//
// They must run inside a scene builder or Spawn, which wakes the objects once the tree is whole.
namespace engine::layout {

/// Any element of a layout: an object with a box.
class Node {
public:
    explicit Node(SceneObject& object) : object_(&object) {}

    SceneObject& GetObject() const { return *object_; }
    RectTransform& GetRect() const { return *object_->GetRect(); }
    operator SceneObject&() const { return *object_; }

protected:
    Layout& Edit() const;
    void AddChildren(std::initializer_list<Node> children) const;
    void SetBackground(std::string_view sprite, Color tint) const;

    SceneObject* object_;
    bool landscape_ = false;
};

/// An element whose main component is a T. Every operation returns the element again.
template <class T>
class Widget : public Node {
public:
    explicit Widget(T& component) : Node(component.GetObject()), component_(&component) {}

    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }

    /// Hands the element to a view. A reference of the wrong type does not compile.
    template <class Base>
    requires std::is_base_of_v<Base, T> Widget Bind(Handle<Base>& reference)
    const { return reference = component_, *this; }
    Widget Bind(Handle<SceneObject>& reference) const { return reference = object_, *this; }
    Widget BindRect(Handle<RectTransform>& reference) const { return reference = &GetRect(), *this; }
    /// Adds a component, which becomes the main one.
    template <class U, class... Args>
    Widget<U> With(Args&&... args) const {
        return Widget<U>(object_->Add<U>(std::forward<Args>(args)...));
    }
    /// Sets a field of the main component: `.Set(&Image::fit, Image::Fit::Cover)`.
    template <class Owner, class Field>
    Widget Set(Field Owner::*field, std::type_identity_t<Field> value) const {
        return component_->*field = std::move(value), *this;
    }
    /// Calls `setUp(component)`.
    template <class Call>
    Widget Do(Call setUp) const {
        return setUp(*component_), *this;
    }

    Widget Name(std::string name) const { return object_->SetName(std::move(name)), *this; }
    Widget Hidden() const { return object_->SetActive(false), *this; }
    Widget Children(std::initializer_list<Node> children) const { return AddChildren(children), *this; }
    /// A picture behind the children, stretched or nine-sliced over the box.
    Widget Background(std::string_view sprite, Color tint = {}) const { return SetBackground(sprite, tint), *this; }
    Widget BlocksPointer() const { return GetRect().blocksPointer = true, *this; }
    Widget Clipped() const { return GetRect().clipsChildren = true, *this; }
    Widget Offset(float x, float y) const { return GetRect().SetAnchoredPosition({x, y}), *this; }
    Widget Scale(float scale) const { return object_->SetLocalScale(scale), *this; }

    /// The layout operations that follow apply only while the screen is wider than high. Put it last.
    Widget InLandscape() const {
        Widget copy = *this;
        copy.landscape_ = true;
        return copy;
    }

    // Size. A side that is not given fits the content.
    Widget Width(float width) const { return Side(Edit().width, Extent::Mode::Fixed, width); }
    Widget Height(float height) const { return Side(Edit().height, Extent::Mode::Fixed, height); }
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Size(float side) const { return Size(side, side); }
    Widget FillWidth(float share = 1) const { return Side(Edit().width, Extent::Mode::Fill, share); }
    Widget FillHeight(float share = 1) const { return Side(Edit().height, Extent::Mode::Fill, share); }
    Widget Fill() const { return FillWidth().FillHeight(); }
    Widget MinWidth(float width) const { return Edit().width.min = width, *this; }
    Widget MaxWidth(float width) const { return Edit().width.max = width, *this; }
    Widget MinHeight(float height) const { return Edit().height.min = height, *this; }
    Widget MaxHeight(float height) const { return Edit().height.max = height, *this; }

    // Place.
    Widget At(Vec2 anchor) const { return Edit().anchor = anchor, *this; }
    Widget Floating(Vec2 anchor = Anchor::Center) const { return Edit().floating = true, At(anchor); }
    Widget Pivot(Vec2 pivot) const { return Edit().pivot = pivot, *this; }
    Widget Margin(Insets margin) const { return Edit().margin = margin, *this; }
    Widget Margin(float all) const { return Margin({all, all, all, all}); }

    // Children.
    Widget Arrange(Arrangement arrangement) const { return Edit().arrangement = arrangement, *this; }
    Widget Padding(Insets padding) const { return Edit().padding = padding, *this; }
    Widget Padding(float horizontal, float vertical) const {
        return Padding({horizontal, vertical, horizontal, vertical});
    }
    Widget Padding(float all) const { return Padding(all, all); }
    Widget Gap(float gap) const { return Edit().gap = gap, *this; }
    /// Where the children gather; for a text, where its lines stand.
    Widget Align(Vec2 align) const {
        if constexpr (std::is_base_of_v<Text, T>) component_->alignment = align;
        return Edit().align = align, *this;
    }

private:
    Widget Side(Extent& side, Extent::Mode mode, float value) const {
        return side.mode = mode, side.value = value, *this;
    }

    T* component_;
};

using Box = Widget<RectTransform>;

Box Stack(std::initializer_list<Node> children = {});
Box Row(std::initializer_list<Node> children = {});
Box Column(std::initializer_list<Node> children = {});
Box Grid(std::initializer_list<Node> children = {});
/// A column in portrait and a row in landscape.
Box Adaptive(std::initializer_list<Node> children);
/// Takes up the room to spare in a row or column.
Box Spacer();

/// At the picture's own size. An empty name leaves the picture to the view.
Widget<Image> Picture(std::string_view sprite);
Widget<Image> Picture(std::string_view sprite, float side);
Widget<Text> Label(const TextStyle& style, std::string text = {});

/// A button whose children stand in a row. The name is the one that the driver taps.
Widget<Button> PushButton(std::string name, const ButtonStyle& style, std::initializer_list<Node> children = {});
Widget<Toggle> Switch(std::string name, std::string_view onSprite, std::string_view offSprite);
/// A progress bar, or with a knob in its style a slider. Children, such as a caption, stand over it.
Widget<Slider> Bar(const SliderStyle& style, std::initializer_list<Node> children = {});
Widget<InputField> TextInput(std::string name, const TextStyle& style, Widget<Text> placeholder);
Widget<Dropdown> Choice(std::string name, const DropdownStyle& style);

/// As high as its content while there is room, and as wide as its parent.
Widget<ScrollView> VerticalScroll(Node content);
/// As wide as its parent and as high as its content, which stands in the middle while it is narrower.
Widget<ScrollView> HorizontalScroll(Node content);

Widget<Canvas> ScreenCanvas(std::string name, int sortingOrder, std::initializer_list<Node> children = {});
/// Canvas elements on the map, centred on the object, 50 canvas units to a map unit. They take no presses. The
/// result is scaled: put it under a plain object, and move or scale that.
Widget<Canvas> MapCanvas(SortingLayer layer, std::initializer_list<Node> children);

}  // namespace engine::layout
