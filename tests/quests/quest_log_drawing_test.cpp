#include <algorithm>

#include "buildings/hospital/hospital.h"
#include "engine/canvas/canvas.h"
#include "engine/render/bitmap.h"
#include "missions/locations/mission_location.h"
#include "play/game_test.h"
#include "quests/log/quest_log_entry.h"
#include "quests/log/quest_log_view.h"
#include "quests/quest/quest_manager.h"
#include "quests/quest/quest_places.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// From 0 for black to 255 for white.
int Lightness(Pixel pixel) {
    return (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
}

/// One line of a label as drawn, with ink where a pixel is nearer its darkest than the paper.
struct DrawnLine {
    int paper = 0;
    int ink = 255;
    /// The rows that ink fills from one end of the line to the other, or nearly.
    int struckRows = 0;
    /// The median thickness of its horizontal strokes: of the runs down a column through ink that goes on along its
    /// row for a third of the size or more.
    int strokeRows = 0;
};

DrawnLine Read(const Bitmap& frame, const PixelBox& box, float size) {
    DrawnLine line;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            line.paper = std::max(line.paper, Lightness(frame.At(x, y)));
            line.ink = std::min(line.ink, Lightness(frame.At(x, y)));
        }
    }
    // From the top left of the box.
    std::vector<std::vector<bool>> ink(box.height, std::vector<bool>(box.width));
    std::vector<std::vector<bool>> along = ink;
    int first = box.width, last = 0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            ink[y][x] = Lightness(frame.At(box.x + x, box.y + y)) * 2 <= line.paper + line.ink;
            if (ink[y][x]) first = std::min(first, x), last = std::max(last, x);
        }
    }
    for (int y = 0; y < box.height; ++y) {
        int longest = 0;
        for (int x = 0, run = 0; x <= box.width; ++x) {
            if (x < box.width && ink[y][x]) {
                longest = std::max(longest, ++run);
                continue;
            }
            if (static_cast<float>(run) >= size / 3)
                std::fill(along[y].begin() + (x - run), along[y].begin() + x, true);
            run = 0;
        }
        line.struckRows += longest > (last - first) * 9 / 10;
    }
    std::vector<int> runs;
    for (int x = 0; x < box.width; ++x) {
        for (int y = 0, run = 0; y <= box.height; ++y) {
            if (y < box.height && along[y][x]) {
                ++run;
            } else if (run > 0) {
                runs.push_back(std::exchange(run, 0));
            }
        }
    }
    if (!runs.empty()) {
        const auto middle = runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2);
        std::ranges::nth_element(runs, middle);
        line.strokeRows = *middle;
    }
    return line;
}

/// Each line of the label, from the top, as the frame shows it.
std::vector<DrawnLine> Read(const Bitmap& frame, Text& label) {
    const Canvas& canvas = *label.GetObject().GetInParents<Canvas>();
    const Rect box = drive::Flipped(canvas.ToScreen() * label.GetObject().LocalToWorld() * label.LetterBounds());
    const float size = label.FittedSize() * Canvas::ScaleFactor();
    // Every line of these labels has the one size, and stands 1.3 of it below the last.
    const float lineHeight = box.Height() / std::round(box.Height() / (size * 1.3f));
    std::vector<DrawnLine> lines;
    for (float top = box.min.y; top + lineHeight / 2 < box.max.y; top += lineHeight) {
        const int left = RoundToInt(box.min.x), row = RoundToInt(top);
        lines.push_back(
            Read(frame, {left, row, RoundToInt(box.max.x) - left, RoundToInt(top + lineHeight) - row}, size));
    }
    return lines;
}

class QuestLogDrawingTest : public UnstartedGameTest, public testing::WithParamInterface<std::string> {};

// Beside an open goal, the one that is met is drawn lighter and struck through more heavily than the strokes of its
// letters: a strike as thin as they are is lost among the horizontal strokes of Chinese characters.
TEST_P(QuestLogDrawingTest, AMetGoalIsStruckHeavilyInALighterInk) {
    game.options.launch.language = GetParam();
    game.Start();
    // The second play-through has no tutorial to cover the log.
    Castle::Instance()->NewGamePlusLevel = 1;
    game.Restart();
    auto& tower = *QuestPlaces::As<MissionLocation>(LocationID::WatchTower);
    tower.SetMissionState(MissionState::Beaten);
    tower.onBattleWon.Invoke();
    QuestManager::Instance()->GetQuest(QuestID::Quest1Main)->LogEntry->ClaimReward();
    Castle::Instance()->Resources.Deposit(*Hospital::Instance()->GetPurchaseCost(), true);
    Hospital::Instance()->Purchase();
    // Its goals are to open the saw mill, and to build the hospital.
    Quest& quest = *QuestManager::Instance()->GetQuest(QuestID::Quest2Main);
    ASSERT_FALSE(quest.IsFinished());
    QuestLogView::Instance()->OpenAndSelectQuest(*quest.LogEntry);

    for (const Vec2 size : {Vec2{360, 640}, Vec2{540, 1170}, Vec2{1080, 2340}, Vec2{1280, 600}, Vec2{1280, 720}}) {
        game.Resize(size, 1);
        const Bitmap frame(game.Draw());
        for (Text* label : {quest.LogEntry->questDescriptionText, QuestLogView::Instance()->questDescriptionText}) {
            SCOPED_TRACE(label->PlainText() + " at " + std::to_string(RoundToInt(size.x)) + "x" +
                         std::to_string(RoundToInt(size.y)));
            const std::vector<DrawnLine> lines = Read(frame, *label);
            ASSERT_GE(lines.size(), 2u);
            const DrawnLine &open = lines.front(), &met = lines.back();
            EXPECT_EQ(open.struckRows, 0);
            const float pixelSize = label->FittedSize() * Canvas::ScaleFactor();
            EXPECT_GE(met.struckRows, std::max(3.0f, pixelSize * 0.15f));
            EXPECT_GT(met.struckRows, open.strokeRows);
            EXPECT_GE(met.ink - open.ink, 40) << "lighter";
            EXPECT_GE(met.paper - met.ink, 60) << "and yet plain on the paper";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestLogDrawingTest, testing::Values("SimplifiedChinese", "English"));

}  // namespace
}  // namespace tolvane
