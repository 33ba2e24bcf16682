/*
 * Turns a part's changes into events for the quest that owns it, and builds the names under which
 * its description is translated and its values are saved.
 */
#include "quests/parts/quest_part.h"

#include <fmt/format.h>

#include "quests/quest/quest_id.h"

namespace tolvane {

void QuestPart::CheckFinished() {
    if (IsFinished()) OnPartFinished();
}

void QuestPart::ReportProgress() {
    // The update goes out first, because the finish can make the quest stop listening to both.
    OnUpdated.Invoke();
    CheckFinished();
}

Localization::Parameters QuestPart::GetParams() const {
    Localization::Parameters all{{"STEP", GetStep()}, {"STEPS", GetSteps()}};
    for (Localization::Parameter& extra : GetParameters()) all.push_back(std::move(extra));
    return all;
}

std::string QuestPart::FormatDescription(QuestID questID, int partIndex, bool useOutline) const {
    return Localization::Translate(DescriptionTerm(questID, partIndex), {}, useOutline, {}, false, GetParams());
}

std::string QuestPart::DescriptionTerm(QuestID questID, int partIndex) {
    return fmt::format("Quests/Descriptions/{}Part{}", EnumName(questID), partIndex);
}

std::string QuestPart::MakeKey(QuestID questID, int partIndex, std::string_view key) {
    // The first part of Quest1Main gets "Quest3Part0:" before its key, so moving a part within its
    // quest cuts it off from its saved values.
    return fmt::format("Quest{}Part{}:{}", static_cast<int>(questID), partIndex, key);
}

}  // namespace tolvane
