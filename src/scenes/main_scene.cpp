/*
 * Builds the whole main scene in one go: the foundation object, the layers, then the steps that
 * add the parts of the game, and last the lists that need all parts. Later steps look up
 * components of earlier ones with Find, so their order matters.
 */
#include "scenes/main_scene.h"

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "core/saving/persistence.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/builder.h"
#include "scenes/main_content.h"

namespace tolvane {

void BuildMainScene() {
    // First in the tree, so that these are in place when anything else wakes.
    SceneObject& foundation = SceneObject::Create("Foundation");
    auto& registry = foundation.Add<SetupStaticReferencesOnStart>();
    foundation.Add<CoroutineManager>();
    auto& prefabs = foundation.Add<PrefabManager>();

    MainScene scene{
        .managers = SceneObject::Create("Managers"),
        .map = SceneObject::Create("Map"),
        .hud = layout::ScreenCanvas("HUD", 0),
        .menus = layout::ScreenCanvas("Menus", 10),
        .views = layout::ScreenCanvas("Views", 20),
        .overlay = layout::ScreenCanvas("Overlay", 30),
        .prefabs = prefabs,
    };
    prefabs.rootContainer = SceneObject::Create("Spawned");

    AddInterface(scene);
    AddCore(scene);
    AddWorld(scene);
    AddHeroes(scene);
    AddBuildings(scene);
    AddMissions(scene);
    AddServices(scene);
    // The content is used up piece by piece: tables and map are moved out, while quests and
    // dialogues stay whole for AddQuests, which needs the map's locations and so runs last.
    MainContent content = MainContentAhead::Take();
    scene.Find<GameInitializer>().UseTablesReadAhead(std::move(content.tables));
    AddMap(scene, std::move(content.map));
    AddQuests(scene, content);

    // Gathered after the last step, since components added later would be missing from both lists.
    registry.staticReferences = Runtime::Get().FindAll<IStaticReference>(true);
    Persistence& persistence = scene.Find<Persistence>();
    for (IPersistent* participant : Runtime::Get().FindAll<IPersistent>(true)) persistence.AddPersistent(*participant);
}

}  // namespace tolvane
