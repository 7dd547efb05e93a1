/*
 * Draws the logo in units of its own, in which the letters are 100 tall, and lets a `Drawing` fit
 * them to the object's rectangle. Letters, centre line and scope are filled outlines, discs and
 * rings on that one drawing. The turning beam and the word on the second line are child objects
 * instead, so their places and sizes are first converted from logo units to the object's.
 */
#include "scenes/menus/logo.h"

#include "engine/clock.h"
#include "engine/ui/drawing.h"
#include "scenes/menus/page.h"

namespace zv::menus {
namespace {

// The letters stand on y = 0 and are 100 tall.
constexpr float wordWidth = 644;
// A corner and a size: 644 / 3.5 makes the view 184 tall, from -80 to 104. That leaves 2 units
// above the scope, whose top is at 102, and room for the second line below.
const Area view{{0, 104 - wordWidth / logoAspect}, {wordWidth, wordWidth / logoAspect}};
const Vec2 scopeCentre{138, 50};
constexpr float scopeRadius = 52;
constexpr float scopeRim = 12;
// The A starts 8 to the left of this, and its axis is 43 to the right of it, at 421.
constexpr float runwayLeft = 378;

// The outline is counted from the letter's own left edge; `drawLogo` adds `left` to it.
struct Letter {
    float left;
    Outline outline;
};

/// From one heading to another, both ends included.
Outline arc(Vec2 centre, float radius, int from, int to, int step) {
    Outline points;
    // The last heading is met only if the step divides the span, as 12 does 156 and 180. Whole
    // degrees keep rounding from losing that point.
    for (int heading = from; heading <= to; heading += step)
        points.push_back(centre + headingVector(static_cast<float>(heading)) * radius);
    return points;
}

/// Open at the left, which saves it a hole.
Outline letterR() {
    // Runs clockwise from the top left: round the bowl, down the leg, up the stem to 55, then
    // along the inside of the bowl and back out at 81.
    Outline points{{0, 100}};
    const Outline outer = arc({44, 68}, 32, 0, 156, 12);
    const Outline inner = arc({43, 68}, 13, 0, 180, 12);
    points.insert(points.end(), outer.begin(), outer.end());
    points.insert(points.end(), {{80, 0}, {56, 0}, {34, 36}, {20, 36}, {20, 0}, {0, 0}, {0, 55}});
    // Backwards, from the bottom of the inner arc at (43, 55) to its top at (43, 81); forwards the
    // outline would cross itself.
    points.insert(points.end(), inner.rbegin(), inner.rend());
    points.emplace_back(0, 81);
    return points;
}

// The second letter is left out, since the scope takes its place between 77 and 204. The last one
// ends at 578 + 66, which is `wordWidth`.
std::vector<Letter> letters() {
    return {
        {0, {{2, 100}, {76, 100}, {76, 84}, {28, 19}, {77, 19}, {77, 0}, {0, 0}, {0, 16}, {48, 81}, {2, 81}}},
        {204, letterR()},
        {290, {{0, 100}, {22, 100}, {48, 27}, {74, 100}, {96, 100}, {59, 0}, {37, 0}}},
        {runwayLeft - 8, {{0, 0}, {40, 100}, {62, 100}, {102, 0}, {82, 0}, {51, 86}, {20, 0}}},
        {482,
         {{0, 0}, {0, 100}, {20, 100}, {60, 36}, {60, 100}, {80, 100}, {80, 0}, {60, 0}, {20, 64}, {20, 0}}},
        {578,
         {{0, 0},
          {0, 100},
          {66, 100},
          {66, 81},
          {20, 81},
          {20, 60},
          {58, 60},
          {58, 41},
          {20, 41},
          {20, 19},
          {66, 19},
          {66, 0}}},
    };
}

/// Turns by the step, since the game clock may be standing still.
class Sweep : public Component {
    static constexpr std::uint64_t stepsPerTurn = 240;

    void update() override {
        // The remainder is taken in whole numbers, so a large step count costs no precision. Step
        // 60 gives a quarter, which is -90 degrees and so clockwise.
        const float share = static_cast<float>(gameClock().step() % stepsPerTurn) / stepsPerTurn;
        transform().setLocalEulerAngles({0, 0, -360 * share});
    }
};

void drawCentreLine(Drawing& drawing) {
    constexpr float middle = runwayLeft + 43;
    // Narrows to nothing at a height of 88, just above the inner tip of the A, for perspective: 5
    // at a height of 20, about 2.4 at 55.
    const auto halfWidth = [](float y) { return 6.5f * (1 - y / 88); };
    // The lower and the upper end of a dash, not a point.
    for (const Vec2 dash : {Vec2{0, 20}, Vec2{28, 41}, Vec2{47, 55}}) {
        const float near = halfWidth(dash.x);
        const float far = halfWidth(dash.y);
        drawing.fill({{middle - near, dash.x},
                      {middle + near, dash.x},
                      {middle + far, dash.y},
                      {middle - far, dash.y}},
                     theme::accent);
    }
}

void drawScope(Drawing& drawing) {
    constexpr float face = scopeRadius - scopeRim;
    // One unit larger than the opening, to reach under the rim and leave no seam.
    drawing.disc(scopeCentre, face + 1, theme::night.withAlpha(0.75f));
    drawing.ring(scopeCentre, face * 0.55f, 1.5f, theme::accent.withAlpha(0.45f));
    // The radius is that of the middle of the band: 46 with a width of 12 covers 40 to 52.
    drawing.ring(scopeCentre, scopeRadius - scopeRim / 2, scopeRim, theme::accent);
    for (const Vec2 blip : {Vec2{-20, 19}, Vec2{24, -14}})
        drawing.disc(scopeCentre + blip, 3.6f, theme::ink);

    // The difference of two placed points drops the drawing's offset and leaves its scale.
    const Vec2 size = drawing.place(Vec2{2 * face}) - drawing.place(Vec2{0});
    const Vec2 position = drawing.place(scopeCentre) - drawing.rect().local().centre();
    // An object of its own, so that turning it leaves the rest of the logo still.
    Object& sweep = addRect(drawing.object(), "Sweep", {.position = position, .size = size});
    sweep.add<Sweep>();
    Drawing& beam = sweep.add<Drawing>(Area{Vec2{-1}, Vec2{2}});
    // Ever narrower sectors on top of one another make the glow that trails the beam.
    for (int trail = 100; trail > 0; trail -= 5) {
        // Twenty sectors all end at the beam: next to it they all overlap, while the last five
        // degrees of the tail have a single layer.
        Outline sector = arc({0, 0}, 1, -trail, 0, 5);
        sector.emplace_back(0, 0);
        beam.fill(std::move(sector), theme::accent.withAlpha(0.05f));
    }
    beam.stroke({{0, 0}, {0, 1}}, 0.07f, theme::ink);
    beam.disc({0, 0}, 0.09f, theme::ink);
}

/// "TOWER", between the stripes of two thresholds.
void drawSecondLine(Drawing& drawing) {
    // The stripes leave 128 to 516 free, and the word's box, 380 wide, takes 132 to 512 of that.
    constexpr float stripeLength = 128;
    constexpr float middle = -50;
    for (const float y : {middle - 13, middle, middle + 13})
        for (const float left : {0.0f, wordWidth - stripeLength})
            drawing.stroke({{left, y}, {left + stripeLength, y}}, 5.5f, theme::ink.withAlpha(0.85f));

    // The object's units to one logo unit, about 0.78 at a width of 500. The label is not part of
    // the drawing, so its box and type size need it.
    const float unit = drawing.place({1, 0}).x - drawing.place({0, 0}).x;
    const Vec2 position = drawing.place({wordWidth / 2, middle}) - drawing.rect().local().centre();
    theme::addLabel(drawing.object(), "Tower", {.position = position, .size = Vec2{380, 64} * unit}, "TOWER",
                    {.font = Font::bold, .size = 58 * unit, .tracking = 0.46f}, theme::accent);
}

} // namespace

void drawLogo(Object& object) {
    Drawing& drawing = object.add<Drawing>(view);
    for (Letter& letter : letters()) {
        // Changes the list made for this call, which is why the outlines can be moved out below.
        for (Vec2& point : letter.outline)
            point.x += letter.left;
        drawing.fill(std::move(letter.outline), theme::ink);
    }
    drawCentreLine(drawing);
    drawScope(drawing);
    drawSecondLine(drawing);
}

} // namespace zv::menus
