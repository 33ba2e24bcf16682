/*
 * Prepares what the scenes need, registers the bootstrap, loading and main scenes and loads the
 * first; HasStarted then tells from the state of the managers when start-up is over.
 */
#include "scenes/launch.h"

#include "core/foundation/data_folder.h"
#include "core/helpers/h.h"
#include "core/loading/loading_layouts.h"
#include "core/loading/loading_screen_scene.h"
#include "core/saving/persistence.h"
#include "core/startup/bootstrap.h"
#include "core/startup/game_initializer.h"
#include "core/startup/game_settings.h"
#include "engine/audio/mixer.h"
#include "engine/scene/services.h"
#include "scenes/main_scene.h"
#include "ui/audio/audio_manager.h"

namespace tolvane {
namespace {

/// Content that cannot be read leaves no scene to show a popup in, and the loading screen must not spin for ever.
void BuildMainSceneOrQuit() {
    try {
        BuildMainScene();
    } catch (const std::exception&) {
        // Requested before the rethrow, since nothing after that runs here. The bare throw passes
        // on the same exception.
        Runtime::Get().Quit(1);
        throw;
    }
}

}  // namespace

void Launch(const LaunchOptions& options) {
    // Parsed first, so an unknown name throws before the data folder, the settings or the scenes
    // are touched.
    const Language language =
        options.language.empty() ? Language::SimplifiedChinese : H::ParseEnum<Language>(options.language);
    DataFolder::Set(options.dataFolder);
    GameSettings::loadGameSettingsLocal();
    Service<AudioMixer>().AddGroup(AudioManager::sfxGroup);
    Service<AudioMixer>().AddGroup(AudioManager::musicGroup);

    constexpr char FirstSceneName[] = "Bootstrap";
    Runtime& runtime = Runtime::Get();
    // The language is captured by value, because the scene may be built after Launch has returned.
    runtime.RegisterScene(FirstSceneName,
                          [language] { SceneObject::Create("Bootstrap").Add<Bootstrap>().language = language; });
    runtime.RegisterScene(LoadingSceneName, LoadingSceneLayout);
    runtime.RegisterScene(MainSceneName, BuildMainSceneOrQuit);
    runtime.LoadScene(FirstSceneName);
}

bool HasStarted() {
    const GameInitializer* initializer = GameInitializer::Instance();
    // The order matters: Persistence is asked only once an initializer exists and the balancing is
    // loaded. Any state but Loading counts, so a failed load ends the wait too.
    return initializer && initializer->BalancingLoaded() &&
           Persistence::Instance()->GetSaveState() != SaveState::Loading;
}

}  // namespace tolvane
