#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The running program: its scenes, its frame loop and its life as an app. There is one at a time, owned by main, the
/// driver or a test, which calls Step once a frame. It needs no window: drawing is someone else's job.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Get();

    /// The builder creates the scene's objects. They wake when it has returned, in the order of the tree.
    void RegisterScene(std::string name, std::function<void()> builder);
    /// At the end of the frame, destroys the present scene and builds that one.
    void LoadScene(std::string name);
    const std::string& SceneName() const;
    const std::vector<SceneObject*>& Roots() const;
    /// Every component that is a T, in the order of the tree. It walks the whole scene.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> all;
        for (const SceneObject* root : Roots()) {
            for (T* found : root->GetAllInChildren<T>(includeInactive)) all.push_back(found);
        }
        return all;
    }

    /// One frame: input, fixed steps, first-frame callbacks, updates, routines, tweens, destruction, layout.
    void Step(float deltaSeconds);

    // Reported by the platform; each reaches every created component of an active object.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const;

    /// Asks the owner of the loop to end the program after this frame. The first code asked for stands.
    void Quit(int exitCode = 0);
    /// For a component told of a quit that must not end as if all were well: its code replaces a 0 asked for earlier,
    /// as by a closed window, and a failure's code asked for earlier stands.
    void EndAsFailure(int exitCode);
    std::optional<int> RequestedExitCode() const;
    /// The orderly end, called by the owner of the loop: tells the components, once. Without it, ending is as a kill.
    /// False when one of them kept the program running and the quit `canWait`: the request is withdrawn, and the loop
    /// goes on.
    bool NotifyQuit(bool canWait = true);
    /// For a component told of the quit that has something to show the player first. A quit that cannot wait, as on a
    /// signal, ends with this exit code instead.
    void KeepRunning(int exitCode);

    /// Raised at the start of each frame with its length, for services that need polling.
    Event<float> OnFrame;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
