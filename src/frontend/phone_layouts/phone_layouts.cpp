/*
 * Holds the phone layouts as tables of rows, each naming an object by path and giving the values
 * to change. The adjuster walks a table from top to bottom and skips the values a row leaves out,
 * so the scene's own stay in force. The tables are built at start-up in the order in which they
 * are defined, so the shared scales come first and a copied layout follows its source. Adjusters
 * keep a reference to a table, not a copy, which is why these live at namespace scope.
 */
#include "frontend/phone_layouts/phone_layouts.h"

namespace zv {
namespace {

// These two fill a slot in a row written by position, so that a later slot can be reached; the
// adjuster then leaves that value alone.
constexpr std::nullopt_t unmoved = std::nullopt;
constexpr std::nullopt_t unscaled = std::nullopt;

Vec2 at(float x, float y) {
    return {x, y};
}

/// A scale with no depth.
Vec3 flat(float x, float y) {
    return {x, y, 0};
}

// The same factor both ways; the depth is still zero, unlike that of the scales made by the
// function below.
Vec3 flat(float both) {
    return flat(both, both);
}

/// A scale that leaves the depth alone.
Vec3 enlarged(float both) {
    return {both, both, 1};
}

// Shared by all the airport rows, so one change here resizes the whole grid of buttons; the next
// line does so for their captions.
const Vec3 airportButton = flat(0.3159f);
const Vec3 airportCaption = flat(1.416569f);
// Popups and instruction panels are scaled where they stand, and keep a depth of 1.
const Vec3 popup = enlarged(1.4f);
const Vec3 instructionPanel = enlarged(1.3f);

} // namespace

// Rows with two entries move an object and keep its scale; "Panel" does the reverse. The quit
// button is pushed far down rather than turned off, so its object must still exist, as must that
// of every other row here.
const PhoneLayout mobile_intro{{
    {"title", at(-418, -144), flat(8.155819f, 3.709275f)},
    {"newVersionNotification", at(-291, 168)},
    {"Play", at(16, -300), flat(5.746583f, 3.785959f)},
    {"Instructions", at(-459, -393), flat(5.746583f, 3.785959f)},
    {"Scores", at(-377, -517), flat(5.746583f, 3.785959f)},
    {"settings", at(-316, -611), flat(3.278136f, 3.278137f)},
    {"Quit", at(-68, -1929)}, // Out of view.
    {"VersionText", at(16.5f, -273)},
    {"Image", at(-1264, 57)},
    {"Panel", unmoved, flat(2)},
}};

const PhoneLayout mobile_tutorial{{
    {"GotIt", unmoved, flat(1)},
}};

// The line breaks are part of the wording, set by hand for the phone. A text row must fill both
// slots before the text, or the string would land in the wrong one.
const PhoneLayout mobile_instructions1{{
    {"Text", unmoved, unscaled, "Adjust your viewing\nangle by dragging your\nfinger left or right."},
    {"Text (1)", unmoved, unscaled, "To control aircraft,\ntap on them directly.\n(Do not tap on tag)."},
    {"Text (3)", unmoved, unscaled, "Access game settings;\nView game from different\ncamera perspectives."},
    {"mainMenu", at(-150.2f, 66), flat(0.9550714f, 0.9550716f)},
    {"next", at(160.2f, 66), flat(0.9550714f, 0.9550716f)},
}};

const PhoneLayout mobile_instructions2{{
    {"mainMenu", at(-150.2f, 66), flat(0.9550714f, 0.9550716f)},
    {"next", at(160.2f, 66), flat(0.9f)},
}};

// A copy made at start-up: it must stay below its source, which would otherwise still be empty. A
// later edit to the second page's rows changes the third page too.
const PhoneLayout mobile_instructions3 = mobile_instructions2;

// The first three rows only move their objects; the button is the one that is scaled as well.
const PhoneLayout mobile_instructions4{{
    {"keyboard stuff", at(0, 760)},
    {"achievements", at(-5, -626)},
    {"Text (5)", at(28, -674)},
    {"mainMenu", at(140, 65), flat(0.95f)},
}};

// A grid of four columns and two rows. Buttons stand at heights 157 and -125, and their captions
// at 30 and -254, which is 127 and 129 lower. A button and its caption are separate objects with
// slightly different x values, so moving an airport means changing two rows.
const PhoneLayout mobile_ChooseLevel{{
    {"header", at(0, -69), flat(1.456568f)},
    {"pleaseWait", at(-3, 283), flat(1.616569f)},
    {"KingstonJamaica", at(-500, 157), airportButton},
    {"TorontoIsland", at(-168, 157), airportButton},
    {"Castlegar", at(166, 157), airportButton},
    {"Boston", at(500, 157), airportButton},
    {"RavodEdivider", at(-500, -125), airportButton},
    {"LaGuardia", at(-168, -125), airportButton},
    {"Vancouver", at(166, -125), airportButton},
    {"LosAngeles", at(500, -125), airportButton},
    {"kj_text", at(-497, 30), airportCaption},
    {"to_text", at(-172, 30), airportCaption},
    {"cg_text", at(165, 30), airportCaption},
    {"bo_text", at(497, 30), airportCaption},
    {"rm_text", at(-497, -254), airportCaption},
    {"lg_text", at(-172, -254), airportCaption},
    {"vancouver_text", at(165, -254), airportCaption},
    {"LosAngeles_text", at(497, -254), airportCaption},
    {"Back", at(-129, 40), flat(0.8f)},
    {"Help", at(-5000, 40), flat(0.9f, 0.8f)}, // Out of view.
    {"Panel", unmoved, flat(2)},
}};

// Only the header moves; the buttons are set to a scale of 1 in their places.
const PhoneLayout mobile_choose_traffic_pattern{{
    {"header", at(0, -88), flat(2)},
    {"Pattern A", unmoved, flat(1)},
    {"Pattern B", unmoved, flat(1)},
    {"Back", unmoved, flat(1)},
    {"Panel", unmoved, flat(2)},
}};

// The two fire buttons sit level, 235 to either side, above a column of four modes spaced 100
// apart, from 128 down to -172. "emergencies" and "noEmergencies" share one place, so they should
// be moved together. The first is the only row that may lack its object; it names its fields to
// reach the last one without filling those between.
const PhoneLayout mobile_choose_game_mode{{
    {"header", at(0, -83), flat(2)},
    {"Fire", at(-235, 229), flat(0.8f)},
    {"LargeFire", at(235, 229), flat(0.8f)},
    {"ContinuousPlay", at(-368, 128), flat(0.8f)},
    {"BuildingTraffic", at(-368, 28), flat(0.8f)},
    {"TimeTrial", at(-368, -72), flat(0.8f)},
    {"Move100", at(-368, -172), flat(0.8f)},
    {.path = "emergencies", .position = at(-231, -130), .optional = true},
    {"noEmergencies", at(-231, -130)},
    {"Back", unmoved, flat(1)},
    {"Panel", unmoved, flat(2)},
}};

// Each path goes through a settings group to one of its children. The groups themselves have no
// rows and stay where the scene put them, so these positions matter only within a group. The
// sliders for traffic, tower height and sound are stretched to twice their width factor in height,
// as with 0.8 by 1.6; the others grow evenly. In the sound group each slider lies 24 or 25 below
// its caption: the music caption is at -47 and its slider at -72.
const PhoneLayout mobile_settings_start{{
    {"settingsText", at(214, -56), flat(1.633137f)},

    {"TrafficRate/trafficRateText", at(6.66f, 17), flat(1)},
    {"TrafficRate/lightText", at(270, 3), flat(1.5f)},
    {"TrafficRate/zorvaneText", at(400, 3), flat(1.5f)},
    {"TrafficRate/slider_trafficRate", at(-9.1f, 46), flat(1, 2)},

    {"TowerHeight/towerHeightText", at(6.66f, 17), flat(1)},
    {"TowerHeight/lowText", at(274, 3), flat(1.5f)},
    {"TowerHeight/highText", at(429, 3), flat(1.5f)},
    {"TowerHeight/slider_towerHeight", at(-9.1f, 46), flat(1, 2)},

    {"ControlRoom/radarText", at(6.66f, -2), flat(1)},
    {"ControlRoom/showRadarText", at(322, 19), flat(1.5f)},
    {"ControlRoom/hideRadarText", at(432, 19), flat(1.5f)},
    {"ControlRoom/slider_Radar", at(82, -3), flat(1.5f)},

    {"AircraftTags/aircraftTagsText", at(6.66f, -9), flat(1)},
    {"AircraftTags/tagsMinimal", at(299, 25.25f), flat(1.5f)},
    {"AircraftTags/tagsOn", at(445, 25.25f), flat(1.5f)},
    {"AircraftTags/slider_Tags", at(82, -3), flat(1.5f)},

    {"SwipeDirection/swipeDirectionText", at(6.66f, 0), flat(1), "SWIPE DIRECTION"},
    {"SwipeDirection/swipeNormalText", at(291, 18), flat(1.5f)},
    {"SwipeDirection/swipeReverseText", at(423, 18), flat(1.5f)},
    {"SwipeDirection/slider_swipeDirection", at(90, -5), flat(1.5f)},

    {"Weather/weatherText", at(5, -4), flat(1)},
    {"Weather/sunnyText", at(276, 19), flat(1.5f)},
    {"Weather/rainText", at(392, 19), flat(1.5f)},
    {"Weather/slider_weather", at(42, -3), flat(1.5f)},

    {"comments/commentsText", at(6.66f, -32), flat(1)},
    {"comments/commentsOnText", at(282, 4), flat(1.5f)},
    {"comments/commentsOffText", at(385, 4), flat(1.5f)},
    {"comments/slider_comments", at(42, -18), flat(1.5f)},

    {"SoundLevels/musicText", at(333, -47), flat(1)},
    {"SoundLevels/slider_music", at(94, -72), flat(0.8f, 1.6f)},
    {"SoundLevels/soundsText", at(323, -133), flat(1)},
    {"SoundLevels/slider_sounds", at(94, -157), flat(0.8f, 1.6f)},
    {"SoundLevels/voicesText", at(328, -214), flat(1)},
    {"SoundLevels/slider_voices", at(94, -238), flat(0.8f, 1.6f)},

    {"Play", at(-144, 47), flat(0.9318823f)},
}};

// Names its fields because it has a note, which is logged before the row is applied.
const PhoneLayout mobile_localHighScores{
    .rows = {{"mainMenu", at(714, 8), flat(1.3f)}},
    .note = "local high scores, set mobile positions",
};

const PhoneLayout mobile_highScores{{
    {"MainMenu", at(-220, 47), flat(1.5f)},
    {"LocalScores", at(206, 47), flat(1.5f)},
}};

// The toolbar buttons stand 120 apart, from 0 to 360. Pause and play share the place at 240, so a
// move must change both rows. No row is optional: if one panel is renamed in the scene, the pass
// ends there and the panels listed after it keep their old size.
const PhoneLayout mobile_scenes_UI{{
    {"Panels/Panel_Toolbar/cameraSlider", at(-51, 134), flat(1)},
    {"Panels/Panel_Toolbar/quitButton", at(0, 40), enlarged(3)},
    {"Panels/Panel_Toolbar/settingsButton", at(120, 40), enlarged(3)},
    {"Panels/Panel_Toolbar/pauseButton", at(240, 40), enlarged(3)},
    {"Panels/Panel_Toolbar/playButton", at(240, 40), enlarged(3)},
    {"Panels/Panel_Toolbar/CameraToggleButton", at(360, 40), enlarged(3)},
    {"Panels/CameraDrawer", at(481, -400), enlarged(1.5f)},
    {"Panels/zorTweets", at(313, -95), enlarged(1.5f)},
    {"Panels/PopupQuit/Panel", unmoved, popup},
    {"Panels/PopupGameOver/Panel", unmoved, popup},
    {"Panels/PopupPause/Panel", unmoved, popup},
    {"Panels/Panel_Inbound", unmoved, instructionPanel},
    {"Panels/Panel_FinalApproach", unmoved, instructionPanel},
    {"Panels/Panel_GoAround", unmoved, instructionPanel},
    {"Panels/Panel_RunwayChange", unmoved, instructionPanel},
    {"Panels/Panel_LandingRoll", unmoved, instructionPanel},
    {"Panels/Panel_TaxiIn", unmoved, instructionPanel},
    {"Panels/Panel_Loading", unmoved, instructionPanel},
    {"Panels/Panel_RequestingTaxi", unmoved, instructionPanel},
    {"Panels/Panel_TaxiOut", unmoved, instructionPanel},
    {"Panels/Panel_TaxiShort", unmoved, instructionPanel},
    {"Panels/Panel_PastHoldLine", unmoved, instructionPanel},
    {"Panels/Panel_Takeoff", unmoved, instructionPanel},
    {"Panels/Panel_Climbout", unmoved, instructionPanel},
}};

// The empty path means the adjuster's own object, so this one layout suits an element of any name.
const PhoneLayout mobile_enlarge_single_item{{
    {"", unmoved, Vec3{1.4f}},
}};

} // namespace zv
