// The career, and what its figures mean.
#include "scenes/menus/screens.h"

#include "frontend/records/career_stats.h"
#include "scenes/menus/badges.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/page.h"
#include "scenes/menus/record_table.h"

#include <fmt/core.h>

namespace zv::menus {
namespace {

using theme::Tone;

// The rows from top to bottom. The order is for display alone, as results are stored by `indexOf`;
// but an airport left out would leave its entry in `screen.airports` unfilled.
constexpr std::array careerOrder{Airport::LosAngeles,    Airport::Castlegar,     Airport::KingstonJamaica,
                                 Airport::TorontoIsland, Airport::RavodEdivider, Airport::LaGuardia,
                                 Airport::Vancouver,     Airport::Boston};

// One column of the table, which also feeds the page of explanations. The table uses the label,
// name and edge, the explanations the icon and meaning, and both use the title, so a column added
// here appears on both pages.
struct CareerColumn {
    // A pointer to member, so that one loop can fill the fields of `Figures` without naming them.
    Ref<Text> CareerStats::Figures::*label;
    const char* name;
    const char* title;
    Icon icon;
    const char* meaning;
    /// Of its right edge.
    float end;
};

constexpr std::array careerColumns{
    CareerColumn{&CareerStats::Figures::planes, "planes", "PLANES MOVED", Icon::flight,
                 "Every landing and every take-off, over all your shifts.", 330},
    CareerColumn{&CareerStats::Figures::crashes, "crashes", "CRASHES", Icon::warning,
                 "Collisions between two aircraft on your watch.", 440},
    CareerColumn{&CareerStats::Figures::ppc, "ppc", "PLANES / CRASH", Icon::insights,
                 "How many planes you move for each crash. Higher is safer.", 600},
    CareerColumn{&CareerStats::Figures::time, "time", "TIME ON DUTY", Icon::schedule,
                 "Hours, minutes and seconds in the tower, counted by the minute.", 760},
    CareerColumn{
        &CareerStats::Figures::competence, "competence", "COMPETENCE", Icon::militaryTech,
        "From 0 to 100. It takes 40 planes to make up for each crash. The total is the average of all eight "
        "airports, played or not.",
        900},
};

// Labels are placed by their right edge and start this far to the left of it: for the planes at
// 330 - 136 = 194.
constexpr float figureWidth = 136;
// The left edge of the badge, which is 46 wide and ends at 990. The level follows at 1000, and the
// text beside it at 1040.
constexpr float rankAt = 944;

// Makes the labels of one row with empty texts and returns references to them, which the caller
// keeps in the screen. A field of `Figures` without a column would stay unset.
CareerStats::Figures addFigures(Object& row, const std::string& prefix, Colour colour) {
    CareerStats::Figures labels;
    for (const CareerColumn& column : careerColumns)
        labels.*column.label =
            theme::addLabel(row, prefix + '_' + column.name, cell(column.end - figureWidth, figureWidth), "",
                            figures(17, anchors::right), colour);
    return labels;
}

CareerStats::AirportRow addCareerRow(Object& row, Airport airport) {
    const std::string prefix{airportWord(airport)};
    addAirportCell(row, airport);
    CareerStats::AirportRow parts{
        .figures = addFigures(row, prefix, theme::ink),
        .ranklevel = theme::addLabel(row, prefix + "_ranklevel", cell(rankAt + 56, 34), "",
                                     figures(19, anchors::left)),
        .ranklevelexp = theme::addLabel(row, prefix + "_ranklevelexp", cell(rankAt + 96, 150), "",
                                        heading(13), theme::faintInk),
        .badges = {}};
    // The badges of all grades lie on the same spot. Nothing here hides them, so whoever holds the
    // row has to leave just the fitting one visible.
    for (std::size_t grade = 0; grade < parts.badges.size(); ++grade)
        parts.badges[grade] = addRankBadge(row, cell(rankAt, 46, 46), grade);
    return parts;
}

// One block to a column, 98 apart: the five start at 18, 116, 214, 312 and 410. A sixth would need
// another 98 of the card's height.
void explainFigures(Object& card) {
    float top = 18;
    for (const CareerColumn& column : careerColumns) {
        addIconTile(card, box(22, top + 8, 52, 52), column.icon);
        theme::addLabel(card, "Title", box(92, top + 8, 400, 24), column.title, heading(18));
        theme::addLabel(card, "Meaning", box(92, top + 38, 560, 46), column.meaning, prose(16),
                        theme::faintInk);
        top += 98;
    }
}

// Takes the numbers from `Rank`, so that the text and the thresholds below it follow a change of
// the rules.
void explainRanks(Object& card) {
    theme::addLabel(card, "Title", box(26, 26, 400, 24), "RANK", heading(18));
    theme::addLabel(
        card, "Meaning", box(26, 56, 470, 44),
        fmt::format("Each airport ranks you by itself. Every {} planes moved there is a level, and {} levels "
                    "make a grade.",
                    Rank::movementsPerLevel, Rank::levelsInGrade),
        prose(16), theme::faintInk);
    for (std::size_t grade = 0; grade < Rank::grades.size(); ++grade) {
        Object& row = addTableRow(card, grade, 114, 80);
        addRankBadge(row, cell(16, 68, 68), grade);
        theme::addLabel(row, "Grade", cell(104, 200), std::string{Rank::grades[grade]}, heading(20),
                        rankColour(grade));
        // A grade begins once the grades below it are filled. If a level took 5 planes and a grade
        // 10 levels, grade 2 would begin at 2 * 10 * 5 = 100. Grade 0 begins at 0.
        theme::addLabel(row, "From", {anchors::right, {-20, 0}, {180, 30}},
                        fmt::format("from {} planes", grade * Rank::levelsInGrade * Rank::movementsPerLevel),
                        prose(17, anchors::right));
    }
}

// Returned active, as nothing here hides it; the caller keeps it in `screen.panel`. The buttons
// refer to the screen component itself, so they work after this function returns, for as long as
// the component exists.
Object& addErasePopup(Page& page, CareerStatsExplained& screen) {
    Object& popup = addRect(page.sheet(), "ErasePopup", page.wholeScreen());
    theme::addScrim(popup, "Scrim", 0.8f);
    Object& card = theme::addPanel(popup, "Card", {.size = {560, 316}});
    // Opaque, whatever alpha the panel brought along, so that the page does not show through the
    // warning.
    card.require<Image>().colour.a = 1;
    // Anchored offsets count upwards, where `box` counts down: the icon takes 28 to 92 from the
    // top edge, and the title starts at 104.
    addIconTile(card, {anchors::top, {0, -28}, Vec2{64}}, Icon::deleteForever, crashColour);
    theme::addLabel(card, "Title", box(28, 104, 504, 40), "ERASE EVERYTHING?", heading(28, anchors::centre));
    theme::addLabel(card, "Text", box(48, 150, 464, 56),
                    "Your career, best scores, awards and settings will all be gone. This cannot be undone.",
                    prose(18, anchors::centre), theme::faintInk);
    theme::addButton(card, "Cancel", box(28, 234, 246, 54), {"KEEP IT ALL", Icon::close, Tone::plain, 18},
                     [&screen] { screen.selectCancel(); });
    theme::addButton(card, "Delete", box(286, 234, 246, 54), {"ERASE", Icon::deleteForever, Tone::danger, 18},
                     [&screen] { screen.selectDelete(); });
    return popup;
}

} // namespace

void buildCareerStats(Object& root) {
    Page page{root, nullptr};
    auto& screen = page.sheet().add<CareerStats>();
    page.addBackdrop(pictures::title);
    page.addHeader("CAREER", "All your shifts together, and the rank they have earned you.");

    constexpr float top = 42;
    constexpr float rowHeight = 52.5f;
    Object& table =
        theme::addPanel(page.sheet(), "Career", box(margin, body::top, body::width, body::height));
    // The headings lie on the panel, but the figures lie in rows set in by `rowMargin`. It has to
    // be added here for the two to line up.
    for (const CareerColumn& column : careerColumns)
        theme::addLabel(table, "Head", box(rowMargin + column.end - figureWidth, 12, figureWidth, 22),
                        column.title, heading(13, anchors::right), theme::accent);
    theme::addLabel(table, "Head", box(rowMargin + rankAt + 4, 12, 100, 22), "RANK", heading(13),
                    theme::accent);
    // The row comes from the place in `careerOrder`, the storage from the airport: LosAngeles is
    // drawn in row 0 but kept at its own index.
    for (std::size_t index = 0; index < careerOrder.size(); ++index)
        screen.airports[indexOf(careerOrder[index])] =
            addCareerRow(addTableRow(table, index, top, rowHeight), careerOrder[index]);

    // One row past the airports: with eight of them it starts at 42 + 8 * 52.5 = 462.
    Object& total = addTableRow(table, careerOrder.size(), top, rowHeight);
    total.require<Image>().colour = theme::accent.withAlpha(0.13f);
    theme::addLabel(total, "Name", cell(16, 170), "ALL AIRPORTS", heading(16), theme::accent);
    screen.total = addFigures(total, "total", theme::accent);

    page.addButton("mainMenu", page.footerLeft(), mainMenuFace, [&screen] { screen.selectIntro(); });
    page.addButton("explanation", page.footerRight(),
                   {"WHAT IT MEANS", Icon::helpOutline, Tone::floating, 18},
                   [&screen] { screen.selectExplanation(); });
}

void buildCareerStatsExplained(Object& root) {
    Page page{root, nullptr};
    auto& screen = page.sheet().add<CareerStatsExplained>();
    page.addBackdrop(pictures::title);
    page.addHeader("YOUR CAREER, EXPLAINED", "What the figures mean, and how to climb the ranks.");

    constexpr float figuresWidth = 680;
    explainFigures(
        theme::addPanel(page.sheet(), "Figures", box(margin, body::top, figuresWidth, body::height)));
    explainRanks(theme::addPanel(
        page.sheet(), "Ranks",
        box(margin + figuresWidth + gap, body::top, body::width - figuresWidth - gap, body::height)));

    page.addButton("Back", page.footerLeft(), backFace, [&screen] { screen.selectBack(); });
    page.addButton("Erase", page.footerRight(), {"ERASE ALL DATA", Icon::deleteForever, Tone::floating, 18},
                   [&screen] { screen.selectErase(); });
    screen.panel = addErasePopup(page, screen);
}

} // namespace zv::menus
