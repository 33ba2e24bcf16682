/*
 * Builds small canvases with the layout functions, feeds them input events and checks the
 * resulting rectangles, clicks and values. Show spawns the content and steps once, and Bind fills
 * the handles through which a test then looks at its widgets. Send, Tap and Drag push events
 * through the same input queue, with a step after each. Positions count from the bottom left, so
 * on the 720 by 1000 screen a centred widget sits at (360, 500) and a larger y is higher up.
 */
#include <algorithm>
#include <set>

#include "engine/canvas/builder.h"
#include "engine/platform/screen.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

using namespace layout;
using Kind = InputEvent::Kind;

/// A screen on which a pixel is a canvas unit.
class CanvasTest : public RuntimeTest {
protected:
    CanvasTest() { Screen::Get().size = {720, 1000}; }

    void Show(const std::function<Node()>& content) {
        Spawn([&]() -> SceneObject& { return ScreenCanvas("Canvas", 0, {content()}); }, nullptr);
        Step();
    }
    // Stepping after every event keeps a press and its release from being handled in the same
    // step.
    void Send(Kind kind, Vec2 position = {0, 0}, std::string text = {}) {
        Input::Push({.kind = kind, .position = position, .text = std::move(text)});
        Step();
    }
    // A tap is a drag that goes nowhere, so it also sends a FingerMove.
    void Tap(Vec2 position) { Drag(position, position); }
    void Drag(Vec2 from, Vec2 to) {
        Send(Kind::FingerDown, from);
        Send(Kind::FingerMove, to);
        Send(Kind::FingerUp, to);
    }
    // Adds its mark to clicks at each click, so one string shows which buttons fired, how often
    // and in what order.
    Widget<Button> CountingButton(char mark) {
        const auto button = PushButton("Button", {});
        button->OnClick.AddListener(&*button, [this, mark] { clicks += mark; });
        return button;
    }

    Handle<RectTransform> a, b, c;
    std::string clicks;
};

TEST_F(CanvasTest, ARowSharesWhatIsLeftAndClosesUpAroundHiddenChildren) {
    Show([&] {
        return Row({Stack().Size(100, 50).Bind(a), Stack().Fill().MaxWidth(80).Bind(b),
                    Stack().FillWidth().Height(20).Bind(c)})
            .FillWidth()
            .Padding(10)
            .Gap(5)
            .At(Anchor::Top);
    });
    // Padding leaves 700 of the 720 units. The first child takes 100, the second stops at its
    // maximum of 80 and two gaps take 10, so the third gets 510, from 200 to 710. The tallest
    // fixed child makes the row 50 high, and the third is centred in that.
    EXPECT_EQ(a->WorldRect(), (Rect{{10, 940}, {110, 990}}));
    EXPECT_EQ(b->WorldRect(), (Rect{{115, 940}, {195, 990}}));
    EXPECT_EQ(c->WorldRect(), (Rect{{200, 955}, {710, 975}}));
    a->SetActive(false);
    Step();
    // The hidden child gives up its width, its gap and its say in the height: the second now spans
    // 10 to 90, the third starts at 95, and the row is only 20 high inside its padding.
    EXPECT_EQ(c->WorldRect(), (Rect{{95, 970}, {710, 990}}));
}

TEST_F(CanvasTest, GridsWrapAndLayoutsTurnWithTheScreen) {
    Show([&] {
        const auto cell = [] { return Stack().Size(300, 100); };
        return Adaptive(
            {Grid({cell(), cell(), cell()}).FillWidth().Bind(a), Stack().Size(50).Bind(b).InLandscape().Width(70)});
    });
    // Two cells of 300 fit across 720, so three cells need two rows of 100. In landscape all three
    // fit in one row of 900, and the second child moves from below the grid to its right.
    EXPECT_EQ(a->Size(), Vec2(720, 200));
    EXPECT_EQ(b->WorldRect().max.y, a->WorldRect().min.y);
    Screen::Get().size = {1000, 720};
    Step();
    EXPECT_EQ(a->Size(), Vec2(900, 100));
    EXPECT_EQ(b->WorldRect().min.x, a->WorldRect().max.x);
    EXPECT_EQ(b->Size().x, 70);
}

TEST_F(CanvasTest, TextWrapsThenShrinksThenReportsThatItIsClipped) {
    Handle<Text> wrapped, boxed, broken;
    Show([&] {
        return Column({Label({.size = 30}, "城堡城堡城堡城堡").Bind(wrapped),
                       Label({.size = 30, .wraps = false}, "城堡城堡").Size(100, 40).Bind(boxed),
                       Label({.size = 30}, "WWWWWWWWWWWW").Size(150, 100).Bind(broken)})
            .Width(150);
    });
    // Five characters of 30 fill the width of 150, so eight take two lines, each 39 high.
    EXPECT_EQ(wrapped->GetRect().Size(), Vec2(150, 78));
    EXPECT_FALSE(wrapped->IsClipped());
    // Four characters at 30 need 120 but have 100, and without wrapping the text shrinks to fit.
    // Six would have to go below 17, which is under the smallest size, so that text is clipped.
    EXPECT_FALSE(boxed->IsClipped());
    // A word wider than its box even at the smallest size is broken inside, and shows whole.
    const Rect letters = broken->LetterBounds(), box = broken->LocalBounds();
    EXPECT_TRUE(box.Grown(1).Contains(letters.min) && box.Grown(1).Contains(letters.max));
    EXPECT_FALSE(broken->IsClipped());
    boxed->SetText("城堡城堡城堡");
    Step();
    EXPECT_TRUE(boxed->IsClipped());
}

TEST_F(CanvasTest, OnlyTheFrontmostReachableButtonIsTapped) {
    Handle<Button> front;
    Show([&] {
        return Stack({CountingButton('b').Size(400), Stack().Size(200).BlocksPointer(),
                      CountingButton('f').Size(20).Bind(front)});
    });
    // Around x = 360 the small button spans 350 to 370, the panel 260 to 460 and the large button
    // 160 to 560. The panel swallows its tap, and the drag counts for nothing because it lets go
    // at 700, outside the large button.
    Tap({360, 500});
    Tap({390, 500});  // beside the small button, inside its touch area
    Tap({440, 500});  // on the panel
    Tap({540, 500});
    Drag({540, 500}, {700, 500});
    EXPECT_EQ(clicks, "ffb");
    Send(Kind::FingerDown, {360, 500});
    // Back cancels the press that is under way, so the release after it is no click.
    Send(Kind::Back);
    Send(Kind::FingerUp, {360, 500});
    // A button that is switched off must not pass its tap on to what lies behind it.
    front->SetInteractable(false);
    Tap({360, 500});
    EXPECT_EQ(clicks, "ffb");
}

TEST_F(CanvasTest, AScrollViewGivesWayTakesDragsFromItsButtonsAndSpringsBack) {
    Handle<ScrollView> scroll;
    Show([&] {
        const auto content = Column({CountingButton('1').Size(700, 1000), CountingButton('2').Size(700, 1000)});
        return Column({Stack().Size(100, 200), VerticalScroll(content).Bind(scroll)});
    });
    // The fixed box keeps its 200 and the scroll view takes the remaining 800, although its
    // content is 2000 high.
    EXPECT_EQ(scroll->GetRect().Size().y, 800);
    EXPECT_EQ(scroll->NormalizedPosition().y, 1);
    // Starts on a button, but the movement turns the press into a scroll, so no mark is added. The
    // content runs on after the release and must settle exactly on the bottom edge, where the
    // normalized position is 0.
    Drag({360, 100}, {360, 700});
    const float released = scroll->content->AnchoredPosition().y;
    Play(4);
    EXPECT_GT(scroll->content->AnchoredPosition().y, released);
    EXPECT_EQ(scroll->NormalizedPosition().y, 0);

    // Scrolled to the bottom, the second button reaches from 0 to 1000, but the view ends at 800.
    // The part above is hidden and must not take taps.
    Tap({360, 900});  // where clipped content lies
    Tap({360, 400});
    EXPECT_EQ(clicks, "2");
}

TEST_F(CanvasTest, AListWheelsOverItsSlidersAndAFingerCatchesAFling) {
    Handle<ScrollView> scroll;
    Show([&] { return VerticalScroll(Bar({.knob = "ui/slider_knob"}).Height(5000)).Bind(scroll); });
    // The slider fills the list under the pointer, so the wheel has to get past it to the list.
    Input::Push({.kind = Kind::Wheel, .position = {360, 500}, .amount = -1});
    Step();
    EXPECT_GT(scroll->content->AnchoredPosition().y, 0);

    // Set by hand in place of a real fling. Touching the list must stop it at once, before the
    // finger moves or lifts.
    scroll->velocity = {0, 2000};
    Send(Kind::FingerDown, {360, 500});
    EXPECT_EQ(scroll->velocity, Vec2(0));
}

TEST_F(CanvasTest, AnInputFieldTakesComposedAndPastedTextUpToItsLimit) {
    Handle<InputField> field;
    Show([&] { return TextInput("Field", {}, Label({})).Set(&InputField::characterLimit, 6).Bind(field); });
    // The field has no focus until it is tapped, so this text is dropped.
    Send(Kind::Text, {}, "unheard");
    Tap({360, 500});
    // Composed text is provisional: the committed characters replace it. Backspace then removes
    // one whole character, not one byte.
    Send(Kind::Composition, {}, "chengbao");
    Send(Kind::Text, {}, "城堡");
    Send(Kind::Backspace);
    Send(Kind::Paste, {}, "<s>\n12345");
    Send(Kind::Submit);
    // The paste loses its line break and is cut at six characters in all: one is left from before,
    // three are the tag and two are digits. The tag is shown as typed, not read as markup.
    EXPECT_EQ(field->label->PlainText(), "城<s>12");
    EXPECT_FALSE(Screen::Get().wantsTextInput);

    // A limit of 0 means no limit.
    field->characterLimit = 0;
    field->SetText("as long as it likes");
    EXPECT_EQ(field->GetText(), "as long as it likes");
}

TEST_F(CanvasTest, ADropdownsListClosesOnAChoiceOrATapBesideItAndASliderFollowsTheFinger) {
    Handle<Dropdown> choice;
    Handle<Slider> slider;
    Show([&] {
        return Stack({Choice("Choice", {}).Width(200).Bind(choice),
                      Bar({.knob = "ui/slider_knob", .knobSize = 0}).At(Anchor::Top).Bind(slider)})
            .Fill();
    });
    choice->SetOptions({"one", "two"});
    std::vector<int> chosen;
    choice->OnValueChanged.AddListener(&*choice, [&](int index) { chosen.push_back(index); });
    const auto listIsOpen = [&] {
        // The open list hangs directly under the canvas, not under the dropdown, so it is looked
        // for there.
        const auto& shown = choice->GetObject().GetInParents<Canvas>()->GetObject().Children();
        return std::ranges::any_of(shown, [](const SceneObject* object) { return object->Name() == "Options"; });
    };
    Tap({360, 500});
    EXPECT_TRUE(listIsOpen());
    Tap({360, 460});
    EXPECT_EQ(choice->label->GetText(), "two");
    EXPECT_FALSE(listIsOpen());
    Tap({360, 500});
    Tap({20, 20});  // beside the list
    EXPECT_FALSE(listIsOpen());
    // Closing the list with a tap beside it reports no choice; only the pick of index 1 is
    // recorded.
    EXPECT_EQ(chosen, std::vector{1});
    Drag({700, 980}, {180, 900});
    // Without a knob size to allow for, the value is the finger's x over the full width: 180 / 720
    // = 0.25. The change in y does not matter.
    EXPECT_EQ(slider->Value(), 0.25f);
}

TEST_F(CanvasTest, ASwitchFlipsOnATapAndAGroupFadesAndShieldsWhatIsInIt) {
    Handle<Toggle> toggle;
    Handle<CanvasGroup> group;
    Show([&] {
        return Stack({Switch("Switch", "ui/white", "ui/white").Size(200).Bind(toggle)})
            .Size(400)
            .With<CanvasGroup>()
            .Bind(group);
    });
    std::string flips;
    toggle->OnValueChanged.AddListener(&*toggle, [&](bool on) { flips += on ? '1' : '0'; });
    Tap({360, 500});
    // Switches off without telling the listener, so the next tap turns the toggle on again and
    // adds a second 1. The third tap is lost because the group no longer takes the pointer.
    toggle->SetOnWithoutNotify(false);
    Tap({360, 500});
    group->takesPointer = false;
    Tap({360, 500});
    EXPECT_EQ(flips, "11");
    EXPECT_TRUE(toggle->IsOn());

    // Draws a frame and gathers the distinct alphas of its points. Half of 255 is 127.5 and comes
    // out as 128; at 0 nothing is put in the list at all.
    const auto alphas = [&](float alpha) {
        group->alpha = alpha;
        DrawList list;
        DrawFrame(list);
        std::set<int> found;
        for (const DrawList::Point& point : list.points) found.insert(point.a);
        return found;
    };
    EXPECT_EQ(alphas(1), std::set<int>{255});
    EXPECT_EQ(alphas(0.5f), std::set<int>{128});
    EXPECT_TRUE(alphas(0).empty());
}

TEST_F(CanvasTest, ATextFindsTheLinkUnderAFinger) {
    Handle<Text> text;
    Show([&] { return Label({.size = 40}, R"(<link="a">aaaa</link>bbbb<link="c">cccc</link>)").Bind(text); });
    const Rect area = text->GetRect().WorldRect();
    std::vector<std::string> found;
    // Walks across the text in steps of 2, from just before it to just past it, and notes a link
    // only when it changes. The plain letters in the middle therefore show as a single dash.
    for (float x = area.min.x - 10; x < area.max.x + 10; x += 2) {
        const std::string link = text->LinkAt({x, area.Center().y}).value_or("-");
        if (found.empty() || found.back() != link) found.push_back(link);
    }
    EXPECT_THAT(found, testing::ElementsAre("-", "a", "-", "c", "-"));
    EXPECT_EQ(text->LinkAt({area.min.x + 5, area.max.y + 30}), std::nullopt);
}

}  // namespace
}  // namespace engine
