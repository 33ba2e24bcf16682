/*
 * Builds trees of interface objects from nested calls. Each function creates a scene object with a
 * rect, shapes it through a chain of calls on its Box and, for a widget, adds the component with
 * With, which gives a handle to that component. The handles refer to the object and do not hold
 * its settings, so a call on a const handle still changes the object, and its result may be
 * dropped. A component must exist before its fields are set or children are bound to them.
 */
#include "engine/canvas/builder.h"

namespace engine::layout {
namespace {

Box NewBox(const char* name) {
    return Box(RectTransform::Of(SceneObject::Create(name)));
}

Box Container(const char* name, Arrangement arrangement, std::initializer_list<Node> children) {
    return NewBox(name).Arrange(arrangement).Children(children);
}

Widget<ScrollView> Scroll(Node content, bool horizontal, bool vertical) {
    const auto view = NewBox("Scroll").Children({content}).Clipped().BlocksPointer().FillWidth().With<ScrollView>();
    view->content = content.GetRect();
    // Each direction is stored twice, in the view and in its rect, with index 0 for horizontal and
    // 1 for vertical. The two have to agree.
    view->horizontal = view.GetRect().scrolls[0] = horizontal;
    view->vertical = view.GetRect().scrolls[1] = vertical;
    return view;
}

}  // namespace

Layout& Node::Edit() const {
    // A node switched to landscape writes to the separate landscape layout, so the same chain of
    // calls can serve either one.
    return landscape_ ? GetRect().EditLandscapeLayout() : GetRect().EditLayout();
}

void Node::AddChildren(std::initializer_list<Node> children) const {
    // Works on the objects behind the nodes, so it does not matter that the list holds temporary
    // handles.
    for (const Node& child : children) child.object_->SetParent(object_);
}

void Node::SetBackground(std::string_view sprite, Color tint) const {
    // The image sits on the node's own object and not on a child, so it takes no place among the
    // arranged children.
    Image& image = object_->Add<Image>(Sprite::Get(sprite));
    image.fit = Image::Fit::Stretch;
    image.color = tint;
}

Box Stack(std::initializer_list<Node> children) {
    return Container("Stack", Arrangement::Stack, children);
}
Box Row(std::initializer_list<Node> children) {
    return Container("Row", Arrangement::Row, children);
}
Box Column(std::initializer_list<Node> children) {
    return Container("Column", Arrangement::Column, children);
}
Box Grid(std::initializer_list<Node> children) {
    return Container("Grid", Arrangement::Grid, children);
}

Box Adaptive(std::initializer_list<Node> children) {
    return Container("Adaptive", Arrangement::Adaptive, children);
}

Box Spacer() {
    return NewBox("Spacer").Fill();
}

Widget<Image> Picture(std::string_view sprite) {
    const auto picture = NewBox("Picture").With<Image>(Sprite::Get(sprite));
    // With no sprite found, the rect keeps the size it had.
    if (picture->sprite) picture.GetRect().SetSize(picture->sprite->size);
    return picture;
}

Widget<Image> Picture(std::string_view sprite, float side) {
    // Applied after the sprite's own size, which it overrides.
    return Picture(sprite).Size(side);
}

Widget<Text> Label(const TextStyle& style, std::string text) {
    const auto label = NewBox("Label").With<Text>(style);
    label->SetText(std::move(text));
    return label;
}

Widget<Button> PushButton(std::string name, const ButtonStyle& style, std::initializer_list<Node> children) {
    const Box box = Row(children).Name(std::move(name)).Padding(style.padding).Gap(8);
    // A style without a normal sprite gives a button with no background image. The call changes
    // the object behind box, so its result is not needed.
    if (!style.normal.empty()) box.Background(style.normal);
    return box.With<Button>(style);
}

Widget<Toggle> Switch(std::string name, std::string_view onSprite, std::string_view offSprite) {
    // Starts out showing the off sprite, which is then also handed to the Toggle as its off state.
    const auto picture = Picture(offSprite).Name(std::move(name));
    // A sprite lower than the smallest touch size is given that height, while a taller one keeps
    // its own.
    return picture.Height(std::max(Control::MinTouchSize, picture.GetRect().GetLayout().height.value))
        .With<Toggle>(Sprite::Get(onSprite), picture->sprite);
}

Widget<Slider> Bar(const SliderStyle& style, std::initializer_list<Node> children) {
    // A bar with a knob is meant to be grabbed and gets the touch height; one without is only as
    // high as its track.
    const float height = style.knob.empty() ? style.trackHeight : Control::MinTouchSize;
    return Stack(children).Name("Bar").FillWidth().Height(height).With<Slider>(style);
}

Widget<InputField> TextInput(std::string name, const TextStyle& style, Widget<Text> placeholder) {
    // The field is completed before it has children, because the label and placeholder below are
    // bound to members of its InputField.
    const auto field = Stack()
                           .Name(std::move(name))
                           .FillWidth()
                           .Height(Control::MinTouchSize)
                           .Padding(16, 4)
                           .Clipped()
                           .With<InputField>();
    field.Children({Label(style).Fill().Bind(field->label), placeholder.Bind(field->placeholder)});
    // Has to follow the binding above, which sets the label. With rich text off, markup that a
    // player types is shown as typed.
    field->label->SetRichText(false);
    return field;
}

Widget<Dropdown> Choice(std::string name, const DropdownStyle& style) {
    const auto choice = Row()
                            .Name(std::move(name))
                            .Padding(style.button.padding)
                            .MinHeight(Control::MinTouchSize)
                            .Background(style.button.normal)
                            .With<Dropdown>(style);
    // Added in a second step, since the label is bound to a member of the Dropdown that With has
    // just created.
    return choice.Children({Label(style.button.text).Bind(choice->label)});
}

Widget<ScrollView> VerticalScroll(Node content) {
    // Set on the content's ordinary layout, whatever layout the given node is switched to.
    // HorizontalScroll leaves the anchor alone.
    content.GetRect().EditLayout().anchor.y = 1;
    return Scroll(content, false, true);
}

Widget<ScrollView> HorizontalScroll(Node content) {
    return Scroll(content, true, false);
}
Widget<Canvas> ScreenCanvas(std::string name, int sortingOrder, std::initializer_list<Node> children) {
    return Stack(children).Name(std::move(name)).Fill().With<Canvas>().Set(&Canvas::sortingOrder, sortingOrder);
}

Widget<Canvas> MapCanvas(SortingLayer layer, std::initializer_list<Node> children) {
    // The scale turns pixels into map units: if a unit were 100 pixels, a box 200 wide would span
    // 2 units of the map.
    return Stack(children)
        .Name("MapCanvas")
        .Scale(1 / Sprite::PixelsPerUnit)
        .With<Canvas>(Canvas::Space::Map)
        .Set(&Canvas::sortingLayer, layer);
}

}  // namespace engine::layout
