#pragma once

#include "core/prelude.h"

// The three covers. Each is a canvas of its own, in front of the whole interface.
namespace tolvane {

/// With a LoadingScreenScene, and kept across the scene change that this makes.
SceneObject& LoadingSceneLayout();
SceneObject& LoadingScreenLayout();
SceneObject& LoadingPopupLayout();

}  // namespace tolvane
