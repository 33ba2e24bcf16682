#pragma once

#include <string>
#include <vector>

namespace tolvane {

enum class HeroID : int;
enum class LocationID : int;

/// A party as its destination saves it.
struct TravelingHeroesSaveData {
    bool arrivedAtLocation = false;
    /// Seconds walked on the present leg.
    float elapsedTravelTime = 0;
    std::string guid;
    LocationID fromLocationID{};
    LocationID toLocationID{};
    std::vector<HeroID> heroIDs;
    std::string ID;
    /// Saved so that it keeps to that road even when a shorter one has opened since.
    std::vector<int> route;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("arrivedAtLocation", arrivedAtLocation);
        archive("elapsedTravelTime", elapsedTravelTime);
        archive("guid", guid);
        archive("fromLocationID", fromLocationID);
        archive("toLocationID", toLocationID);
        archive("heroIDs", heroIDs);
        archive("ID", ID);
        archive("route", route);
    }
};

}  // namespace tolvane
