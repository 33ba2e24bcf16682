/*
 * Builds the report's popup and binds the parts that IdleReportView works with: the absence text,
 * the grid for the icons, and the backdrop as the button that closes it.
 */
#include "core/idle/idle_report_view.h"
#include "ui/layout/kit.h"
#include "ui/navigation/ui_element_handler.h"

namespace tolvane {

SceneObject& IdleReportLayout() {
    // The component is made before its children, because the Bind calls below fill its handles.
    const auto view = ViewRoot("IdleReport", PanelType::Popup).With<IdleReportView>();
    // clang-format off
    return view.Children({
        Backdrop().Bind(view->backgroundButton).Children({
            Panel(Term(theme::Title, "IdleReportView/Title"), {
                Row({
                    Picture("icons/clock", 56),
                    Label(theme::Body).Bind(view->idleTimeText),
                }).Gap(12),
                Grid().Gap(12).Padding(16).FillWidth().Background("ui/inset_dark").Bind(view->resourceIconsContainer),
                Term(theme::Note, "IdleReportView/TapToContinue"),
            }),
        }),
    });
    // clang-format on
}

}  // namespace tolvane
