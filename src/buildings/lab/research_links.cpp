/*
 * Draws the research tree's links afresh from the lab's skills on each call, skipping those
 * without a prerequisite.
 */
#include "buildings/lab/research_links.h"

#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "ui/layout/theme.h"

namespace tolvane {

Rect ResearchLinks::LocalBounds() const {
    return GetObject().GetRect()->LocalRect();
}

void ResearchLinks::Draw(Painter& painter) {
    const auto placeOf = [this](const Component& node) {
        // Nodes may have different parents, so both ends are brought into this object's space.
        return GetObject().ToLocal(Vec2(node.GetObject().Position()));
    };
    for (const Handle<AlchemistLabSkill>& skill : AlchemistLab::Instance()->skills) {
        const AlchemistLabSkill* prerequisite = skill->Prerequisite();
        if (!prerequisite) continue;
        const Vec2 from = placeOf(*prerequisite);
        const Vec2 to = placeOf(*skill);
        // The wider dark line lies under the coloured one and leaves a border of (14 - 8) / 2 = 3
        // units on each side.
        painter.DrawLine(from, to, 14 * painter.PixelsPerUnit(), theme::Ink);
        // Buying the prerequisite is enough to light the link, just as it is enough for the
        // unlock.
        painter.DrawLine(from, to, 8 * painter.PixelsPerUnit(),
                         prerequisite->Purchased() ? theme::Brass : theme::FadedInk);
    }
}

}  // namespace tolvane
