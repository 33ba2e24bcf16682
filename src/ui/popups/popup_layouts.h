#pragma once

#include "core/prelude.h"
#include "engine/canvas/builder.h"

namespace tolvane {

class EffectPopup;

SceneObject& ConfirmationPopupLayout();
SceneObject& InputFieldConfirmationPopupLayout();
SceneObject& InfoPopupLayout();
SceneObject& CriticalErrorPopupLayout();

/// Fills and wires an effect popup of any class: `EffectPopupLayout(*Stack().With<ForgeClaimPopup>())`.
SceneObject& EffectPopupLayout(EffectPopup& popup);

}  // namespace tolvane
