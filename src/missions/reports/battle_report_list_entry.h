#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class BattleReport;

/// One row of BattleReportList: the mission's name beside a restless chest, or a skull for a defeat. A tap opens the
/// report, and so claims it.
class BattleReportListEntry : public Component {
public:
    Handle<SceneObject> chest;
    Handle<SceneObject> skull;
    Handle<Text> missionNameText;
    Handle<Button> openBattleReportButton;
    Handle<Button> magnifyingGlass;

    const std::shared_ptr<BattleReport>& GetBattleReport() const { return battleReport_; }
    void SetBattleReport(std::shared_ptr<BattleReport> report);
    void OpenBattleReportView();

protected:
    void OnCreate() override;

private:
    void SetChest();

    std::shared_ptr<BattleReport> battleReport_;
};

SceneObject& BattleReportListEntryTemplate();

}  // namespace tolvane
