/// One airport's ground plan as plain data, read from assets/airports/<Airport>.json (docs/airports.md).
/// The route markers, the drawn pavement, the radar backgrounds and the menu diagrams all come from it.
///
/// Everything is in scene units and resolved: the file's named points and derived places are gone.
/// Aircraft stand at y = 0, and heights are the scene's y.
#pragma once

#include "aircraft/gate_manager.h"
#include "routes/airfield/plan.h"
#include "state/enums.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

/// A paved runway or, on an airfield that is `afloat`, a water lane.
struct Runway {
    struct End {
        std::string name;  ///< the designator painted on it: "04L"
        plan::Frame frame; ///< the threshold, facing down the runway
    };

    std::array<End, 2> ends;
    float length = 0;
    float width = 0;

    bool covers(Vec2 point, float margin = 0) const;
};

/// A strip of pavement (or open water) along a centre line whose corners are already rounded.
struct Taxiway {
    std::string name; ///< empty for the curve that joins two others, or a taxiway and a runway
    std::vector<Vec2> centreLine;
    float width = 0;
};

/// Open pavement. Taxiways run across it, and there only their centre line shows.
struct Apron {
    std::vector<Vec2> outline; ///< convex, anticlockwise on a map with north up
};

/// The bar painted across a taxiway, just ahead of the nose of the longest aircraft that holds there.
struct HoldLine {
    plan::Frame frame; ///< its middle, facing the runway
    float width = 0;
    std::string runway; ///< both ends: "12-30"
};

/// A gate's parking place.
struct Stand {
    int gate = 0;       ///< 1 to 9
    plan::Frame frame;  ///< on the stand line, abreast of the front door, facing as the parked aircraft does
    float lead = 0;     ///< how far behind that the stand line leaves the taxi lane
    float pushback = 0; ///< how far behind it a pushback ends: less, where departures have their own lane
    float setback = 0;  ///< how far ahead of it the terminal wall (or the dock) stands
    bool bridge = true; ///< has a jet bridge, on the aircraft's left

    int apron() const { return apronOf(gate); }
    Vec2 laneCorner() const { return frame.at(-lead); }
};

enum class BuildingKind { terminal, pier, hangar, tank, fireStation, terrace, office, dock };

/// A box on the ground; a tank is the upright cylinder inside its box.
struct Building {
    BuildingKind kind{};
    plan::Frame frame; ///< the middle of the footprint, facing the way its airside front looks
    float width = 0;   ///< along the front
    float depth = 0;
    float height = 0;

    /// Front left, back left, back right, front right.
    std::array<Vec2, 4> corners() const;
    bool covers(Vec2 point, float margin = 0) const;
    bool servesStands() const { return kind == BuildingKind::terminal || kind == BuildingKind::pier; }
};

struct Tower {
    static constexpr float radius = 22;

    Vec2 at{};
    float height = 0; ///< of the controller's eye
};

/// Where a view camera starts. A positive pitch looks down.
struct Viewpoint {
    Vec3 position{};
    float yaw = 0;
    float pitch = 0;
};

struct Marker {
    std::string name;
    Vec3 position{};
};

/// The markers of one route key, such as "Arr_30_N".
struct MarkerGroup {
    std::string key;
    std::string runway; ///< the name of the runway end that the route uses
    std::vector<Marker> markers;

    const Marker* find(std::string_view name) const;
};

struct Airfield {
    Airport airport{};
    bool afloat = false; ///< runways, taxiways and aprons are water

    std::vector<Runway> runways;
    std::vector<Taxiway> taxiways;
    std::vector<Apron> aprons;
    std::vector<HoldLine> holdLines;
    std::vector<Stand> stands; ///< only the gates that this airport uses
    std::vector<Building> buildings;

    Tower tower;
    std::array<Vec2, 2> windSocks{};
    Viewpoint thresholdCamera;
    Viewpoint skyCamera;

    std::vector<MarkerGroup> routes;

    /// Lookups give null for what the airport does not have.
    const Runway* runwayOf(std::string_view endName) const;
    const Runway::End* runwayEnd(std::string_view name) const;
    const Stand* stand(int gate) const;
    const MarkerGroup* route(std::string_view key) const;

    // Whether a point is on one, or within `margin` of it. A negative margin asks for that much inside.
    bool onRunway(Vec2 point, float margin = 0) const;
    bool onApron(Vec2 point, float margin = 0) const;
    /// Taxiways run across aprons too.
    bool onTaxiway(Vec2 point, float margin = 0) const;
    /// Any of the three. The margin must not be negative.
    bool paved(Vec2 point, float margin = 0) const;

    struct Bounds {
        Vec2 min{};
        Vec2 max{};
    };
    /// The box round the pavement, the buildings and the tower.
    Bounds bounds() const;
};

} // namespace zv
