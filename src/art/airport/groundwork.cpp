/*
 * Holds the flat layers of an airfield and the plan geometry behind its markings. Outlines and
 * lines are worked out in map coordinates, then fill, stroke, dash and write lay them at one
 * shared pavement level. Since those layers lie in the same plane, nothing but the layer number
 * that addTo deals out decides which covers which.
 */
#include "art/airport/groundwork.h"

#include "art/airport/fine_detail.h"
#include "art/airport/lettering.h"
#include "art/props.h"

namespace zv {
namespace {

/// The landscape has those below.
constexpr int lowestLayer = 10;

} // namespace

void Groundwork::addTo(Object& parent) {
    // Numbers rise in the order of the calls below, from 10 for the shoulders to 18 for the
    // stains, so moving a call changes what covers what. All squares of the small print share
    // number 17.
    int layer = lowestLayer;
    const auto add = [&](const char* name, MeshBuilder& mesh, Material material) {
        material.flatLayer = layer++;
        parent.addChild(name).add<MeshRenderer>(mesh.finish(), std::move(material));
    };
    const Material paved{.surface = Surface::ground};
    const Material painted{.surface = Surface::marking, .blend = Blend::alpha};
    add("Shoulders", shoulders, paved);
    add("Yards", yards, paved);
    add("Aprons", aprons, paved);
    add("ApronLines", apronLines, painted);
    add("Taxiways", taxiways, paved);
    add("Runways", runways, paved);
    add("Markings", markings, painted);
    addFineDetail(parent, smallPrint,
                  {.surface = Surface::marking, .blend = Blend::alpha, .flatLayer = layer++});
    add("Stains", stains, {.surface = Surface::unlit, .blend = Blend::alpha});
}

Outline rectangle(const plan::Frame& frame, float back, float front, float left, float right) {
    return {frame.at(back, left), frame.at(back, right), frame.at(front, right), frame.at(front, left)};
}

Outline grown(std::span<const Vec2> outline, float margin) {
    // The mitres point to the right of the line, which is outward on an anticlockwise outline; the
    // sign of the area flips them for a clockwise one. A negative margin shrinks the outline.
    // Corners keep their count and order.
    Outline result = mitres(outline, true);
    const float outward = signedArea(outline) > 0 ? margin : -margin;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = outline[i] + result[i] * outward;
    return result;
}

Outline shifted(std::span<const Vec2> line, float right) {
    Outline result = mitres(line, false);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = line[i] + result[i] * right;
    return result;
}

Outline looped(Outline outline) {
    outline.push_back(outline.front());
    return outline;
}

Outline chord(const Outline& outline, const plan::Frame& frame, float along) {
    // Cuts a slice 0.1 thick and takes its leftmost and rightmost corners, so the ends are exact
    // only to within that thickness.
    const Outline sliver = plan::sliced(outline, frame, along, 0.1f);
    if (sliver.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(sliver, {}, [&](Vec2 at) { return frame.measure(at).y; });
    return {left, right};
}

std::vector<plan::Frame> stations(std::span<const Vec2> line, float spacing) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    // The spacing is adjusted to divide the whole length evenly, with half a space at either end.
    // A line of 47 at 10 gets 5 stations 9.4 apart, the first at 4.7; a short line still gets one
    // in its middle, and one without length gets none.
    spacing = length / std::max(std::round(length / spacing), 1.0f);

    std::vector<plan::Frame> frames;
    float along = spacing / 2;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const plan::Frame leg = plan::facing(line[i - 1], line[i]);
        const float legLength = glm::distance(line[i - 1], line[i]);
        while (along < legLength) {
            frames.push_back({leg.at(along), leg.heading});
            along += spacing;
        }
        // Carries the remainder over the corner, so that spacing runs on along the line instead of
        // starting afresh on each leg.
        along -= legLength;
    }
    return frames;
}

std::vector<Outline> stretches(std::span<const Vec2> line, float step,
                               const std::function<bool(Vec2)>& wanted) {
    std::vector<Outline> found;
    bool within = false;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const int pieces = static_cast<int>(std::ceil(glm::distance(line[i - 1], line[i]) / step));
        // A leg without length has no pieces; the floor of 1 only prevents a division by zero.
        const Vec2 stride = (line[i] - line[i - 1]) / static_cast<float>(std::max(pieces, 1));
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec2 from = line[i - 1] + stride * static_cast<float>(piece);
            const bool was = std::exchange(within, wanted(from + stride / 2.0f));
            if (!within)
                continue;
            // Each piece is judged by its middle. A wanted piece opens a new stretch, adds a point
            // where the line turns a corner, or else moves the last point on, so a straight run
            // keeps just its two ends.
            if (!was)
                found.push_back({from, from + stride});
            else if (piece == 0)
                found.back().push_back(from + stride);
            else
                found.back().back() = from + stride;
        }
    }
    return found;
}

void fill(MeshBuilder& layer, std::span<const Vec2> outline) {
    // Slicing can leave nothing of an outline, and fewer than three corners enclose no area.
    if (outline.size() >= 3)
        layer.floor(outline, pavementLevel);
}

void stroke(MeshBuilder& layer, std::span<const Vec2> line, float width) {
    layer.strip(line, width, pavementLevel);
}

void dash(MeshBuilder& layer, std::span<const Vec2> line, float width, float length) {
    // Stations two dash lengths apart make gaps as long as dashes: with a length of 10 on a line
    // of 80, dashes cover 5 to 15, 25 to 35 and so on.
    for (const plan::Frame& middle : stations(line, 2 * length))
        fill(layer, rectangle(middle, -length / 2, length / 2, -width / 2, width / 2));
}

void write(MeshBuilder& layer, std::string_view text, const plan::Frame& frame, float height, float stretch) {
    const MeshBuilder::Placed placed(layer, atHeight(frame.origin, pavementLevel), axisY * frame.heading,
                                     {1, 1, stretch});
    letterFlat(layer, text, height);
}

void smudge(MeshBuilder& layer, const plan::Frame& frame, Vec2 radii, Colour colour, float level) {
    constexpr std::uint32_t corners = 6;
    const std::uint32_t centre = layer.paint(colour).vertex(atHeight(frame.origin, level), axisY);
    // The rim is transparent and the colour blends out to it from the centre. The layer is left
    // with this paint, so set a colour before drawing anything else on it.
    layer.paint(colour.withAlpha(0));
    for (const Vec2 spoke : circleOutline(Vec2{0}, 1, corners))
        layer.vertex(atHeight(frame.at(spoke.x * radii.y, -spoke.y * radii.x), level), axisY);
    // Counts on the rim's vertices directly following the centre; the remainder joins the last
    // corner to the first.
    for (std::uint32_t i = 0; i < corners; ++i)
        layer.triangle(centre, centre + 1 + (i + 1) % corners, centre + 1 + i);
}

} // namespace zv
