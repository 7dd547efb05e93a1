/*
 * Turns the parsed JSON of one airport into an Airfield, in a single pass whose order matters. A
 * reader object fills the field and, beside it, a table of named places: runways and gates put
 * their ends, stands and lane corners into the table, and later sections find their positions
 * through it. Aprons and buildings can also be laid out from gates, so they need the stands
 * already read, and the route markers follow once the ground plan is complete. Sizes that the file
 * leaves out come from one of two sets, chosen by whether the airfield is afloat.
 */
#include "routes/airfield/airfield_file.h"

#include "engine/resources.h"
#include "routes/airfield/file_limits.h"
#include "routes/airfield/marker_check.h"
#include "routes/airfield/places.h"
#include "routes/airfield/route_markers.h"
#include "routes/airfield/taxiway_curves.h"
#include "routes/airfield/turn_leads.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

/// What a file may leave unsaid.
struct Sizes {
    float runwayWidth;
    float taxiwayWidth;
    float standLead;
    float standSetback;
    float standHalfWidth; ///< of the apron and the terminal that a stand brings with it
};

// In the order of the fields above. A paved stand that gives no sizes has its lane corner 230
// behind it and the wall 70 ahead, and brings 110 of apron to either side.
constexpr Sizes pavedSizes{90, 64, 230, 70, 110};
constexpr Sizes afloatSizes{50, 70, 110, 16, 30};
constexpr float towerHeight = 200;
constexpr int lastGate = 9;

struct BuildingRow {
    std::string_view name;
    BuildingKind kind;
    Vec3 size; ///< width, depth, height
};

constexpr BuildingRow buildingRows[] = {
    {"terminal", BuildingKind::terminal, {400, 130, 44}},
    {"pier", BuildingKind::pier, {300, 50, 30}},
    {"hangar", BuildingKind::hangar, {170, 140, 52}},
    {"tank", BuildingKind::tank, {50, 50, 30}},
    {"fireStation", BuildingKind::fireStation, {90, 50, 22}},
    {"terrace", BuildingKind::terrace, {80, 40, 20}},
    {"office", BuildingKind::office, {110, 60, 36}},
    {"dock", BuildingKind::dock, {200, 14, 2}},
};

// A number from the file must lie within limits::size, 10 to 2000. Leads, pushbacks and setbacks
// come through here too, so none of them can be written as 0.
float sizeOr(const JsonValue& object, std::string_view name, float fallback) {
    return object.numberOr(name, fallback, limits::size);
}

class AirfieldReader {
public:
    Airfield read(const JsonValue& file) {
        // A new top-level field has to be added here as well as read. This class itself takes
        // nothing from "notes", "pattern" or "landscape", but a file may contain them.
        file.allowOnly({"airport", "afloat", "notes", "runways", "gates", "points", "taxiways", "aprons",
                        "buildings", "tower", "windSocks", "cameras", "pattern", "routes", "landscape"});
        const std::optional<Airport> airport = parseAirport(file["airport"].text());
        if (!airport)
            file["airport"].fail("no such airport");
        field_.airport = *airport;
        field_.afloat = file.find("afloat") && file["afloat"].flag();
        // Must come before the first runway is read: until then the sizes are all zero, and they
        // are the fallbacks for what follows.
        sizes_ = field_.afloat ? afloatSizes : pavedSizes;

        for (const JsonValue& runway : file["runways"].items())
            readRunway(runway);
        for (const JsonValue& gate : file["gates"].items())
            readStand(gate);
        // A point's frame is worked out before its own name is defined, so it can build on runway
        // ends, gates, lanes and the points already passed, but not on itself.
        for (const JsonValue& point : file.membersOf("points"))
            places_.define(point.key(), places_.frame(point), point);
        readTaxiways(file);
        for (const JsonValue& apron : file.itemsOf("aprons"))
            readApron(apron);
        for (const JsonValue& building : file.itemsOf("buildings"))
            readBuilding(building);
        readFixtures(file);
        // The markers have to be in the field before the file's routes are matched against them.
        readRouteMarkers(file, places_, field_);
        matchMarkersToRoutes(file["routes"], field_);
        leadTurns(field_);
        // Moving leaves the member emptied, so a reader serves for one file. Without the move,
        // returning a member would copy the whole airfield.
        return std::move(field_);
    }

private:
    // The file gives one threshold only; the other lies `length` down the heading and faces back.
    // With a heading of 300 it faces 480, which wraps to 120. As fmod keeps the sign, a heading of
    // -300 gives -120 and not 240.
    void readRunway(const JsonValue& value) {
        value.allowOnly({"ends", "from", "heading", "length", "width"});
        const std::vector<JsonValue> names = value["ends"].items(2);
        const plan::Frame first{places_.point(value["from"]), value["heading"].number(limits::angle)};
        const float length = value["length"].number(limits::runwayLength);
        const plan::Frame second{first.at(length), std::fmod(first.heading + 180, 360.0f)};
        field_.runways.push_back({{{{names[0].text(), first}, {names[1].text(), second}}},
                                  length,
                                  sizeOr(value, "width", sizes_.runwayWidth)});
        places_.define(names[0].text(), first, names[0]);
        places_.define(names[1].text(), second, names[1]);
    }

    void readStand(const JsonValue& value) {
        value.allowOnly({"gate", "at", "heading", "lead", "pushback", "setback", "bridge"});
        const float lead = sizeOr(value, "lead", sizes_.standLead);
        // A pushback left out follows this stand's own lead, not the usual one: a lead of 150
        // gives a pushback of 150. Jet bridges are the default only on paved airfields.
        const Stand stand{.gate = value["gate"].integer(),
                          .frame = {places_.point(value["at"]), value["heading"].number(limits::angle)},
                          .lead = lead,
                          .pushback = sizeOr(value, "pushback", lead),
                          .setback = sizeOr(value, "setback", sizes_.standSetback),
                          .bridge = value.find("bridge") ? value["bridge"].flag() : !field_.afloat};
        // Checked before the number goes into the names "gate" and "lane" and the stand joins the
        // field.
        if (stand.gate < 1 || stand.gate > lastGate)
            value["gate"].fail("gates are numbered 1 to 9");
        places_.define(fmt::format("gate{}", stand.gate), stand.frame, value["gate"]);
        places_.define(fmt::format("lane{}", stand.gate), {stand.laneCorner(), stand.frame.heading},
                       value["gate"]);
        field_.stands.push_back(stand);
    }

    void readTaxiways(const JsonValue& file) {
        constexpr float shortestLeg = 10;
        // Straight lines are gathered first and curved together, since a curve may join two
        // taxiways or a taxiway and a runway.
        std::vector<Taxiway> straight;
        for (const JsonValue& value : file.membersOf("taxiways")) {
            std::vector<Vec2> line = places_.points(value, 2);
            // A leg under 10 units is too short to round a corner on or to take a direction from.
            // The error points at the later of the two places.
            for (std::size_t i = 1; i < line.size(); ++i)
                if (glm::distance(line[i - 1], line[i]) < shortestLeg)
                    value.items()[i].fail("lies on the place before it");
            straight.push_back({value.key(), std::move(line), sizes_.taxiwayWidth});
        }
        field_.taxiways = curveTaxiways(straight, field_.runways, taxiTurnRadius(field_.afloat));
    }

    // Gives copies in the order listed, and never an empty list, because standBefore takes its
    // origin from the first.
    std::vector<Stand> standsOf(const JsonValue& gates) const {
        std::vector<Stand> stands;
        for (const JsonValue& gate : gates.items()) {
            const Stand* stand = field_.stand(gate.integer());
            if (!stand)
                gate.fail("the airport has no such gate");
            stands.push_back(*stand);
        }
        if (stands.empty())
            gates.fail("expected at least one gate");
        return stands;
    }

    // Listed places and gates may be combined, which is why "round" can make do with one point.
    // Each gate adds a rectangle's corners: by the paved defaults, from 70 ahead to 230 + 64 = 294
    // behind, and 220 across.
    void readApron(const JsonValue& value) {
        value.allowOnly({"gates", "round"});
        std::vector<Vec2> points;
        if (const auto round = value.find("round"))
            points = places_.points(*round, 1);
        if (const auto gates = value.find("gates"))
            for (const Stand& stand : standsOf(*gates))
                // Behind the lane there is room for the swing of a turboprop that leaves under its own power.
                for (const float along : {stand.setback, -stand.lead - sizes_.taxiwayWidth})
                    for (const float right : {-sizes_.standHalfWidth, sizes_.standHalfWidth})
                        points.push_back(stand.frame.at(along, right));
        field_.aprons.push_back({convexHull(std::move(points))});
        // Counts the corners of the hull, not the points listed.
        if (field_.aprons.back().outline.size() < 3)
            value.fail("encloses nothing");
    }

    void readBuilding(const JsonValue& value) {
        value.allowOnly({"kind", "gates", "at", "turn", "width", "depth", "height"});
        const auto row = std::ranges::find(buildingRows, value["kind"].text(), &BuildingRow::name);
        if (row == std::end(buildingRows))
            value["kind"].fail("no such kind of building");
        Building building{.kind = row->kind,
                          .frame = {},
                          .width = sizeOr(value, "width", row->size.x),
                          .depth = sizeOr(value, "depth", row->size.y),
                          .height = sizeOr(value, "height", row->size.z)};
        // The depth has to be set by now, as standBefore uses it to place the middle. The width is
        // replaced there by the span of the stands.
        if (const auto gates = value.find("gates")) {
            standBefore(standsOf(*gates), building);
        } else {
            building.frame = places_.frame(value["at"]);
            building.frame.heading += value.numberOr("turn", 0, limits::angle);
        }
        field_.buildings.push_back(building);
    }

    /// Stretches a building along a row of stands, with its front ahead of the foremost of them.
    void standBefore(const std::vector<Stand>& stands, Building& building) const {
        // Adding directions rather than averaging headings copes with north: 350 and 10 give 0,
        // where the plain mean would be 180.
        Vec2 ahead{};
        for (const Stand& stand : stands)
            ahead += stand.frame.ahead();
        const plan::Frame row{stands.front().frame.origin, headingOf(ahead)};
        // Measured from the first stand, x ahead and y to the right. Three parallel gates at 0,
        // 250 and 500 to the right, with setback 70 and depth 130, put the middle 70 + 65 = 135
        // ahead and 250 right, and the width is 500 + 220 = 720.
        float front = 0;
        float left = 0;
        float right = 0;
        for (const Stand& stand : stands) {
            const Vec2 wall = row.measure(stand.frame.at(stand.setback));
            front = std::max(front, wall.x);
            left = std::min(left, wall.y);
            right = std::max(right, wall.y);
        }
        building.frame = {row.at(front + building.depth / 2, (left + right) / 2), headingOf(-ahead)};
        building.width = right - left + 2 * sizes_.standHalfWidth;
    }

    Viewpoint readViewpoint(const JsonValue& value) const {
        value.allowOnly({"at", "height", "lookAt"});
        const Vec2 at = places_.point(value["at"]);
        const Vec2 sight = places_.point(value["lookAt"]) - at;
        const float height = value["height"].number(limits::size);
        // The pitch aims at the ground at `lookAt`: from a height of 200, a place 200 away is 45
        // degrees down.
        return {atHeight(at, height), headingOf(sight), glm::degrees(std::atan2(height, glm::length(sight)))};
    }

    void readFixtures(const JsonValue& file) {
        const JsonValue tower = file["tower"];
        tower.allowOnly({"at", "height"});
        field_.tower = {places_.point(tower["at"]), sizeOr(tower, "height", towerHeight)};

        const std::vector<JsonValue> socks = file["windSocks"].items(2);
        field_.windSocks = {places_.point(socks[0]), places_.point(socks[1])};

        const JsonValue cameras = file["cameras"];
        cameras.allowOnly({"threshold", "sky"});
        field_.thresholdCamera = readViewpoint(cameras["threshold"]);
        field_.skyCamera = readViewpoint(cameras["sky"]);
    }

    Airfield field_;
    // Needed only while reading; the finished airfield holds resolved positions.
    Places places_;
    Sizes sizes_{};
};

} // namespace

const Airfield& airfieldOf(Airport airport) {
    // The reference stays good as other airports are added, because a map does not move its
    // entries. A read that throws stores nothing, so the next call tries again.
    return readOnce<Airfield>(airport, [airport] { return readAirfield(airportFile(airport)); });
}

JsonValue airportFile(Airport airport) {
    const std::string path = fmt::format("airports/{}.json", nameOf(airport));
    return JsonValue::parse(resources().require(path), path);
}

Airfield readAirfield(const JsonValue& file) {
    return AirfieldReader().read(file);
}

} // namespace zv
