/*
 * Builds small road networks by hand and checks the path search, the geometry of a path and the
 * walker that travels it. Node and Road lay out the scene, Pathing turns two ends into a path, and
 * PathTraverser moves along it as Step or Play lets time pass. Coordinates are chosen so that
 * lengths come out whole, as in the 3-4-5 triangles. Nodes found by a search are listed from the
 * end back to the start.
 */
#include "support/runtime_test.h"
#include "world/paths/path_node.h"
#include "world/paths/path_traverser.h"
#include "world/paths/pathing.h"

namespace tolvane {

namespace {

class PathsTest : public RuntimeTest {
protected:
    static PathNode& Node(float x, float y) {
        SceneObject& object = SceneObject::Create("Node");
        object.SetPosition(Vec2(x, y));
        PathNode& node = object.Add<PathNode>();
        // The node names its own object as a destination, which lets the walker be sent to that
        // object.
        node.destinations.emplace_back(object);
        return node;
    }
    // Links each stop with the next in both directions. Naming the first stop again at the end
    // closes a ring.
    static void Road(std::vector<PathNode*> stops) {
        for (std::size_t index = 1; index < stops.size(); ++index) {
            stops[index - 1]->AddNeighbour(*stops[index]);
            stops[index]->AddNeighbour(*stops[index - 1]);
        }
    }

    PathTraverser& walker = SceneObject::Create("Walker").Add<PathTraverser>();
    Vec2 WalkerPosition() const { return walker.GetObject().Position(); }
};

// At the fork the search compares what is left from each neighbour to the end, not the way to that
// neighbour. From far 3 are left, from near 3.5, so far wins, although its way is 5 + 3 = 8 long
// and the other one 4.
TEST_F(PathsTest, AForkIsChosenByTheRemainderAlone) {
    PathNode &start = Node(0, 0), &far = Node(3, 4), &near = Node(0, 0.5f), &end = Node(0, 4);
    Road({&start, &near, &end});
    Road({&start, &far, &end});

    const auto path = Pathing::FindPathFromTo(start, end);
    EXPECT_THAT(path->Nodes(), testing::ElementsAre(&end, &far, &start));
    EXPECT_FLOAT_EQ(path->Distance(), 8);
    // No road leads to the new node, and the answer is a null path.
    EXPECT_EQ(Pathing::FindPathFromTo(start, Node(9, 9)), nullptr);
}

TEST_F(PathsTest, ASearchKeepsOffItsHistoryAndLeavesNoTraceForTheNext) {
    PathNode &start = Node(0, 0), &direct = Node(0, 2), &detour = Node(5, 2), &end = Node(0, 4);
    Road({&start, &direct, &end, &detour, &start});

    std::set<PathNode*> history{&direct};
    EXPECT_THAT(Pathing::FindPathFromTo(history, start, end)->Nodes(), testing::ElementsAre(&end, &detour, &start));
    // The caller's set is changed: the start has been added, but not the detour that the path went
    // through.
    EXPECT_THAT(history, testing::UnorderedElementsAre(&direct, &start));
    history.insert(&detour);
    // Now both ways round the ring are barred.
    EXPECT_EQ(Pathing::FindPathFromTo(history, start, end), nullptr);
    EXPECT_THAT(Pathing::FindPathFromTo(start, end)->Nodes(), testing::ElementsAre(&end, &direct, &start));
}

TEST_F(PathsTest, ACopiedNodeIsRelinkedToTheNearestOnceAndTheOriginalIsLeftAlone) {
    PathNode &far = Node(0, 0), &original = Node(5, 0), &copy = Node(6, 0);
    Road({&far, &original});
    Step();
    original.DuplicationCatcher();
    EXPECT_THAT(original.neighbours, testing::ElementsAre(&far));

    // Imitates a node duplicated together with its fields: same id, same neighbours, another
    // place.
    copy.instanceID = original.instanceID;
    copy.neighbours = original.neighbours;
    // The nearest node to (6, 0) is the original, 1 away, while far is 6 away. The link is made on
    // both sides, and the original keeps its old neighbour.
    copy.DuplicationCatcher();
    EXPECT_THAT(copy.neighbours, testing::ElementsAre(&original));
    EXPECT_THAT(original.neighbours, testing::ElementsAre(&far, &copy));

    copy.AddNeighbour(far);
    // Relinking happens once: a second run leaves the neighbour added by hand alone.
    copy.DuplicationCatcher();
    EXPECT_EQ(copy.neighbours.size(), 2u);
}

TEST_F(PathsTest, PositionsAndDirectionsFollowTheSegmentsInBothDirections) {
    PathNode &start = Node(0, 0), &bend = Node(1, 0), &end = Node(1, 3);
    Road({&start, &bend, &end});
    const auto path = Pathing::FindPathFromTo(start, end);

    // The path is 1 + 3 = 4 long. Half of it is the whole first segment and 1 up the second, hence
    // (1, 1). Shares below 0 or above 1 give the ends.
    EXPECT_EQ(path->GetLocationByPercent(-1), Vec2(0, 0));
    EXPECT_EQ(path->GetLocationByPercent(0.5f), Vec2(1, 1));
    EXPECT_EQ(path->GetLocationByPercent(2), Vec2(1, 3));
    // A quarter is exactly the bend, where the segment that ends there still gives the direction.
    EXPECT_EQ(path->GetDirectionByPercent(0.25f), Vec2(1, 0));
    path->Reverse();
    EXPECT_EQ(path->GetLocationByPercent(0.25f), Vec2(1, 2));
    EXPECT_EQ(path->GetDirectionByPercent(0.25f), Vec2(0, -1));
    // A path without length has no direction; zero is expected.
    EXPECT_EQ(Pathing::FindPathFromTo(bend, bend)->GetDirectionByPercent(0.5f), Vec2(0, 0));
}

TEST_F(PathsTest, AWalkResumesExactlyKeepsItsShareWhenTheSpeedChangesAndArrivesOnce) {
    PathNode &start = Node(0, 0), &end = Node(0, 10);
    Road({&start, &end});
    int arrivals = 0;
    walker.OnArrivedAtTarget.AddListener(&walker, [&] { ++arrivals; });
    walker.usePerpendicularOffset = true;

    walker.MoveFromToWithStart(start.GetObject(), end.GetObject(), 1.5f);
    // 3 units in 1.5 seconds means a speed of 2. The 0.5 in x is the perpendicular offset.
    EXPECT_EQ(WalkerPosition(), Vec2(0.5f, 3));
    // At speed 4 the 10 units take 2.5 seconds. The walker had done 3 of 10, so 0.75 seconds count
    // as elapsed and it does not jump.
    walker.SetSpeed(4);
    EXPECT_FLOAT_EQ(walker.TraversalTime, 2.5f);
    EXPECT_FLOAT_EQ(walker.ElapsedTime, 0.75f);

    // 0.75 + 1.5 = 2.25 seconds, just short of the 2.5 needed.
    Play(1.5f);
    EXPECT_EQ(arrivals, 0);
    Play(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(WalkerPosition(), Vec2(0, 10));
}

TEST_F(PathsTest, AShuttleOnAWayShorterThanAFrameTurnsOnceAFrame) {
    PathNode &one = Node(0, 0), &other = Node(0, 0.01f);
    Road({&one, &other});
    int arrivals = 0;
    // Sends the walker back from inside its own arrival call. On so short a way it could arrive
    // again within the same frame, but one turn a frame is expected, so ten steps give about ten
    // arrivals.
    walker.OnArrivedAtTarget.AddListener(&walker, [&] {
        ++arrivals;
        walker.MoveFromTo(*walker.To, *walker.From);
    });
    Step();
    walker.MoveFromTo(one.GetObject(), other.GetObject());
    Step(10);
    EXPECT_NEAR(arrivals, 11, 1);

    walker.StopMoving();
    const int whenStopped = arrivals;
    Step(3);
    EXPECT_EQ(arrivals, whenStopped);
}

TEST_F(PathsTest, ASavedRouteIsKeptAlthoughAShortCutHasOpenedAndRefusedWhenTheRoadIsGone) {
    PathNode &start = Node(0, 0), &detour = Node(3, 4), &end = Node(0, 8);
    Road({&start, &detour, &end});
    SceneObject &from = start.GetObject(), &to = end.GetObject();
    walker.SetupPathing(from, to);
    // Holds the way over the detour, 5 + 5 = 10 long, before the direct road of 8 exists.
    const std::vector<int> route = walker.SaveRoute();

    Road({&start, &end});
    Pathing::OnPathingChanged().Invoke();
    ASSERT_TRUE(walker.RestoreRoute(from, to, route));
    // The same ends keep the restored route. The opposite direction has none and is searched
    // afresh, which finds the short cut.
    walker.SetupPathing(from, to);
    EXPECT_FLOAT_EQ(walker.GetPath()->Distance(), 10);
    walker.SetupPathing(to, from);
    EXPECT_FLOAT_EQ(walker.GetPath()->Distance(), 8);

    // Refused for a stop, 99, that is none of the three nodes here; below, for a link that no
    // longer exists.
    EXPECT_FALSE(walker.RestoreRoute(from, to, {2, 99, 0}));
    detour.ClearNeighbours();
    EXPECT_FALSE(walker.RestoreRoute(from, to, route));
}

}  // namespace

}  // namespace tolvane
