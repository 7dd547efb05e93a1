// The thirteen instruction panels: a header that names the aircraft and its state, over a row of buttons.
#include "scenes/hud/parts.h"

#include "scenes/hud/panel_fitter.h"
#include "shift/instruction_panels.h"

namespace zv::hud {
namespace {

using enum theme::Tone;

// What one button is called, shows and does. The handler takes the panel as an argument, so these
// tables can be built before any `AircraftPanel` exists. `name` becomes the button's object name
// and need not be unique: two commands are called "HoldShort", with different handlers, but no
// design holds both.
struct Command {
    std::string_view name;
    const char* caption;
    Icon icon;
    std::function<void(AircraftPanel&)> handler;
    theme::Tone tone = plain;
};

// clang-format off
const Command
    slower      {"Slower",        "SLOWER",        Icon::fastRewind,       &AircraftPanel::assignSlower},
    faster      {"Faster",        "FASTER",        Icon::fastForward,      &AircraftPanel::assignFaster},
    extend      {"Extend",        "EXTEND",        Icon::moreTime,         &AircraftPanel::extendApproach},
    changeRunway{"Change Runway", "NEW RUNWAY",    Icon::altRoute,         &AircraftPanel::changeRunway},
    goAround    {"GoAround",      "GO AROUND",     Icon::uTurnLeft,        &AircraftPanel::assignGoAround, danger},
    expediteOff {"ExpediteOff",   "EXPEDITE OFF",  Icon::turnRight,        &AircraftPanel::expediteOff},
    trafficJam  {"trafficJam",    "TAXI ANYWAY",   Icon::traffic,          &AircraftPanel::trafficJam},
    holdForOther{"HoldShort",     "HOLD SHORT",    Icon::frontHand,        &AircraftPanel::holdForOtherRunway},
    cross       {"Cross",         "CROSS",         Icon::compareArrows,    &AircraftPanel::crossRunway, primary},
    holdShort   {"HoldShort",     "HOLD SHORT",    Icon::frontHand,        &AircraftPanel::holdShortRunway},
    lineUp      {"LineUp",        "LINE UP",       Icon::verticalAlignTop, &AircraftPanel::lineUp},
    takeOff     {"TakeOff",       "TAKE OFF",      Icon::flightTakeoff,    &AircraftPanel::takeoff, primary},
    immediate   {"iTakeOff",      "IMMEDIATE",     Icon::bolt,             &AircraftPanel::immediateTakeoff},
    abort       {"Abort",         "ABORT TAKE-OFF", Icon::block,           &AircraftPanel::abortTakeoff, danger};
// clang-format on

/// The dispatcher writes the captions, and hides the buttons that an airport has no runway for.
std::vector<Command> withRunways(std::vector<Command> commands, Icon icon,
                                 void (AircraftPanel::*assign)(int)) {
    // Runways are numbered from 1 in the order of `runwayButtons`: the first button calls `assign`
    // with 1, the second with 2. The handler captures the number and the member pointer by value,
    // because it outlives this function.
    int button = 0;
    for (const std::string_view name : InstructionPanels::runwayButtons) {
        const auto handler = [assign, number = ++button](AircraftPanel& panel) { (panel.*assign)(number); };
        commands.push_back({name, "RUNWAY", icon, handler, primary});
    }
    // `commands` came in by value, so the runway buttons follow whatever the caller put first, and
    // the shared commands above stay as they were.
    return commands;
}

struct Design {
    std::string name;
    std::vector<Command> commands;
};

// These are built from the commands above, which must therefore be defined earlier in the file.
// The buttons keep references into this array, so it has to last as long as they do. A design with
// no commands, such as "Panel_Loading", gets a header and no buttons.
const std::array designs{
    Design{"Panel_Inbound", {slower, faster, extend, changeRunway}},
    Design{"Panel_FinalApproach", {slower, faster, goAround, changeRunway}},
    Design{"Panel_GoAround", {slower, faster, changeRunway}},
    Design{"Panel_RunwayChange",
           withRunways({slower, faster}, Icon::flightLand, &AircraftPanel::assignRunway)},
    Design{"Panel_LandingRoll", {expediteOff}},
    Design{"Panel_TaxiIn", {trafficJam}},
    Design{"Panel_Loading", {}},
    Design{"Panel_RequestingTaxi", withRunways({}, Icon::flightTakeoff, &AircraftPanel::assignTaxi)},
    Design{"Panel_TaxiOut", {holdShort, lineUp, takeOff, immediate}},
    Design{"Panel_TaxiShort", {holdForOther, cross}},
    Design{"Panel_PastHoldLine", {lineUp, takeOff}},
    Design{"Panel_Takeoff", {abort}},
    Design{"Panel_Climbout", {slower, faster}},
};

/// Returns the title.
Text& addHeader(Object& card, AircraftPanel& handlers) {
    constexpr float padding = PanelFitter::padding;
    constexpr float side = PanelFitter::headerHeight;
    // From one header button to the next: its side and a gap of 8.
    constexpr float pitch = side + 8;
    theme::addButton(card, "Close", {anchors::topRight, Vec2{-padding}, Vec2{side}}, {.icon = Icon::close},
                     [&handlers] { handlers.closePanel(); });
    theme::addButton(card, "pilotCam", {anchors::topRight, {-padding - pitch, -padding}, Vec2{side}},
                     {.icon = Icon::videocam}, [&handlers] { handlers.pilotCam(); });

    constexpr float left = padding + 5;
    // With a stretch of 1 the width is the card's plus the negative size here, so the words grow
    // with the card and stop short of the two buttons. If the padding were 12 and the side 30, the
    // pitch would be 38: the words would end 12 + 76 = 88 from the right, 8 clear of the camera
    // button at 80.
    Object& words = addRect(card, "Image",
                            {.anchor = anchors::topLeft,
                             .position = {left, -padding},
                             .size = {-left - padding - 2 * pitch, side},
                             .stretch = {1, 0}});
    theme::addLabel(words, "Text", {.anchor = anchors::bottom, .size = {0, 19}, .stretch = {1, 0}}, "",
                    {.font = Font::cockpit, .size = 13, .align = anchors::left}, theme::accent);
    return theme::addLabel(words, "Title", {.anchor = anchors::top, .size = {0, 25}, .stretch = {1, 0}}, "",
                           {.font = Font::cockpitBold, .size = 19, .align = anchors::left});
}

PanelFitter::Card addPanel(Object& panels, const Design& design, AircraftPanel& handlers) {
    const float enlargement = phoneScale(design.name);
    Object& pivot = addRect(panels, design.name, {});
    pivot.transform().setLocalScale({enlargement, enlargement, 1});
    Object& card = theme::addPanel(pivot, "Panel", {});
    // Undoes the pivot's enlargement, so the card keeps its ordinary size: at 1.25 the card is
    // scaled by 0.8, and the product is 1. The two must change together.
    card.transform().setLocalScale({1 / enlargement, 1 / enlargement, 1});
    // Makes the card fully opaque, whatever alpha the panel's theme gave it.
    card.require<Image>().colour.a = 1;
    card.add<PointerTarget>();

    PanelFitter::Card fitted{card.require<Rect>(), addHeader(card, handlers)};
    for (const Command& command : design.commands) {
        // All the buttons start as squares in the same corner. Their places are left to the
        // `PanelFitter`, which gets their rectangles through `fitted`.
        const Layout layout{.anchor = anchors::bottomLeft, .size = Vec2{PanelFitter::buttonHeight}};
        // The press handler holds references to the aircraft panel and to the command. The command
        // lives in `designs`; the aircraft panel must outlive these buttons.
        Button& button =
            addTile(card, std::string{command.name}, layout, {command.caption, command.icon, command.tone},
                    [&handlers, &command] { command.handler(handlers); });
        fitted.buttons.emplace_back(button.object().require<Rect>());
    }
    return fitted;
}

} // namespace

void addInstructionPanels(Object& panels, AircraftPanel& handlers) {
    // One fitter on the parent serves all the cards, and receives them in the order of `designs`.
    auto& fitter = panels.add<PanelFitter>();
    for (const Design& design : designs)
        fitter.cards.push_back(addPanel(panels, design, handlers));
}

} // namespace zv::hud
