/*
 * Turns text into flat strips of mesh by looking up each character's pen strokes on a small grid.
 * The grid measures the centre lines of the strokes, so half a stroke sticks out on every side,
 * and sizes are worked out from the grid plus one stroke. letterFlat does the drawing,
 * letterUpright tilts its result, and letteringWidth uses the same scale so that a sign can be
 * sized beforehand.
 */
#include "art/airport/lettering.h"

#include <algorithm>

namespace zv {
namespace {

// A letter is drawn on a grid 4 wide and 6 high.
constexpr float gridWidth = 4;
constexpr float gridHeight = 6;
constexpr float stroke = 1.15f;
// The grid's 4 plus the stroke's 1.15 leaves a gap of 1.15 between full-width letters.
constexpr float advance = 6.3f;

struct Glyph {
    char character;
    /// Each pair of digits is a point of the grid, and a space lifts the pen.
    std::string_view strokes;
};

// For example, "060040" goes from (0,6) down to (0,0) and across to (4,0).
constexpr Glyph glyphs[] = {
    {'0', "100105163645413010"},
    {'1', "152620"},
    {'2', "0516364544010040"},
    {'3', "05163645443323 334241301001"},
    {'4', "3036030242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "06464510"},
    {'8', "130405163645443313 1302011030414233"},
    {'9', "10304145361605041343"},
    {'A', "000416364440 0242"},
    {'B', "033344453606003041423303"},
    {'C', "4536160501103041"},
    {'D', "000636454130 0030"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'K', "0006 461303 1340"},
    {'L', "060040"},
    {'M', "0006 4046 062346"},
    {'N', "0006 4046 0541"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "06032043 4346"},
    {'W', "0006 4046 002340"},
    {'Y', "0605234546 2320"},
    {'-', "1333"},
};

// Needs at least two points. A line that returns to its start drops the repeated point and is
// joined up. An open one is lengthened by half a stroke at both ends, to reach as far as the outer
// edge of a stroke that runs across. The line is left empty for the next stroke.
void drawStroke(MeshBuilder& mesh, Outline& line) {
    const bool closed = line.front() == line.back();
    if (closed) {
        line.pop_back();
    } else {
        line.front() += directionOf(line.front() - line[1]) * (stroke / 2);
        line.back() += directionOf(line.back() - line[line.size() - 2]) * (stroke / 2);
    }
    mesh.strip(line, stroke, 0, closed);
    line.clear();
}

void drawGlyph(MeshBuilder& mesh, std::string_view strokes, Vec2 corner) {
    Outline line;
    for (std::size_t i = 0; i < strokes.size(); i += 2) {
        // A space ends the stroke, and the extra step puts `i` back on the first digit of a pair.
        // The last stroke has no space after it, so it is drawn after the loop.
        if (strokes[i] == ' ') {
            drawStroke(mesh, line);
            ++i;
        }
        line.push_back(corner + Vec2{strokes[i] - '0', strokes[i + 1] - '0'});
    }
    drawStroke(mesh, line);
}

float gridSpan(std::string_view text) {
    // `size()` is unsigned, so it is converted before 1 is taken off.
    return advance * (static_cast<float>(text.size()) - 1) + gridWidth;
}

} // namespace

float letteringWidth(std::string_view text, float height) {
    // Two characters at height 3.4 give (10.3 + 1.15) * 3.4 / 7.15, about 5.44.
    return (gridSpan(text) + stroke) * height / (gridHeight + stroke);
}

void letterFlat(MeshBuilder& mesh, std::string_view text, float height) {
    const MeshBuilder::Placed scaled(mesh, Vec3{0}, Vec3{0}, Vec3{height / (gridHeight + stroke)});
    Vec2 corner{-gridSpan(text) / 2, -gridHeight / 2};
    for (const char character : text) {
        if (const auto glyph = std::ranges::find(glyphs, character, &Glyph::character);
            glyph != std::end(glyphs))
            drawGlyph(mesh, glyph->strokes, corner);
        // Moves on even when no glyph was found, which is what leaves the space.
        corner.x += advance;
    }
}

void letterUpright(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height) {
    const MeshBuilder::Placed upright(mesh, centre, {-90, 180, 0});
    letterFlat(mesh, text, height);
}

} // namespace zv
