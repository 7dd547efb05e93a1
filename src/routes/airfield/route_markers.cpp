#include "routes/airfield/route_markers.h"

#include "aircraft/aircraft.h"
#include "routes/airfield/file_limits.h"
#include "routes/airfield/turn_leads.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

/// A marker measured from the threshold. One with a `mirror` lies `out` to the left, and its mirror image
/// as far to the right.
struct PatternRow {
    std::string_view name;
    std::string_view mirror;
    float along;
    float out;
};

constexpr PatternRow arrivalPattern[] = {
    {"spawn_ld", "spawn_rd", 300, 2800},
    {"spawn_lb", "spawn_rb", -5700, 6400},
    {"ld", "rd", -5000, 2800},
    {"lb", "rb", -5900, 1900},
    {"finalLb", "finalRb", -5700, 500},
    {"final", "", -3800, 0},
    {"final2", "", -2400, 0},
    {"final3", "", -1100, 0},
    {"threshold", "", 0, 0},
    {"delayDeceleration", "", 400, 0},
    {"goAroundEndOfPath", "", 9000, 0},
};

constexpr PatternRow departurePattern[] = {
    {"departureTurn", "", 4600, 0},
    {"endOfPath1", "endOfPath2", 9500, 3200},
};

/// The rotation points, as shares of the runway's length.
constexpr std::pair<std::string_view, float> rotationShares[] = {
    {"rotate_s", 0.36f}, {"rotate_m", 0.48f}, {"rotate_l", 0.55f}};

/// The distances that differ between an airport of airliners and one of floatplanes.
struct Clearances {
    float circuitHeight;
    float hold;       ///< of a hold marker from the runway's centre line
    float pastHold;   ///< of the point beyond the crossed runway
    float paint;      ///< how far beyond its marker the hold line is painted
    float lineUp;     ///< down the runway from the entry
    float accelerate; ///< likewise
    float gateTurn;   ///< the radius of the turn onto a stand, made while slowing down
    float gateRoll;   ///< how far an aircraft rolls after its gate stop fires
};

constexpr Clearances paved{800, 130, 130, 20, 170, 240, 40, 9};
constexpr Clearances afloat{480, 80, 100, -10, 110, 165, 23, 11};

// How the rules of the air and the ground behave, as far as the markers must allow for it.
constexpr int lastGateThatNarrowsBox = 7;
constexpr float standingTurn = 0.65f; ///< the room that a turn from rest takes, against one at taxi speed

/// Rocky Mountain's aircraft come onto their stands faster than the others', and roll this much further.
constexpr float briskGateRoll = 8;

constexpr float holdToPastHold = 45;
constexpr float exitToTaxiShort = 90;
constexpr float decelerateBeforeExit = 300;
constexpr int tagArrowCount = 6;
/// Where markers go that a route builds and must never meet.
constexpr Vec2 nowhere{-90000, -90000};

class RouteReader {
public:
    RouteReader(const JsonValue& route, const Places& places, Airfield& airfield)
        : route_(route), places_(places), airfield_(airfield), clear_(airfield.afloat ? afloat : paved) {
        group_.key = route.key();
        group_.runway = route["runway"].text();
        runway_ = &runwayNamed(route["runway"]);
        threshold_ = airfield.runwayEnd(group_.runway)->frame;
    }

    MarkerGroup read(const std::optional<JsonValue>& airportPattern) {
        if (group_.key.starts_with("Arr_"))
            deriveArrival(airportPattern);
        else if (group_.key.starts_with("Dep_"))
            deriveDeparture(airportPattern);
        else
            route_.fail("a route key begins with Arr_ or Dep_");

        for (const JsonValue& crossing : route_.membersOf("crossings"))
            deriveCrossing(crossing);
        for (const JsonValue& leg : route_.membersOf("holdBeforeCorner"))
            holdBeforeCorner(leg);
        for (const JsonValue& name : route_.itemsOf("unused"))
            put(name.text(), nowhere);
        for (const JsonValue& marker : route_.membersOf("markers"))
            put(marker.key(), places_.point(marker));

        for (const auto& hold : holds_)
            paint(hold);
        return std::move(group_);
    }

private:
    struct Hold {
        std::string marker;
        float heading;
        const Runway* runway;
        std::optional<Vec2> line; ///< where it is painted, if not just beyond the marker
    };

    float gateRoll() const {
        return clear_.gateRoll + (airfield_.airport == Airport::RavodEdivider ? briskGateRoll : 0);
    }

    const Runway& runwayNamed(const JsonValue& name) const {
        const Runway* runway = airfield_.runwayOf(name.text());
        if (!runway)
            name.fail(fmt::format("no runway has the end \"{}\"", name.text()));
        return *runway;
    }

    /// A marker that is put again moves, and keeps its height.
    void put(std::string_view name, Vec2 point, float height = 0) {
        const auto found = std::ranges::find(group_.markers, name, &Marker::name);
        if (found == group_.markers.end())
            group_.markers.push_back({std::string(name), atHeight(point, height)});
        else
            found->position = atHeight(point, found->position.y);
    }

    void putPattern(std::span<const PatternRow> rows, const std::optional<JsonValue>& airportPattern) {
        for (PatternRow row : rows) {
            for (const std::optional<JsonValue>& pattern : {airportPattern, route_.find("pattern")})
                if (const auto own = pattern ? pattern->find(row.name) : std::nullopt) {
                    row.along = own->items(2)[0].number(limits::coordinate);
                    row.out = own->items(2)[1].number(limits::coordinate);
                }
            // An arrival that joins on base is on the glide path from its first moment.
            const float height = row.name == "spawn_lb"
                                     ? Aircraft::glideSlope * std::hypot(row.along, row.out)
                                 : row.mirror.empty() ? 0
                                                      : clear_.circuitHeight;
            put(row.name, threshold_.at(row.along, -row.out), height);
            if (!row.mirror.empty())
                put(row.mirror, threshold_.at(row.along, row.out), height);
        }
    }

    void putTagArrows(Vec2 sideways, Vec2 down) {
        for (int arrow = 1; arrow <= tagArrowCount; ++arrow)
            put(fmt::format("changeArrowDirection{}", arrow), sideways);
        put("changeArrowDirectionDown", down);
    }

    void deriveArrival(const std::optional<JsonValue>& airportPattern) {
        route_.allowOnly(
            {"runway", "pattern", "exit", "earlyExit", "crossings", "leadIns", "unused", "markers"});
        putPattern(arrivalPattern, airportPattern);
        const plan::Frame exit = deriveExit(route_["exit"], "");
        if (const auto earlyExit = route_.find("earlyExit"))
            deriveExit(*earlyExit, "_early");
        putTagArrows(exit.origin, places_.point(route_["markers"]["parkingQueue"]));
        for (const JsonValue& leadIn : route_.itemsOf("leadIns"))
            deriveLeadIn(leadIn);
    }

    /// `leg` leads off the runway from its centre line.
    plan::Frame deriveExit(const JsonValue& leg, std::string_view suffix) {
        const std::vector<JsonValue> ends = leg.items(2);
        const plan::Frame off = plan::facing(places_.point(ends[0]), places_.point(ends[1]));
        if (!runway_->covers(off.origin))
            ends[0].fail(fmt::format("is not on runway {}", group_.runway));
        const float along = threshold_.measure(off.origin).x;
        put(fmt::format("decelerateForExit{}", suffix), threshold_.at(along - decelerateBeforeExit));
        put(fmt::format("exit{}", suffix), off.origin);
        put(fmt::format("makeAircraftATaxiShort{}", suffix), off.at(exitToTaxiShort));
        return off;
    }

    /// Gates in the order that an aircraft passes them, on a lane that it enters at `from`.
    void deriveLeadIn(const JsonValue& leadIn) {
        leadIn.allowOnly({"from", "gates", "narrowed"});
        Vec2 from = places_.point(leadIn["from"]);
        float box = leadIn.find("narrowed") && leadIn["narrowed"].flag() ? narrowBox : wideBox;
        for (const JsonValue& gate : leadIn["gates"].items()) {
            const Stand* stand = airfield_.stand(gate.integer());
            if (!stand)
                gate.fail("the airport has no such gate");
            const Vec2 in = plan::facing(from, stand->laneCorner()).ahead();
            const Vec2 out = stand->frame.ahead();
            put(fmt::format("gateAlign{}", stand->gate),
                turnMarker(stand->laneCorner(), in, out, clear_.gateTurn, box));
            if (stand->gate <= lastGateThatNarrowsBox)
                box = narrowBox;
            put(fmt::format("gateStop{}", stand->gate), stand->frame.at(reach(box, out) - gateRoll()));
            from = stand->laneCorner();
        }
    }

    void deriveDeparture(const std::optional<JsonValue>& airportPattern) {
        route_.allowOnly(
            {"runway", "pattern", "entry", "crossings", "holdBeforeCorner", "unused", "markers"});
        for (const Stand& stand : airfield_.stands)
            put(fmt::format("pushbackStop{}", stand.gate),
                stand.frame.at(-stand.pushback - reach(wideBox, stand.frame.ahead())));
        deriveEntry(route_["entry"]);
        for (const auto& [name, share] : rotationShares)
            put(name, threshold_.at(runway_->length * share));
        putPattern(departurePattern, airportPattern);
    }

    /// `leg` leads from a taxiway onto the runway.
    void deriveEntry(const JsonValue& leg) {
        const std::vector<JsonValue> ends = leg.items(2);
        const Approach way = approach(leg, ends[0], ends[1], *runway_);
        const Vec2 in = way.frame.ahead();
        const float holdAt = -clear_.hold * way.slant;
        putHold("holdShortLine", way, *runway_);
        put("pastHoldShortLine", way.frame.at(holdAt + holdToPastHold));
        put("turnToLineUp",
            turnMarker(way.frame.origin, in, threshold_.ahead(), taxiTurnRadius(airfield_.afloat), wideBox));
        const float along = threshold_.measure(way.frame.origin).x;
        put("lineUp", threshold_.at(along + clear_.lineUp));
        put("accelerate", threshold_.at(along + clear_.accelerate));
        putTagArrows(places_.point(ends[0]), way.frame.at(holdAt + holdToPastHold));
    }

    /// `"holdForOther2": ["04R", from, to]` also gives `pastHoldForOther2`.
    void deriveCrossing(const JsonValue& crossing) {
        if (!crossing.key().starts_with("holdForOther"))
            crossing.fail("a crossing is named after its hold marker: holdForOther, holdForOther1, ...");
        const std::vector<JsonValue> terms = crossing.items(3);
        const Runway& crossed = runwayNamed(terms[0]);
        const Approach way = approach(crossing, terms[1], terms[2], crossed);
        putHold(crossing.key(), way, crossed);
        put("pastH" + crossing.key().substr(1), way.frame.at(clear_.pastHold * way.slant));
    }

    struct Approach {
        plan::Frame frame; ///< where the leg meets the centre line, facing along the leg
        float slant;       ///< units along the leg for one away from the centre line
    };

    Approach approach(const JsonValue& leg, const JsonValue& from, const JsonValue& to,
                      const Runway& runway) const {
        const plan::Frame way = plan::facing(places_.point(from), places_.point(to));
        const plan::Frame& centreLine = runway.ends[0].frame;
        const std::optional<Vec2> meeting = plan::meeting(way, centreLine);
        if (!meeting || !runway.covers(*meeting) || way.measure(*meeting).x <= 0)
            leg.fail(
                fmt::format("does not lead onto runway {}-{}", runway.ends[0].name, runway.ends[1].name));
        return {{*meeting, way.heading}, 1 / std::abs(glm::dot(way.ahead(), rightOf(centreLine.ahead())))};
    }

    void putHold(const std::string& name, const Approach& way, const Runway& runway) {
        put(name, way.frame.at(-clear_.hold * way.slant));
        holds_.push_back({name, way.frame.heading, &runway, std::nullopt});
    }

    /// For a route that has no point to spare for the last corner before a runway: the hold marker makes the
    /// turn, and the aircraft waits at the start of the curve with the line painted at its end.
    void holdBeforeCorner(const JsonValue& leg) {
        const auto hold = std::ranges::find(holds_, leg.key(), &Hold::marker);
        if (hold == holds_.end())
            leg.fail("is not one of this route's hold markers");
        const std::vector<JsonValue> ends = leg.items(2);
        const plan::Frame out{places_.point(ends[1]), hold->heading};
        const Vec2 in = plan::facing(places_.point(ends[0]), out.origin).ahead();
        const float radius = taxiTurnRadius(airfield_.afloat);
        put(hold->marker, turnMarker(out.origin, in, out.ahead(), radius * standingTurn, wideBox));
        hold->line = out.at(radius + clear_.paint);
        if (hold->marker == "holdShortLine")
            put("pastHoldShortLine", out.at(radius + holdToPastHold));
    }

    /// Painted last, so that the line follows a marker that the file has moved.
    void paint(const Hold& hold) {
        constexpr float sameLine = 25;
        const plan::Frame marker{onMap(group_.find(hold.marker)->position), hold.heading};
        const Vec2 middle = hold.line.value_or(marker.at(clear_.paint));
        if (std::ranges::any_of(airfield_.holdLines, [&](const HoldLine& line) {
                return glm::distance(line.frame.origin, middle) < sameLine;
            }))
            return;
        const auto under = std::ranges::min_element(airfield_.taxiways, {}, [&](const Taxiway& taxiway) {
            return distanceToLine(middle, taxiway.centreLine);
        });
        if (under == airfield_.taxiways.end())
            route_.fail("there is no taxiway to hold on");
        airfield_.holdLines.push_back(
            {{middle, hold.heading},
             under->width,
             fmt::format("{}-{}", hold.runway->ends[0].name, hold.runway->ends[1].name)});
    }

    const JsonValue& route_;
    const Places& places_;
    Airfield& airfield_;
    const Clearances& clear_;
    const Runway* runway_ = nullptr;
    plan::Frame threshold_;
    MarkerGroup group_;
    std::vector<Hold> holds_;
};

} // namespace

void readRouteMarkers(const JsonValue& file, const Places& places, Airfield& airfield) {
    for (const JsonValue& route : file["routes"].members())
        airfield.routes.push_back(RouteReader(route, places, airfield).read(file.find("pattern")));
}

} // namespace zv
