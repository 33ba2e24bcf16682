/*
 * Shows the castle's gold and follows its changes while enabled. OnEnable and OnDisable must stay
 * a matched pair, or reopening a window would add the listener again.
 */
#include "heroes/widgets/gold_balance.h"

#include "core/helpers/text_extensions.h"
#include "engine/canvas/text.h"
#include "world/resources/long_extensions.h"
#include "world/town/castle.h"

namespace tolvane {

void GoldBalance::OnEnable() {
    Castle::Instance()->Resources[ResourceType::Gold].ListenOnBalanceChanged(this, &GoldBalance::Refresh);
    // The balance may have changed while nothing was listening, so it is drawn afresh.
    Refresh();
}

void GoldBalance::OnDisable() {
    // The castle can be gone already when a scene is torn down.
    if (const auto castle = Castle::Instance())
        castle->Resources[ResourceType::Gold].RemoveListenerOnBalanceChanged(this, &GoldBalance::Refresh);
}

void GoldBalance::Refresh() {
    TextExtensions::SetLocText(
        *amountText, LongExtensions::ToFormattedString(Castle::Instance()->Resources[ResourceType::Gold].Balance()));
}

}  // namespace tolvane
