/// The country round an airfield as plain data, from the "landscape" of its file (docs/landscapes.md).
/// Places are the scene's (x, z) and heights its y.
#pragma once

#include "engine/colour.h"
#include "engine/geometry.h"
#include "routes/airfield/airspace.h"

#include <optional>
#include <vector>

namespace zv {

enum class ShoreKind { beach, rocks, quay, bank };

/// The whole world is sea, on which lie the pieces of land, which may overlap; lakes and rivers lie on those.
struct Shore {
    Outline outline; ///< anticlockwise
    ShoreKind kind{};
    float breadth = 1; ///< of the beach or bank, against the usual
};

/// A line of hills or mountains.
struct Ridge {
    std::vector<Vec3> crest;
    float width = 0;     ///< from the crest to the foot
    float roughness = 0; ///< 0 is a smooth down, 1 all spurs and crags
    bool flatTop = false;
};

enum class DistrictKind { suburb, town, downtown, industry, farmland, forest, park };

/// What covers the dry land inside an outline. A later district replaces an earlier one.
struct District {
    DistrictKind kind{};
    Outline outline;
    float heading = 0; ///< of its streets
    float height = 0;  ///< of the tallest thing in it

    bool paved() const {
        return kind == DistrictKind::town || kind == DistrictKind::downtown || kind == DistrictKind::industry;
    }
};

struct Road {
    Outline line;
    float width = 0;
    bool avenue = false; ///< is lined with trees
    int cars = 0;
};

enum class LandmarkKind {
    needleTower,
    steppedSpire,
    crownSpire,
    taperedTower,
    glassSlab,
    clockTower,
    roundTower,
    lookoutTower,
    dome,
    stadium,
    sails,
    arches,
    pylon,
    globe,
    church,
    lighthouse,
    waterTower,
    fort,
    eggTanks,
    crane,
    refinery,
    mill,
    windTurbine,
    sulphurPiles,
    slabRock,
    liner,
    freighter,
    ferry,
    tallShip,
    yacht,
    marina,
};

struct Landmark {
    LandmarkKind kind{};
    plan::Frame frame;
    float scale = 1;
    float height = 0; ///< as scaled, like `radius`
    float radius = 0;

    bool afloat() const { return kind >= LandmarkKind::liner; }
};

enum class BridgeKind { suspension, arch, truss, girder };

struct Bridge {
    static constexpr float width = 36;

    BridgeKind kind{};
    Vec2 from{};
    Vec2 to{};
    float height = 0; ///< of its highest steel
    Colour colour;
};

enum class TreeKind { broadleaf, conifer, palm, autumn };

/// The colours, the light and the air of a place.
struct Climate {
    Colour grass; ///< of the airfield
    Colour land;
    Colour foliage;
    Colour hills;
    Colour rock;
    Colour sand;
    Colour water;
    Colour shallows;
    std::vector<Colour> walls;
    std::vector<Colour> roofs;
    std::vector<TreeKind> trees; ///< picked from evenly, so a kind may be listed more than once
    float treeLine = 0;
    float snowLine = 0;

    Colour zenith;
    Colour horizon;
    Colour sunlight;
    float sunBearing = 0;
    float sunElevation = 0;
    float visibility = 0; ///< the distance at which the haze has taken two thirds of a colour
    float cloudCover = 0;
};

struct FireGround {
    static constexpr int flameCount = 40;

    Vec3 centre{};
    /// On the ground, in the order that they catch: the last are at the edge of the town.
    std::vector<Vec3> flames;
};

struct Landscape {
    static constexpr float landLevel = 3.7f;
    static constexpr float seaLevel = -2;

    Vec2 centre{};
    /// Scales the number of houses and trees, to leave a large airport more of the frame.
    float density = 1;
    /// The airfield inside its fence, which is also the first piece of `land`. Empty if it is afloat.
    Outline grounds;
    std::vector<Shore> land;
    std::vector<Shore> lakes;
    std::vector<Ridge> ridges;
    std::vector<District> districts;
    std::vector<Road> roads;
    std::vector<Landmark> landmarks;
    std::vector<Bridge> bridges;
    std::optional<FireGround> fire;
    Climate climate;
    Airspace airspace;

    bool isWater(Vec2 point) const;
    /// `landLevel` wherever there is no hill, over water too. Hills give way to the airspace.
    float groundHeight(Vec2 point) const;
    /// The top of the tallest thing that may stand there.
    float obstacleHeight(Vec2 point) const;
};

} // namespace zv
