// The three choices that lead to a shift.
#include "scenes/menus/screens.h"

#include "engine/ui/canvas.h"
#include "frontend/menus/choices.h"
#include "leaderboards/boards.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/page.h"
#include "scenes/menus/runway_diagram.h"
#include "state/game_manager.h"

#include <fmt/core.h>

namespace zv::menus {
namespace {

using theme::Tone;

// Each of the three builders passes its own place in this list to `addSteps`: 0, 1 or 2.
constexpr std::array steps{"AIRPORT", "RUNWAYS", "MODE"};

struct AirportButton {
    Airport airport;
    // The name of the label's object. The words on it come from `entryOf`.
    const char* caption;
};

/// Row by row, as the phone layout has them.
constexpr std::array<AirportButton, allAirports.size()> airportGrid{{
    {Airport::KingstonJamaica, "kj_text"},
    {Airport::TorontoIsland, "to_text"},
    {Airport::Castlegar, "cg_text"},
    {Airport::Boston, "bo_text"},
    {Airport::RavodEdivider, "rm_text"},
    {Airport::LaGuardia, "lg_text"},
    {Airport::Vancouver, "vancouver_text"},
    {Airport::LosAngeles, "LosAngeles_text"},
}};

/// By `Airport`: the diagram on button A, and that on button B.
constexpr std::array<std::array<const char*, 2>, allAirports.size()> diagramNames{{
    {"kj12", "kj30"},
    {"to33", "to15"},
    {"rm03", "rm21"},
    {"lg04", "lg22"},
    {"vh09", "vh27"},
    {"cg16", "cg34"},
    {"la0607", "la2425"},
    {"bo0409", "bo3233"},
}};

Image& addBar(Object& parent, const Layout& layout) {
    Image& bar = addFill(parent, "LoadingBar", layout, theme::accent, layout.size.y / 2);
    bar.fillAmount = 0;
    return bar;
}

void addCodePlate(Object& picture, Airport airport) {
    Object& plate = addFill(picture, "Code", box(8, 8, 52, 26), theme::night.withAlpha(0.8f), 6).object();
    theme::addLabel(plate, "Text", Layout::fill(), entryOf(airport).code, figures(15), theme::accent);
}

// Places the card by its index, in rows of four: index 5 gives column 5 % 4 = 1 and row 5 / 4 = 1,
// so LaGuardia stands second in the second row. `shareOf` leaves room for the gaps, which the step
// from card to card adds again.
void addAirportButton(Page& page, UIControl_ChooseLevel& screen, std::size_t index) {
    const auto [airport, caption] = airportGrid[index];
    const Vec2 size{shareOf(body::width, 4), shareOf(body::height, 2)};
    const Vec2 corner = Vec2{margin, body::top} + Vec2{index % 4, index / 4} * (size + gap);
    constexpr float pictureHeight = 180;

    // The airport is a structured binding, so the callback takes it by an init-capture, as a copy
    // of its own that stays valid after this function returns.
    Object& card = theme::dressAsPanel(
        page.addButtonFace(std::string{nameOf(airport)}, box(corner.x, corner.y, size.x, size.y),
                           [&screen, airport = airport] { screen.selectLevel(airport); }));
    Image& picture = addPicture(card, box(inset, inset, size.x - 2 * inset, pictureHeight),
                                pictures::thumbnail(pictures::of(airport)), inset);
    addCodePlate(picture.object(), airport);
    theme::addLabel(card, "Character", box(14, pictureHeight + 44, size.x - 24, 20),
                    entryOf(airport).character, {.size = 14.5f, .align = anchors::left}, theme::faintInk);
    // This label belongs to the page and not to the card, so the card's corner is added to its
    // place. It runs from 196 to 224 below the card's top, and the line on the airport's character
    // starts just there.
    page.addLabel(caption, box(corner.x + 14, corner.y + pictureHeight + 16, size.x - 28, 28),
                  entryOf(airport).name, {.font = Font::bold, .size = 21, .align = anchors::left});
}

// Builds one half of the page. `side` has to be 0 or 1: it picks the handler and the label, and
// also indexes `diagramNames` without a check.
void addPatternButton(Page& page, UIControl_ChooseTrafficPattern& screen, std::size_t side) {
    using Screen = UIControl_ChooseTrafficPattern;
    // Button A stands for `PatternB`, and button B for `PatternA`. `addSummary` relies on the same
    // pairing, so the two places must change together.
    const bool isA = side == 0;
    const float width = shareOf(body::width, 2);
    constexpr float captionHeight = 72;

    // The whole card is the button. `std::bind_front` keeps a plain pointer to the screen
    // component, which must therefore outlive the button.
    Object& card = theme::dressAsPanel(page.addButtonFace(
        isA ? "Pattern A" : "Pattern B",
        box(isA ? margin : margin + width + gap, body::top, width, body::height),
        std::bind_front(isA ? &Screen::trafficPatternA : &Screen::trafficPatternB, &screen)));
    // Every airport gets its rectangle, so that no entry of `screen.diagrams` for this side is
    // left unset, though just one of them is drawn in. Which of them is visible is not decided
    // here.
    for (const Airport airport : allAirports) {
        Object& diagram = addRect(card, diagramNames[indexOf(airport)][side],
                                  box(inset, inset, width - 2 * inset, body::height - captionHeight - inset));
        screen.diagrams[indexOf(airport)][side] = diagram;
        // No other airport's can be shown in this scene, so their files need not be read.
        if (airport == GameManager::airport)
            drawRunwayDiagram(diagram, airport, isA ? TrafficPattern::PatternB : TrafficPattern::PatternA);
    }

    // The strip for the caption. The diagrams start at `inset` and are shorter than the card by
    // `inset` and these 72, so they end exactly where it begins.
    Object& foot = addRect(card, "Foot", {anchors::bottom, {0, 0}, {width, captionHeight}});
    (isA ? screen.ButtonA : screen.ButtonB) =
        theme::addLabel(foot, "Text", box(24, 0, width - 120, captionHeight), "", heading(28));
    // Dressed as a button but given no callback of its own, as the press belongs to the card
    // around it.
    theme::dressAsButton(addRect(foot, "Go", {anchors::right, {-14, 0}, {64, 46}}), {.tone = Tone::primary});
    theme::addIcon(foot.child("Go"), "Icon", {.size = Vec2{28}}, Icon::arrowForward, theme::inkOnAccent);
}

void addKey(Page& page, float place, const char* text, Icon icon, Colour colour) {
    Object& key = addRect(page.sheet(), "Key", page.footerRight(place * 0.7f));
    theme::addIcon(key, "Icon", {anchors::left, {76, 0}, Vec2{26}}, icon, colour);
    theme::addLabel(key, "Text", box(110, 0, 110, 52), text, heading(15), colour);
}

/// Covers the whole screen, and takes every tap. Hidden at first.
Object& addLoadingPanel(Page& page, ChoiceScreen& screen, std::string_view picture) {
    const AirportEntry& airport = entryOf(GameManager::airport);
    Object& panel = addRect(page.sheet(), "LoadingScene", page.wholeScreen());
    panel.add<PointerTarget>();
    addPicture(panel, Layout::fill(Vec2{-2}), picture);
    addFade(panel, anchors::bottom, 380, theme::night);

    Object& foot = addRect(panel, "Foot", {anchors::bottom, {0, 56}, {body::width - 2 * margin, 124}});
    theme::addLabel(foot, "Place", box(0, 0, 700, 26), fmt::format("{}  ·  {}", airport.code, airport.place),
                    heading(19), theme::accent);
    theme::addLabel(foot, "Name", box(0, 28, 800, 66), airport.name, {Font::bold, 54, anchors::left});
    theme::addLabel(foot, "Word", {anchors::topRight, {0, -66}, {240, 26}}, "LOADING",
                    heading(17, anchors::right));
    // Shared by the track and the bar, so that the bar, which is added second, covers the track
    // exactly as it fills.
    const Layout track{anchors::bottom, {0, 0}, {body::width - 2 * margin, 8}};
    addFill(foot, "Track", track, theme::ink.withAlpha(0.2f), 4);
    screen.LoadingBar = addBar(foot, track);
    panel.setActive(false);
    return panel;
}

// Returns the button rather than the card, which is its child. Hiding the result therefore takes
// away the button with all that is on it.
Object& addModeButton(Page& page, UIControl_ChooseGameMode& screen, const char* name, GameMode mode,
                      const Layout& layout) {
    const ModeEntry& entry = entryOf(mode);
    Object& card =
        theme::dressAsPanel(page.addButtonFace(name, layout, [&screen, mode] { screen.selectMode(mode); }));
    // Leaves 100 at the left for the icon and 60 at the right for the arrow. In a card 760 wide
    // the texts run from 100 to 700, and the arrow from 706 to 742.
    const float width = layout.size.x - 160;
    addIconTile(card, {anchors::left, {18, 0}, Vec2{64}}, entry.icon, entry.colour);
    theme::addLabel(card, "Title", {anchors::left, {100, 14}, {width, 30}}, std::string{titleOf(mode)},
                    heading(23));
    theme::addLabel(card, "Rules", {anchors::left, {100, -16}, {width, 24}}, entry.rules,
                    prose(16, anchors::left), theme::faintInk);
    theme::addIcon(card, "Go", {anchors::right, {-18, 0}, Vec2{36}}, Icon::playArrow, theme::accent);
    return *card.parent();
}

/// What has been chosen so far.
void addSummary(Page& page, const Layout& layout) {
    // Reads the choices while the scene is being built, so both the airport and the traffic
    // pattern must have been set by then.
    const Airport airport = GameManager::airport;
    Object& card = theme::addPanel(page.sheet(), "Summary", layout);
    Object& view = addRect(card, "View", Layout::fill(Vec2{inset}));
    view.add<Mask>(inset);
    addPicture(view, Layout::fill(), pictures::of(airport));
    addFade(view, anchors::bottom, 150, theme::night);
    addCodePlate(view, airport);

    const float width = layout.size.x - 44;
    // The same pairing as in `addPatternButton`: `PatternB` was picked with button A, so the
    // caption of that button is shown.
    const bool buttonA = GameManager::trafficPattern == TrafficPattern::PatternB;
    theme::addLabel(view, "Name", {anchors::bottomLeft, {14, 36}, {width, 34}}, entryOf(airport).name,
                    {Font::bold, 28, anchors::left});
    theme::addLabel(view, "Runways", {anchors::bottomLeft, {14, 12}, {width, 22}},
                    buttonA ? GameManager::chooseRunwayButtonA : GameManager::chooseRunwayButtonB,
                    heading(16), theme::accent);
}

/// In the footer, beside the way back.
Object& addFireInstructions(Page& page) {
    // Starts from the layout of a footer button and widens it to what one such button and a gap
    // leave free. With a body of 1200, a button of 240 and a gap of 16, the note would be 944
    // wide.
    Layout layout = page.footerRight();
    layout.size.x = body::width - layout.size.x - gap;
    Object& note = theme::addPanel(page.sheet(), "fireInstructions", layout);
    theme::addIcon(note, "Icon", {anchors::left, {14, 0}, Vec2{26}}, Icon::info,
                   entryOf(GameMode::fire).colour);
    theme::addLabel(note, "Text", box(52, 0, layout.size.x - 64, layout.size.y),
                    "In the fire modes, keep the water bombers flying among your airliners. Each drop "
                    "shrinks the fire; left alone, it grows.",
                    prose(16, anchors::left));
    return note;
}

// Common to the two cards of `addEmergencies`. It returns the face; the object to show or hide is
// its parent.
Object& addEmergencyCard(Page& page, const char* name, const Layout& layout, Colour colour) {
    Object& card = theme::dressAsPanel(page.addFace(name, layout));
    addIconTile(card, box(18, 16, 40, 40), Icon::medicalServices, colour);
    theme::addLabel(card, "Title", box(70, 16, 200, 40), "EMERGENCIES", heading(19));
    return card;
}

// Lays two cards on the same spot, one with the slider and one with a notice in its stead. Both
// are active when this returns, and the screen gets the parent of each so that it can switch
// between them.
void addEmergencies(Page& page, UIControl_ChooseGameMode& screen, const Layout& layout) {
    const float width = layout.size.x - 36;
    Object& option = addEmergencyCard(page, "emergencies", layout, theme::accent);
    // One place for both words, which start empty. They would overprint each other if both had a
    // text at once.
    const Layout word{anchors::topRight, {-22, -16}, {100, 40}};
    screen.emergenciesOption = option.parent();
    screen.emergenciesNoneText =
        theme::addLabel(option, "None", word, "", heading(19, anchors::right), theme::faintInk);
    screen.emergenciesRateText =
        theme::addLabel(option, "Rate", word, "", heading(19, anchors::right), theme::accent);
    Slider& slider = theme::addSlider(option, "emergenciesSlider", box(18, 62, width, 48),
                                      {.most = 3, .wholeNumbers = true}, 0);
    // Attached after the slider has been made, so that setting its first value cannot call the
    // screen before its references are complete.
    slider.onValueChanged = [&screen] { screen.EmergenciesAdjust(); };
    screen.emergenciesSlider = slider;

    Object& notice = addEmergencyCard(page, "noEmergencies", layout, theme::faintInk);
    screen.noEmergenciesNotice = notice.parent();
    screen.noEmergenciesText = theme::addLabel(notice, "Text", box(18, 62, width, 48), "",
                                               prose(16, anchors::left), theme::faintInk);
}

} // namespace

// The screen component is added before the buttons, as their callbacks refer to it and
// `LoadingBar` is stored in it. The other two builders keep the same order.
void buildChooseLevel(Object& root) {
    Page page{root, &mobile_ChooseLevel};
    auto& screen = page.sheet().add<UIControl_ChooseLevel>();
    page.addBackdrop(pictures::title);
    page.addHeader("CHOOSE YOUR AIRPORT", "Each has its own runways, traffic and awards.");
    page.addSteps(steps, 0);
    for (std::size_t index = 0; index < airportGrid.size(); ++index)
        addAirportButton(page, screen, index);

    screen.LoadingBar = addBar(page.addFace("pleaseWait", box(margin, body::top - 8, body::width, 4)),
                               {.size = {body::width, 4}});
    page.addButton("Back", page.footerLeft(), backFace, [&screen] { screen.selectIntro(); });
    // Not at the right, where a double tap on the button that leads here would land.
    page.addButton("Quit", page.footerLeft(1), {"QUIT GAME", Icon::powerSettingsNew, Tone::floating, 18},
                   [&screen] { screen.quitGame(); });
    // The phone layout takes this one out of view.
    theme::addLabel(page.sheet(), "Help", {anchors::bottomRight, {-margin, 36}, {400, 24}},
                    "New to the tower? Start at Kingston.", prose(17, anchors::right));
}

// Needs `GameManager::airport` to be set: the backdrop, the subtitle and the diagrams all depend
// on it.
void buildChooseTrafficPattern(Object& root) {
    Page page{root, &mobile_choose_traffic_pattern};
    auto& screen = page.sheet().add<UIControl_ChooseTrafficPattern>();
    page.addBackdrop(pictures::of(GameManager::airport));
    page.addHeader("CHOOSE THE RUNWAYS", fmt::format("Which way will {} land and take off today?",
                                                     entryOf(GameManager::airport).name));
    page.addSteps(steps, 1);
    addPatternButton(page, screen, 0);
    addPatternButton(page, screen, 1);

    page.addButton("Back", page.footerLeft(), backFace, [&screen] { screen.selectChooseLevel(); });
    addKey(page, 1, "ARRIVALS", Icon::flightLand, arrivalColour);
    addKey(page, 0, "DEPARTURES", Icon::flightTakeoff, departureColour);
    // This load is over in a blink, so the panel only shields the buttons: anything more would be a flicker.
    screen.LoadingScene = theme::addScrim(page.sheet(), "LoadingScene", 0);
    screen.LoadingScene->setActive(false);
    // A child of the sheet and not of the panel, so hiding the panel leaves it alone.
    screen.LoadingBar = addBar(page.sheet(), box(margin, body::top - 8, body::width, 4));
}

void buildChooseGameMode(Object& root) {
    Page page{root, &mobile_choose_game_mode};
    auto& screen = page.sheet().add<UIControl_ChooseGameMode>();
    const std::string picture = pictures::of(GameManager::airport);
    page.addBackdrop(picture);
    page.addHeader("CHOOSE YOUR SHIFT",
                   "Set the emergencies first: the shift begins as soon as you pick a mode.");
    page.addSteps(steps, 2);

    // The fire modes take a row across the top, where they are offered.
    const bool fires = GameManager::airport == Airport::Castlegar;
    // Four rows of modes, or five with the fire modes. The pitch includes the gap, which is taken
    // off again for the height of a button.
    const float pitch = shareOf(body::height, fires ? 5 : 4) + gap;
    const float top = body::top + (fires ? pitch : 0);
    const float half = shareOf(body::width, 2);
    // Built for every airport, so that the screen has both references. Where `fires` is false the
    // list starts at the same height, so these two must be hidden there to leave the first row
    // free.
    screen.fireButton =
        addModeButton(page, screen, "Fire", GameMode::fire, box(margin, body::top, half, pitch - gap));
    screen.largeFireButton = addModeButton(page, screen, "LargeFire", GameMode::largeFire,
                                           box(margin + half + gap, body::top, half, pitch - gap));

    constexpr float listWidth = 760;
    const auto row = [&](float index) { return box(margin, top + index * pitch, listWidth, pitch - gap); };
    addModeButton(page, screen, "ContinuousPlay", GameMode::continuousPlay, row(0));
    addModeButton(page, screen, "BuildingTraffic", GameMode::buildingTraffic, row(1));
    screen.ttButton = addModeButton(page, screen, "TimeTrial", GameMode::timeTrial, row(2));
    screen.m100Button = addModeButton(page, screen, "Move100", GameMode::move100, row(3));

    constexpr float sideLeft = margin + listWidth + gap;
    constexpr float sideWidth = body::width - listWidth - gap;
    constexpr float emergenciesHeight = 122;
    constexpr float emergenciesTop = body::top + body::height - emergenciesHeight;
    // Fills the side column from the top of the list to a gap above the emergencies, so it is one
    // row shorter when the fire modes are offered.
    addSummary(page, box(sideLeft, top, sideWidth, emergenciesTop - gap - top));
    addEmergencies(page, screen, box(sideLeft, emergenciesTop, sideWidth, emergenciesHeight));

    page.addButton("Back", page.footerLeft(), backFace, [&screen] { screen.selectChooseTrafficPattern(); });
    screen.fireInstructions = addFireInstructions(page);
    // Made last, as it has to lie over all the controls above.
    screen.LoadingScene = addLoadingPanel(page, screen, picture);
}

} // namespace zv::menus
