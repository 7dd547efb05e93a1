#include "routes/airfield/landscape_file.h"

#include "engine/chance.h"
#include "routes/airfield/airfield_file.h"
#include "routes/airfield/file_limits.h"
#include "routes/airfield/shorelines.h"

#include <algorithm>
#include <charconv>

namespace zv {
namespace {

// The rows of each table are in the order of its enumeration.
struct Row {
    std::string_view name;
    float height = 0;
    float radius = 0;
};

constexpr Row shoreRows[] = {{"beach"}, {"rocks"}, {"quay"}, {"bank"}};
constexpr Row bridgeRows[] = {{"suspension"}, {"arch"}, {"truss"}, {"girder"}};
constexpr Row treeRows[] = {{"broadleaf"}, {"conifer"}, {"palm"}, {"autumn"}};
constexpr Row districtRows[] = {{"suburb", 70},   {"town", 110},  {"downtown", 500}, {"industry", 70},
                                {"farmland", 70}, {"forest", 70}, {"park", 70}};
constexpr Row landmarkRows[] = {
    {"needleTower", 920, 80}, {"steppedSpire", 740, 90}, {"crownSpire", 600, 60},  {"taperedTower", 880, 75},
    {"glassSlab", 480, 90},   {"clockTower", 300, 50},   {"roundTower", 560, 65},  {"lookoutTower", 330, 50},
    {"dome", 140, 200},       {"stadium", 90, 200},      {"sails", 115, 230},      {"arches", 80, 100},
    {"pylon", 70, 8},         {"globe", 100, 80},        {"church", 100, 55},      {"lighthouse", 90, 35},
    {"waterTower", 100, 25},  {"fort", 30, 110},         {"eggTanks", 85, 190},    {"crane", 170, 100},
    {"refinery", 170, 260},   {"mill", 170, 170},        {"windTurbine", 220, 30}, {"sulphurPiles", 55, 150},
    {"slabRock", 500, 300},   {"liner", 95, 220},        {"freighter", 75, 190},   {"ferry", 32, 50},
    {"tallShip", 125, 90},    {"yacht", 36, 14},         {"marina", 36, 130},
};

template <class Kind>
Kind kindOf(const JsonValue& name, std::span<const Row> rows) {
    const auto row = std::ranges::find(rows, name.text(), &Row::name);
    if (row == rows.end())
        name.fail("no such kind");
    return static_cast<Kind>(row - rows.begin());
}

Colour readColour(const JsonValue& value) {
    const std::string& text = value.text();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end)
        value.fail("expected a colour as six hexadecimal digits");
    return Colour::hex(rgb);
}

Vec2 readPair(const JsonValue& value, Bounds bounds) {
    const std::vector<JsonValue> parts = value.items(2);
    return {parts[0].number(bounds), parts[1].number(bounds)};
}

template <class Read>
auto readList(const JsonValue& list, std::size_t least, Read read) {
    std::vector<decltype(read(list))> items;
    for (const JsonValue& item : list.items())
        items.push_back(read(item));
    if (items.size() < least)
        list.fail("the list is too short");
    return items;
}

Climate readClimate(const JsonValue& value) {
    value.allowOnly({"grass", "land", "foliage", "hills", "rock", "sand", "water", "shallows", "walls",
                     "roofs", "trees", "treeLine", "snowLine", "zenith", "horizon", "sunlight", "sun",
                     "visibility", "cloudCover"});
    constexpr float aboveEverything = 100000;
    const auto colour = [&](std::string_view name) { return readColour(value[name]); };
    const auto readTree = [](const JsonValue& name) { return kindOf<TreeKind>(name, treeRows); };
    const Vec2 sun = readPair(value["sun"], limits::angle);
    return {.grass = colour("grass"),
            .land = colour("land"),
            .foliage = colour("foliage"),
            .hills = colour("hills"),
            .rock = colour("rock"),
            .sand = colour("sand"),
            .water = colour("water"),
            .shallows = colour("shallows"),
            .walls = readList(value["walls"], 1, readColour),
            .roofs = readList(value["roofs"], 1, readColour),
            .trees = readList(value["trees"], 1, readTree),
            .treeLine = value.numberOr("treeLine", aboveEverything, limits::altitude),
            .snowLine = value.numberOr("snowLine", aboveEverything, limits::altitude),
            .zenith = colour("zenith"),
            .horizon = colour("horizon"),
            .sunlight = colour("sunlight"),
            .sunBearing = sun.x,
            .sunElevation = sun.y,
            .visibility = value["visibility"].number(limits::visibility),
            .cloudCover = value["cloudCover"].number(limits::share)};
}

Outline anticlockwise(Outline outline) {
    if (signedArea(outline) < 0)
        std::ranges::reverse(outline);
    return outline;
}

class LandscapeReader {
public:
    Landscape read(const JsonValue& value, const Airfield& field) {
        value.allowOnly({"centre", "density", "climate", "land", "lakes", "ridges", "districts", "roads",
                         "landmarks", "bridges", "fire"});
        made_.centre = readPair(value["centre"], limits::coordinate);
        made_.density = value.numberOr("density", made_.density, limits::factor);
        made_.climate = readClimate(value["climate"]);
        made_.airspace = Airspace(field);
        if (!field.afloat) {
            made_.grounds = groundsOf(field);
            made_.land.push_back({made_.grounds, ShoreKind::rocks});
        }
        for (const JsonValue& item : value["land"].items())
            made_.land.push_back(readShore(item));
        for (const JsonValue& item : value.itemsOf("lakes"))
            made_.lakes.push_back(readShore(item));
        for (const JsonValue& item : value.itemsOf("ridges"))
            readRidge(item);
        for (const JsonValue& item : value.itemsOf("districts"))
            readDistrict(item);
        for (const JsonValue& item : value.itemsOf("roads"))
            readRoad(item);
        for (const JsonValue& item : value.itemsOf("landmarks"))
            readLandmarks(item);
        for (const JsonValue& item : value.itemsOf("bridges"))
            readBridge(item);
        if (field.airport == Airport::Castlegar || value.find("fire"))
            readFire(value["fire"]);
        return std::move(made_);
    }

private:
    Vec2 place(const JsonValue& value, Bounds reach = limits::inSight) const {
        return made_.centre + readPair(value, reach);
    }

    Outline places(const JsonValue& list, std::size_t least, Bounds reach = limits::inSight) const {
        Outline line = readList(list, least, [&](const JsonValue& item) { return place(item, reach); });
        if (std::ranges::adjacent_find(line) != line.end())
            list.fail("has the same place twice running");
        return line;
    }

    /// An `outline`, an oval `at` a place, or a band `along` a line.
    Outline readShape(const JsonValue& value, Bounds reach) const {
        if (const auto outline = value.find("outline"))
            return anticlockwise(places(*outline, 3, reach));
        Outline shape;
        if (const auto along = value.find("along")) {
            const Outline line = places(*along, 2);
            const Outline sides = mitres(line, false);
            const float half = value["width"].number(limits::extent) / 2;
            for (std::size_t i = 0; i < line.size(); ++i) {
                shape.push_back(line[i] + sides[i] * half);
                shape.insert(shape.begin(), line[i] - sides[i] * half);
            }
        } else {
            const plan::Frame middle{place(value["at"]), value.numberOr("heading", 0, limits::angle)};
            const Vec2 radii = readPair(value["radii"], limits::extent);
            for (const Vec2 corner : circleOutline({0, 0}, 1, 9))
                shape.push_back(middle.at(corner.y * radii.y, corner.x * radii.x));
        }
        return anticlockwise(std::move(shape));
    }

    Shore readShore(const JsonValue& value) const {
        value.allowOnly({"name", "shore", "breadth", "outline", "along", "width", "at", "radii", "heading"});
        const auto kind = kindOf<ShoreKind>(value["shore"], shoreRows);
        const Outline shape = readShape(value, limits::toHorizon);
        return {kind == ShoreKind::quay ? shape : weathered(shape, made_.centre), kind,
                value.numberOr("breadth", 1, limits::factor)};
    }

    void readRidge(const JsonValue& value) {
        value.allowOnly({"name", "crest", "width", "roughness", "flatTop"});
        const auto readPeak = [this](const JsonValue& peak) {
            const std::vector<JsonValue> parts = peak.items(3);
            const Vec2 offset{parts[0].number(limits::inSight), parts[1].number(limits::inSight)};
            return atHeight(made_.centre + offset, parts[2].number(limits::altitude));
        };
        made_.ridges.push_back({readList(value["crest"], 2, readPeak), value["width"].number(limits::extent),
                                value.numberOr("roughness", 0.7f, limits::share),
                                value.find("flatTop") && value["flatTop"].flag()});
    }

    void readDistrict(const JsonValue& value) {
        value.allowOnly({"name", "kind", "outline", "along", "width", "at", "radii", "heading", "height"});
        const auto kind = kindOf<DistrictKind>(value["kind"], districtRows);
        made_.districts.push_back(
            {kind, readShape(value, limits::inSight), value.numberOr("heading", 0, limits::angle),
             value.numberOr("height", districtRows[static_cast<int>(kind)].height, limits::size)});
    }

    void readRoad(const JsonValue& value) {
        value.allowOnly({"name", "along", "width", "avenue", "cars"});
        constexpr float bendRadius = 500;
        constexpr float twoLanes = 22;
        made_.roads.push_back({roundCorners(places(value["along"], 2), bendRadius, false, 10),
                               value.numberOr("width", twoLanes, limits::size),
                               value.find("avenue") && value["avenue"].flag(),
                               value.find("cars") ? value["cars"].integer(limits::count) : 0});
    }

    /// One, a row of `count` that ends at `to`, or `count` strewn `within` a distance.
    void readLandmarks(const JsonValue& value) {
        value.allowOnly({"name", "kind", "at", "heading", "scale", "count", "to", "within"});
        const auto kind = kindOf<LandmarkKind>(value["kind"], landmarkRows);
        const Row& row = landmarkRows[static_cast<int>(kind)];
        const float scale = value.numberOr("scale", 1, limits::factor);
        const Vec2 first = place(value["at"]);
        const int count = value.find("count") ? value["count"].integer(limits::count) : 1;
        for (int i = 0; i < count; ++i) {
            plan::Frame frame{first, value.numberOr("heading", 0, limits::angle)};
            if (const auto within = value.find("within")) {
                frame.origin += headingVector(random_.range(0.0f, 360.0f)) * within->number(limits::extent) *
                                std::sqrt(static_cast<float>(i) / static_cast<float>(count));
                frame.heading += random_.range(-40.0f, 40.0f);
            } else if (i > 0) {
                frame.origin = glm::mix(first, place(value["to"]),
                                        static_cast<float>(i) / static_cast<float>(count - 1));
            }
            const float room =
                made_.airspace.ceilingForTower(frame.origin) - made_.groundHeight(frame.origin);
            const float fitted = std::min(scale, room / row.height);
            made_.landmarks.push_back({kind, frame, fitted, row.height * fitted, row.radius * fitted});
        }
    }

    void readBridge(const JsonValue& value) {
        value.allowOnly({"name", "kind", "from", "to", "height", "colour"});
        Bridge bridge{kindOf<BridgeKind>(value["kind"], bridgeRows), place(value["from"]), place(value["to"]),
                      value["height"].number(limits::size), readColour(value["colour"])};
        for (const float along : {0.28f, 0.5f, 0.72f})
            bridge.height = std::min(bridge.height,
                                     made_.airspace.ceilingForTower(glm::mix(bridge.from, bridge.to, along)));
        made_.bridges.push_back(bridge);
    }

    /// The flames spiral out from where the fire starts, and the spiral drifts toward the town as it grows.
    void readFire(const JsonValue& value) {
        value.allowOnly({"from", "toward", "radius"});
        constexpr float goldenAngle = 137.5f;
        const auto onGround = [this](Vec2 point) { return atHeight(point, made_.groundHeight(point)); };
        const Vec2 start = place(value["from"]);
        const Vec2 town = place(value["toward"]);
        FireGround fire{.centre = onGround(start), .flames = {}};
        for (int i = 0; i < FireGround::flameCount; ++i) {
            const float grown = static_cast<float>(i) / FireGround::flameCount;
            const Vec2 out =
                headingVector(goldenAngle * static_cast<float>(i)) * value["radius"].number(limits::extent);
            fire.flames.push_back(onGround(glm::mix(start, town, grown * grown) + out * std::sqrt(grown)));
        }
        made_.fire = std::move(fire);
    }

    Landscape made_;
    Random random_;
};

} // namespace

const Landscape& landscapeOf(Airport airport) {
    return readOnce<Landscape>(
        airport, [airport] { return readLandscape(airportFile(airport)["landscape"], airfieldOf(airport)); });
}

Landscape readLandscape(const JsonValue& value, const Airfield& field) {
    return LandscapeReader().read(value, field);
}

} // namespace zv
