#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/builder.h"
#include "ui/layout/theme.h"
#include "ui/navigation/ui_element_handler.h"
#include "ui/text/variable_width_label.h"

// The pieces that screens are made of, so that they all look and behave alike. For layout files only.
namespace tolvane {

using namespace engine::layout;

class PurchaseButton;

/// A label that shows a term's translation.
Widget<Text> Term(const TextStyle& style, std::string_view term);
/// The blue ribbon that titles a panel.
Box Ribbon(Node title);
/// Sunken parchment around a list or a group.
Box Inset(Node content);
Node Divider();
/// What an empty list says, under a large icon.
Widget<Text> EmptyNote(std::string_view icon, std::string_view term);

/// At least 200 by 84, captioned with the term, after the icon when one is named.
Widget<Button> TextButton(std::string name, const ButtonStyle& style, std::string_view term,
                          std::string_view icon = {});
/// Round, 72 across.
Widget<Button> IconButton(std::string name, std::string_view icon);
/// The round cross on the top right corner of the panel that it is put in.
Widget<Button> CornerButton(std::string name);
/// Round, 96 across, with its term underneath: a button at the edge of the screen.
Widget<Button> HudButton(std::string name, std::string_view icon, std::string_view term);
/// Shares a row with the other tabs. Views switch it between theme::Tab and theme::SelectedTab.
Widget<Button> TabButton(std::string name, std::string_view term);
/// A purchase button wired to its button and label: the term, and the price under it.
Widget<PurchaseButton> PriceButton(std::string name, const ButtonStyle& style, std::string_view term);

/// The hidden, screen-filling root of a view, ready for the view stack. Add the view's component with `With`.
Box ViewRoot(std::string name, PanelType type);
/// Dims and blocks whatever lies behind. Named "Backdrop"; a view may listen to it.
Widget<Button> Backdrop();
/// A framed parchment panel in the middle of the screen that pops up when it is shown, with the title on a ribbon and
/// the content in a column. It fills the width up to 696 (1040 in landscape) and is as high as its content, within the
/// screen: put what may grow in a scroll view.
Box Panel(Node title, std::initializer_list<Node> content);
/// A backdrop and a Panel with a "Close" button, which like the back button takes the view off the view stack.
Box Window(SceneObject& view, Node title, std::initializer_list<Node> content);
/// The hidden root of a location's menu, ready for the menu stack: a titled panel that slides up from the bottom edge
/// (in landscape, in from the right edge, 620 wide). Add the menu's component with `With`, then fill it with MenuBody.
Box MenuRoot(std::string name);
Box MenuBody(Node title, std::initializer_list<Node> content);
/// MenuBody without the button that deselects the location.
Box MenuFrame(Node title, std::initializer_list<Node> content);
/// The title for MenuBody, to bind to the menu's `label`.
Widget<VariableWidthLabel> MenuTitle();
/// The hidden badge to bind to a menu's `fullyUpgradedLabel`.
Box FullyUpgradedBadge();

}  // namespace tolvane
