/*
 * Turns the dialogue document into pages and gives them to the dialogue locations on the map. For
 * each entry the location is looked up first, then a fresh Reader collects the labels of its pages
 * and builds the pages with their buttons. Button actions mostly call back into that same
 * location, and a wrong name ends the reading with an error at its node.
 */
#include "scenes/quests/dialogue_reader.h"

#include <limits>

#include "core/helpers/h.h"
#include "engine/render/sprite.h"
#include "quests/dialogue/dialogue_location.h"

namespace tolvane {
namespace {

/// Reads the pages of one location.
class Reader {
public:
    Reader(DialogueLocation& location, const StoryReferences& references)
        : location_(location), references_(references) {}

    // Goes over the nodes twice, because a button may jump to a page further down: all labels must
    // be known before the first page is read.
    std::vector<DialogueData> Read(const std::vector<YamlNode>& nodes) {
        // The index counts pages without a label too, so it matches the position in the result. If
        // only the third page has a label, that label maps to 2.
        for (int index = 0; const YamlNode& node : nodes) {
            const auto label = node.Find("label");
            if (label && !labels_.emplace(label->As<std::string>(), index).second)
                label->Fail("this label is there twice");
            ++index;
        }
        std::vector<DialogueData> pages;
        pages.reserve(nodes.size());
        for (const YamlNode& node : nodes) pages.push_back(ReadPage(node));
        return pages;
    }

private:
    DialogueData ReadPage(const YamlNode& node) const {
        DialogueData page;
        page.dialogueTerm = references_.Term(node["text"]);
        if (const auto speaker = node.Find("speaker")) {
            page.speaker = Sprite::Find("portraits/" + speaker->As<std::string>());
            if (!page.speaker) speaker->Fail("unknown portrait '" + speaker->As<std::string>() + "'");
        }
        if (const auto levels = node.Find("new_game_plus")) {
            page.useNewGamePlusValue = true;
            // A missing end leaves the range open: with only a min of 2 it runs from 2 to the
            // largest int.
            page.newGamePlusLevel = {levels->Get("min", 0), levels->Get("max", std::numeric_limits<int>::max())};
        }
        page.allowBackButton = node.Get("back", true);
        // The document says what is shown, the page stores what is hidden. A missing key leaves
        // the button visible.
        page.hideNextButton = !node.Get("next", true);
        page.hideCloseButton = !node.Get("close", true);
        for (const YamlNode& choice : node.List("choices")) {
            auto actions = std::make_shared<Event<>>();
            for (const YamlNode& action : choice.List("do")) actions->AddListener(ReadAction(action));
            page.dialogueButtons.push_back({references_.Term(choice["text"]), std::move(actions)});
        }
        return page;
    }

    Callback<> ReadAction(const YamlNode& node) const {
        DialogueLocation* location = &location_;
        if (node.IsMap()) {
            const auto page = labels_.find(node.Get<std::string>("jump"));
            if (page == labels_.end()) node.Fail("unknown page '" + node.Get<std::string>("jump") + "'");
            // The index is copied into the callback, because labels_ is gone with the Reader by
            // the time a button is pressed.
            return {location, [location, index = page->second] { location->JumpToDialogueIndex(index); }};
        }
        const std::string name = node.As<std::string>();
        if (name == "next") return {location, &DialogueLocation::NextDialogue};
        if (name == "back") return {location, &DialogueLocation::PreviousDialogue};
        if (name == "close") return {location, &DialogueLocation::CloseDialogueView};
        if (name == "open_game_page") return {location, [] { H::sendToAppPage(); }};
        node.Fail("unknown action '" + name + "'");
    }

    DialogueLocation& location_;
    const StoryReferences& references_;
    std::map<std::string, int> labels_;
};

}  // namespace

void ReadDialogues(const YamlNode& root, const StoryReferences& references) {
    for (const YamlNode& node : root["dialogues"].Items()) {
        auto& location = references.Place<DialogueLocation>(node["location"], "a dialogue");
        location.dialogueData = Reader(location, references).Read(node["pages"].Items());
    }
    root.RefuseUnknownKeys();
}

}  // namespace tolvane
