/*
 * Draws an airport's water, land, pavement and runways, then marks the runways that one traffic
 * pattern uses. `frame` picks the scale and the middle, and `Diagram` holds the scale and the
 * canvas while its calls paint over one another: ground first, then lit runways, then arrows and
 * plates. Markings are measured in layout units and multiplied by the scale, so they look equally
 * large on small and large fields.
 */
#include "scenes/menus/runway_diagram.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing.h"
#include "routes/airfield/airfield_file.h"
#include "routes/airfield/landscape_file.h"
#include "routes/common/airport_facts.h"
#include "scenes/map_layers.h"
#include "scenes/menus/page.h"

namespace zv::menus {
namespace {

constexpr Colour waterColour = Colour::hex(0x10304f);
constexpr Colour shoreColour = Colour::hex(0x2f6488);
constexpr Colour landColour = Colour::hex(0x22383c);
constexpr Colour groundsColour = Colour::hex(0x2b4a44);
constexpr Colour pavementColour = Colour::hex(0x4d6577);
constexpr Colour buildingColour = Colour::hex(0x8399ad);

// In layout units, outwards from the end of a runway.
constexpr float arrowStart = 7;
constexpr float arrowEnd = 58;
// The plate's middle, 16 beyond the arrow's tail. Half a plate's height is 12, which leaves 4
// between them on a north-south runway.
constexpr float plateAt = 74;
constexpr float leastRunwayWidth = 9;
const Vec2 plateSize{42, 24};

/// Scene units to a layout unit, and the middle, at which the runways fit with their arrows.
struct Framing {
    float unit;
    Vec2 centre;
};

// Tries coarser scales in steps of 2% until the field and a plate at each runway end fit. The
// plates' reach in scene units grows with `unit`, so the bounds are worked out anew on each pass.
// The loop needs a `size` with room for the plates alone: those of one runway stay over 148 layout
// units apart at any scale.
Framing frame(const Airfield& field, Vec2 size) {
    const auto [least, most] = field.bounds();
    const Vec2 room = size - 2.0f * Vec2{36, 26};
    for (float unit = 1;; unit *= 1.02f) {
        Vec2 low = least;
        Vec2 high = most;
        for (const Runway& runway : field.runways) {
            for (const Runway::End& end : runway.ends) {
                low = glm::min(low, end.frame.at(-plateAt * unit));
                high = glm::max(high, end.frame.at(-plateAt * unit));
            }
        }
        const Vec2 needed = (high - low) / unit;
        if (needed.x <= room.x && needed.y <= room.y)
            return {unit, (low + high) / 2.0f};
    }
}

class Diagram {
public:
    Diagram(Object& object, const Airfield& field, Vec2 size, Framing framing)
        : field_(field), unit_(framing.unit),
          drawing_(object.add<Drawing>(Area{framing.centre - size * unit_ / 2.0f, size * unit_})) {}

    void drawGround(const Landscape& landscape) {
        drawing_.disc(drawing_.view.centre(), glm::length(drawing_.view.size), waterColour);
        drawShores(drawing_, landscape, {landColour, waterColour, shoreColour, 4 * unit_}, unit_);
        drawing_.fill(landscape.grounds, groundsColour);

        const Colour pavement = field_.afloat ? shoreColour.shaded(0.75f) : pavementColour;
        drawPavement(drawing_, field_, pavement, buildingColour, unit_);
        for (const Runway& runway : field_.runways)
            drawing_.stroke({runway.ends[0].frame.origin, runway.ends[1].frame.origin}, widthOf(runway),
                            pavement);
    }

    void lightRunway(std::string_view name) {
        const Runway& runway = runwayOf(name);
        const plan::Frame& from = runway.ends[0].frame;
        drawing_.stroke({from.origin, from.at(runway.length)}, widthOf(runway), theme::ink);
        const float dash = 7 * unit_;
        // Dashes and gaps are equally long. A runway of 20 dash lengths has dashes starting at 1,
        // 3 and so on up to 17, which leaves two lengths bare at the far end. One shorter than
        // four lengths gets none.
        for (int count = 1; count + 2 < static_cast<int>(runway.length / dash); count += 2) {
            const float along = static_cast<float>(count) * dash;
            drawing_.stroke({from.at(along), from.at(along + dash)}, 1.4f * unit_, pavementColour);
        }
    }

    // The arrow starts 58 layout units before the threshold and its tip stops 7 short of it.
    // `name` must be an end on this field, as the pointer is used unchecked.
    void markArrival(std::string_view name, std::span<const RunwayChoice> all) {
        const plan::Frame& threshold = field_.runwayEnd(name)->frame;
        drawArrow({threshold.at(-arrowEnd * unit_), threshold.heading}, arrivalColour);

        const Vec2 position = drawing_.place(placeOfPlate(threshold, all)) - drawing_.rect().local().centre();
        Object& plate =
            addFill(drawing_.object(), "Plate", {.position = position, .size = plateSize}, arrivalColour, 6)
                .object();
        theme::addLabel(plate, "Text", Layout::fill(), std::string{name}, figures(16), theme::night);
    }

    void markDeparture(std::string_view name) {
        const plan::Frame& threshold = field_.runwayEnd(name)->frame;
        // Past the far end of the runway, with the tail 7 layout units beyond it and the tip 58.
        drawArrow({threshold.at(runwayOf(name).length + arrowStart * unit_), threshold.heading},
                  departureColour);
    }

private:
    const Runway& runwayOf(std::string_view end) const {
        const Runway* runway = field_.runwayOf(end);
        if (!runway)
            throwMissing("runway " + std::string{end});
        return *runway;
    }

    /// At the tail of its arrow, or beside it where the tail lies on another arrow.
    Vec2 placeOfPlate(const plan::Frame& threshold, std::span<const RunwayChoice> all) const {
        const Vec2 tail = threshold.at(-plateAt * unit_);
        for (const RunwayChoice& runway : all) {
            const plan::Frame& other = field_.runwayEnd(runway.arrival.runwayUsing)->frame;
            const float clearance = distanceToSegment(tail, other.origin, other.at(-arrowEnd * unit_));
            // Comparing addresses keeps an end's own arrow from counting as an obstacle, even if
            // the end is listed twice. A plate that has to move goes halfway along its arrow and
            // 33.6 layout units aside: less half its width of 42, that leaves 12.6, just clear of
            // the arrowhead's 11.
            if (&other != &threshold && clearance < plateSize.y * unit_)
                return threshold.at(-arrowEnd / 2 * unit_, -plateSize.x * 0.8f * unit_);
        }
        return tail;
    }

    // At 10 scene units to a layout unit, a runway 45 wide is drawn 90 wide, so that it still
    // shows.
    float widthOf(const Runway& runway) const { return std::max(runway.width, leastRunwayWidth * unit_); }

    void drawArrow(const plan::Frame& tail, Colour colour) {
        constexpr float tip = arrowEnd - arrowStart;
        constexpr float neck = tip - 20;
        // Runs along the heading from the tail at 0 to the tip at 51. The shaft is 7 wide and the
        // head 22.
        Outline arrow{{0, -3.5f},     {neck, -3.5f}, {neck - 2, -11}, {tip, 0},
                      {neck - 2, 11}, {neck, 3.5f},  {0, 3.5f}};
        for (Vec2& point : arrow)
            point = tail.at(point.x * unit_, point.y * unit_);
        drawing_.fill(std::move(arrow), colour);
    }

    const Airfield& field_;
    float unit_;
    Drawing& drawing_;
};

} // namespace

void drawRunwayDiagram(Object& object, Airport airport, TrafficPattern pattern) {
    const Airfield& field = airfieldOf(airport);
    const Vec2 size = object.require<Rect>().size();
    object.add<Mask>(theme::buttonRadius);

    Diagram diagram{object, field, size, frame(field, size)};
    diagram.drawGround(landscapeOf(airport));
    const std::vector<RunwayChoice>& runways = factsOf(airport).in(pattern).runways;
    // All runways are lit before the first arrow is drawn, since a runway lit later could cover an
    // arrow that lies across it.
    for (const RunwayChoice& runway : runways) {
        diagram.lightRunway(runway.arrival.runwayUsing);
        diagram.lightRunway(runway.departure.runwayUsing);
    }
    for (const RunwayChoice& runway : runways) {
        diagram.markArrival(runway.arrival.runwayUsing, runways);
        diagram.markDeparture(runway.departure.runwayUsing);
    }
}

} // namespace zv::menus
