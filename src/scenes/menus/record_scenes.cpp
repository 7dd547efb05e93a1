// The player's own best results and awards.
#include "scenes/menus/screens.h"

#include "frontend/records/local_high_scores.h"
#include "leaderboards/boards.h"
#include "scenes/menus/badges.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/page.h"
#include "scenes/menus/record_table.h"

#include <fmt/core.h>

namespace zv::menus {
namespace {

using theme::Tone;
using Shape = AwardLook::Shape;

constexpr float resultsWidth = 936;
constexpr float firstModeAt = 204;
constexpr float modeWidth = 158;
// Follows the last mode's column, so another mode in `trafficModes` moves it and needs a wider
// table.
constexpr float airportAwardAt = firstModeAt + trafficModes.size() * modeWidth;

// Relies on the traffic modes having the indices from 0 upwards; the mode with index 1 starts at
// 362.
float columnOf(GameMode mode) {
    return firstModeAt + static_cast<float>(indexOf(mode)) * modeWidth;
}

// Heads sit on the table itself, while the cells under them are counted from a row, hence the
// `rowMargin` added to both lines.
void addColumnHead(Object& table, float left, float width, std::string title, std::string note,
                   Colour colour) {
    theme::addLabel(table, "Head", box(rowMargin + left, 12, width, 20), std::move(title), heading(13),
                    colour);
    theme::addLabel(table, "Note", box(rowMargin + left, 31, width, 18), std::move(note),
                    prose(12.5f, anchors::left), theme::faintInk);
}

// Builds the table and at the same time gives the screen its handles: badges by award key, result
// texts by airport and mode index. The texts start out empty.
void addResults(Page& page, LocalHighScores& screen) {
    Object& table =
        theme::addPanel(page.sheet(), "Results", box(margin, body::top, resultsWidth, body::height));
    for (const GameMode mode : trafficModes)
        addColumnHead(table, columnOf(mode), modeWidth, std::string{titleOf(mode)},
                      fmt::format("Award at {} planes", movementsForAward(mode)), entryOf(mode).colour);
    addColumnHead(table, airportAwardAt, 80, "ZORVANE", "Win all four", airportAwardLook.colour);

    for (const Airport airport : allAirports) {
        Object& row = addTableRow(table, indexOf(airport), 58, 57);
        addAirportCell(row, airport);
        for (const GameMode mode : trafficModes) {
            // Serves both as the object's name and as the key in `greyBadges`, so the two cannot
            // drift apart.
            const std::string award = modeAwardKey(airport, mode);
            screen.greyBadges[award] =
                addAward(row, award, cell(columnOf(mode) - 4, 46, 46), lookOfAward(mode));
            // Starts 4 units after the badge, which covers -4 to 42 of the column, and ends 8
            // before the next column.
            screen.results[indexOf(airport)][indexOf(mode)] =
                theme::addLabel(row, bestResultKey(airport, mode), cell(columnOf(mode) + 46, modeWidth - 54),
                                "", {.size = 16, .align = anchors::left});
        }
        const std::string award = airportAwardKey(airport);
        screen.greyBadges[award] = addAward(row, award, cell(airportAwardAt + 10, 48, 48), airportAwardLook);
    }
}

// An award that belongs to no airport or mode; its key also names the badge's object.
struct SingleAward {
    const char* key;
    const char* caption;
    AwardLook look;
};

void addSingleAwards(Object& card, LocalHighScores& screen) {
    // The order fills the grid row by row. The keys go into the same map as those of the table, so
    // they must differ from them, or one badge would replace another.
    const std::array<SingleAward, 8> awards{{
        {"landing", "First\nlanding", {Shape::hexagon, Colour::hex(0x4fc3f7), Icon::flightLand}},
        {"takeoff", "First\ntake-off", {Shape::hexagon, theme::good, Icon::flightTakeoff}},
        {"fire",
         "Fire\nput out",
         {Shape::hexagon, entryOf(GameMode::fire).colour, Icon::localFireDepartment}},
        {"crash1", "First\ncrash", {Shape::hexagon, crashColour, Icon::warning}},
        {"crash10", "10\ncrashes", {Shape::hexagon, crashColour, {}, "10"}},
        {"crash25", "25\ncrashes", {Shape::hexagon, crashColour, {}, "25"}},
        {"crash50", "50\ncrashes", {Shape::hexagon, crashColour, {}, "50"}},
        {"crash100", "100\ncrashes", {Shape::hexagon, crashColour, {}, "100"}},
    }};
    theme::addLabel(card, "Title", box(18, 12, 200, 20), "MILESTONES", heading(13), theme::accent);
    // Three columns of 82 and 11 on either side make up the card's 268. Three rows of 112 from 44
    // end at 380, within its 388.
    const Vec2 pitch{82, 112};
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const SingleAward& award = awards[index];
        // The remainder picks the column and the whole quotient the row: index 4 is the middle of
        // the second row, at (93, 156).
        const Vec2 corner = Vec2{11, 44} + Vec2{index % 3, index / 3} * pitch;
        Object& place = addRect(card, "Place", box(corner.x, corner.y, pitch.x, pitch.y));
        // The badge is 62 tall, which leaves 6 above the caption at 68.
        screen.greyBadges[award.key] =
            addAward(place, award.key, {anchors::top, {0, 0}, Vec2{62}}, award.look);
        theme::addLabel(place, "Caption", box(0, 68, pitch.x, 32), award.caption,
                        {.size = 13, .align = anchors::top, .lineSpacing = 1.15f}, theme::faintInk);
    }
}

// Returns the empty time at the right of the row, for the caller to keep in the screen's matching
// field. The three cells end at 164 + 68, the row's full 232.
Text& addFireTime(Object& card, const char* name, GameMode mode, float top) {
    Object& row = addRect(card, "Row", box(18, top, 232, 36));
    theme::addIcon(row, "Icon", cell(0, 24, 24), entryOf(mode).icon, entryOf(mode).colour);
    theme::addLabel(row, "Mode", cell(32, 130), std::string{titleOf(mode)}, heading(14));
    return theme::addLabel(row, name, cell(164, 68), "", figures(18, anchors::right));
}

} // namespace

void buildLocalHighScores(Object& root) {
    Page page{root, &mobile_localHighScores};
    // Comes before everything that needs it: the builders below store their texts and badges in
    // it, and the buttons' callbacks refer to it.
    auto& screen = page.sheet().add<LocalHighScores>();
    page.addBackdrop(pictures::title);
    page.addHeader("SCORES AND AWARDS", "Your best shift at each airport, in each mode.");
    addResults(page, screen);

    // The right-hand column starts at 980 and is 268 wide, so it ends at 1248, a margin short of
    // the sheet's edge.
    constexpr float left = margin + resultsWidth + gap;
    constexpr float width = body::width - resultsWidth - gap;
    // What is left of the body's 524 goes to the fires: 124 after the gap, enough for a title and
    // two rows, the lower of which ends at 112. A taller awards card would squeeze them.
    constexpr float awardsHeight = 388;
    addSingleAwards(theme::addPanel(page.sheet(), "Awards", box(left, body::top, width, awardsHeight)),
                    screen);
    Object& fires =
        theme::addPanel(page.sheet(), "Fires",
                        box(left, body::top + awardsHeight + gap, width, body::height - awardsHeight - gap));
    theme::addLabel(fires, "Title", box(18, 12, 232, 20), "CASTLEGAR'S FASTEST FIRES", heading(13),
                    theme::accent);
    // The field, the object's name and the mode must be changed together; the name is plain text
    // that the compiler cannot check.
    screen.castlegar_fire_reg = addFireTime(fires, "castlegar_fire_reg", GameMode::fire, 38);
    screen.castlegar_fire_large = addFireTime(fires, "castlegar_fire_large", GameMode::largeFire, 76);

    page.addButton("mainMenu", page.footerLeft(), mainMenuFace, [&screen] { screen.selectIntro(); });
    page.addButton("career", page.footerRight(), {"CAREER", Icon::militaryTech, Tone::primary, 18},
                   [&screen] { screen.selectCareerStats(); });
}

} // namespace zv::menus
