#pragma once

#include "core/prelude.h"
#include "engine/scene/runtime.h"

namespace tolvane {

class PrefabManager;
struct MainContent;
struct MapPlan;

/// The main scene while it is being put together: the places where each part of the game adds its objects. Nothing is
/// awake yet and no singleton is registered. Objects wake, save and (within a priority) load in the order of the tree.
struct MainScene {
    SceneObject& managers;
    SceneObject& map;
    // Screen-filling layers of the interface, back to front.
    SceneObject& hud;
    SceneObject& menus;
    SceneObject& views;
    SceneObject& overlay;
    /// The table of templates.
    PrefabManager& prefabs;

    /// Adds a manager on an object of its own.
    template <class T>
    T& AddManager(std::string name) {
        return managers.AddChild(std::move(name)).Add<T>();
    }
    void AddMenu(SceneObject& menu) { menu.SetParent(&menus); }
    void AddView(SceneObject& view) { view.SetParent(&views); }

    /// A component that an earlier step has added. It walks the scene, so keep the result.
    template <class T>
    T& Find() const {
        return *Runtime::Get().FindAll<T>(true).at(0);
    }
};

// The steps, in the order in which they run. Each adds its managers, menus, views and templates.
void AddInterface(MainScene& scene);
void AddCore(MainScene& scene);
void AddWorld(MainScene& scene);
void AddHeroes(MainScene& scene);
void AddBuildings(MainScene& scene);
void AddMissions(MainScene& scene);
/// The models of the walking heroes; a part of AddMissions.
void AddFigures(MainScene& scene);
void AddServices(MainScene& scene);
/// The land and every location on it, from the world's data.
void AddMap(MainScene& scene, MapPlan plan);
/// The end of AddMap: hands the buildings that it has placed what they need from their windows.
void ConnectBuildings(MainScene& scene);
void AddQuests(MainScene& scene, const MainContent& content);

void BuildMainScene();

}  // namespace tolvane
