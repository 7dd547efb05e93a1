// What the radars show behind their targets. A chart is drawn in the world's own coordinates and shows
// exactly the piece of the world that its panel's face covers, so the two agree at any size and heading.
#include "scenes/hud/parts.h"

#include "engine/clock.h"
#include "engine/ui/drawing.h"
#include "presentation/radar/calibration.h"
#include "routes/airfield/airfield.h"
#include "routes/airfield/landscape_file.h"
#include "scenes/hud/radar_screens.h"
#include "scenes/map_layers.h"

namespace zv::hud {
namespace {

constexpr Colour landColour = Colour::hex(0x183337);
constexpr Colour shoreColour = Colour::hex(0x3c7c8c);
constexpr Colour ringColour = Colour::hex(0x8fd0e0, 0.2f);
constexpr Colour scaleColour = Colour::hex(0x8fd0e0, 0.5f);
constexpr Colour sweepColour = Colour::hex(0x5fe8c0);
constexpr Colour pavementColour = Colour::hex(0x476077);
constexpr Colour runwayColour = Colour::hex(0x74899f);
constexpr Colour buildingColour = Colour::hex(0x27789c);

/// As the data tags count distance.
constexpr float unitsPerMile = 2850;

/// Keeps the chart's lettering level while the panel turns.
class UprightLabels : public Component {
public:
    std::vector<Ref<Object>> labels;

private:
    void update() override {
        if (std::exchange(heading_, transform().rotation()) != heading_)
            for (const Ref<Object>& label : labels)
                label->transform().setRotation(noRotation);
    }

    Quat heading_ = noRotation;
};

/// Turns its object clockwise, on the game clock.
class Sweep : public Component {
private:
    static constexpr float degreesPerSecond = 75;

    void update() override { transform().rotateLocal(axisZ, -degreesPerSecond * gameClock().deltaTime()); }
};

class Chart {
public:
    Chart(std::string_view panel, RadarCalibration calibration)
        : face_(requireObject(panel).child("Chart")), centre_(calibration.origin),
          unit_(1 / calibration.scale), radius_(radarFaceRadius * unit_),
          drawing_(face_.add<Drawing>(Area{centre_ - radius_, Vec2{2 * radius_}})),
          upright_(face_.add<UprightLabels>()) {}

    void drawShores(const Landscape& landscape) {
        zv::drawShores(drawing_, landscape, {landColour, radarWater, shoreColour, 2.4f * unit_}, unit_);
    }

    void drawRangeRings(float spacing) {
        for (int ring = 1; ring * spacing < radius_ * 0.9f; ++ring)
            drawing_.ring(centre_, ring * spacing, 1.4f * unit_, ringColour);
    }

    void drawCompass() {
        for (int bearing = 10; bearing < 360; bearing += 10) {
            const Vec2 outward = headingVector(static_cast<float>(bearing));
            const float length = (bearing % 30 == 0 ? 12.0f : 6.0f) * unit_;
            drawing_.stroke({centre_ + outward * (radius_ - length), centre_ + outward * rim()}, 1.6f * unit_,
                            scaleColour);
        }
        addLabel("N", centre_ + Vec2{0, radius_ - 14 * unit_}, theme::accent);
    }

    /// At least `leastWidth` panel units wide.
    void drawRunways(const Airfield& airfield, float leastWidth, Colour colour) {
        for (const Runway& runway : airfield.runways)
            drawing_.stroke({runway.ends[0].frame.origin, runway.ends[1].frame.origin},
                            std::max(runway.width, leastWidth * unit_), colour);
    }

    /// A dashed line out from each threshold.
    void drawApproaches(const Airfield& airfield) {
        constexpr int dashes = 7;
        const float dash = 7 * unit_;
        for (const Runway& runway : airfield.runways)
            for (const Runway::End& end : runway.ends)
                for (int count = 1; count <= dashes; ++count)
                    drawing_.stroke({end.frame.at((1 - 2 * count) * dash), end.frame.at(-2 * count * dash)},
                                    1.5f * unit_, scaleColour);
    }

    void drawPavement(const Airfield& airfield) {
        zv::drawPavement(drawing_, airfield, pavementColour, buildingColour, unit_);
        for (const Stand& stand : airfield.stands)
            drawing_.stroke({stand.laneCorner(), stand.frame.origin}, 1.2f * unit_, runwayColour);
        for (const HoldLine& hold : airfield.holdLines)
            drawing_.stroke({hold.frame.at(0, -hold.width / 2), hold.frame.at(0, hold.width / 2)}, 2 * unit_,
                            theme::accent);
        drawing_.disc(airfield.tower.at, 4 * unit_, theme::accent);
    }

    /// Each just short of its threshold, or on the runway where the chart ends too soon.
    void nameRunways(const Airfield& airfield) {
        for (const Runway& runway : airfield.runways) {
            for (const Runway::End& end : runway.ends) {
                float along = -14 * unit_;
                while (along < runway.length &&
                       glm::distance(end.frame.at(along), centre_) > radius_ - 18 * unit_)
                    along += unit_;
                // Parallel runways lie closer than their names are wide.
                const float aside = end.name.ends_with('L') ? -6.0f : end.name.ends_with('R') ? 6.0f : 0.0f;
                addLabel(end.name, end.frame.at(along, aside * unit_), theme::ink);
            }
        }
    }

    /// A beam with a fading wake.
    void addSweep() {
        constexpr int wedges = 10;
        constexpr float wedgeDegrees = 4;
        Object& sweep = addRect(face_, "Sweep", Layout::fill());
        auto& beam = sweep.add<Drawing>(Area{Vec2{-radius_ / rim()}, Vec2{2 * radius_ / rim()}});
        for (int wedge = 0; wedge < wedges; ++wedge) {
            const auto edge = [&](int i) { return headingVector(-wedgeDegrees * static_cast<float>(i)); };
            beam.fill({Vec2{0}, edge(wedge), edge(wedge + 1)},
                      sweepColour.withAlpha(0.017f * static_cast<float>(wedges - wedge)));
        }
        beam.stroke({Vec2{0}, headingVector(0)}, 0.008f, sweepColour.withAlpha(0.4f));
        sweep.add<Sweep>();
    }

private:
    /// Just inside the face's edge. What reaches farther must be cut to it in every frame, which costs.
    float rim() const { return radius_ - 1.5f * unit_; }

    void addLabel(std::string text, Vec2 place, Colour colour) {
        const Vec2 share = (place - centre_) / (2 * radius_) + 0.5f;
        Text& label =
            theme::addLabel(face_, "Label", {share, {0, 0}, {50, 26}, anchors::centre}, std::move(text),
                            {.font = Font::cockpitBold, .size = 16, .halo = true}, colour);
        upright_.labels.emplace_back(label.object());
    }

    Object& face_;
    Vec2 centre_;
    /// World units to a panel unit.
    float unit_;
    float radius_;
    Drawing& drawing_;
    UprightLabels& upright_;
};

} // namespace

void drawRadarCharts(const Airfield& airfield) {
    const Landscape& landscape = landscapeOf(airfield.airport);

    Chart air{"NewRadarPanel", radarCalibration(airfield.airport)};
    air.drawShores(landscape);
    air.drawRangeRings(unitsPerMile);
    air.drawApproaches(airfield);
    air.drawRunways(airfield, 4, theme::ink);
    air.addSweep();
    air.drawCompass();

    Chart ground{"NewAsdePanel", asdeCalibration(airfield.airport)};
    ground.drawShores(landscape);
    ground.drawPavement(airfield);
    ground.drawRunways(airfield, 0, runwayColour);
    ground.drawCompass();
    ground.nameRunways(airfield);
}

} // namespace zv::hud
