/*
 * Fills the quest manager and the map's dialogue locations from the story's documents, then adds
 * the views, templates and HUD widgets that go with them. One set of references serves both
 * readers, which look up locations by name, so the map has to be in place before this step.
 */
#include "core/foundation/prefab_manager.h"
#include "quests/dialogue/dialogue_view.h"
#include "quests/events_manager.h"
#include "quests/log/quest_hud.h"
#include "quests/log/quest_log_entry.h"
#include "quests/log/quest_log_view.h"
#include "quests/quest/quest_manager.h"
#include "quests/tutorial/tutorial_manager.h"
#include "scenes/main_content.h"
#include "scenes/main_scene.h"
#include "scenes/quests/dialogue_reader.h"
#include "scenes/quests/quest_reader.h"
#include "ui/hud/hud.h"

namespace tolvane {
namespace {

// Moves the widget ahead of the children already in the group, so of two widgets added this way
// the later one stands first.
void AddFirst(SceneObject& group, SceneObject& widget) {
    widget.SetParent(&group);
    widget.SetSiblingIndex(0);
}

}  // namespace

void AddQuests(MainScene& scene, const MainContent& content) {
    scene.AddManager<EventsManager>("EventsManager");

    const StoryReferences references;
    ReadQuests(content.quests, references, scene.AddManager<QuestManager>("QuestManager"));
    ReadDialogues(content.dialogues, references);

    scene.AddView(QuestLogLayout());
    scene.AddView(DialogueLayout());
    scene.prefabs.Add(PrefabID::QuestLogEntry, QuestLogEntryLayout);
    scene.prefabs.Add(PrefabID::DialogueButton, DialogueButtonLayout);

    const HUD& hud = scene.Find<HUD>();
    AddFirst(*hud.TopLeft, QuestHudLayout());
    AddFirst(*hud.BottomLeftMenu, QuestLogButtonLayout());
    TutorialLayout(scene.AddManager<TutorialManager>("TutorialManager")).SetParent(hud.TopLeft);
}

}  // namespace tolvane
