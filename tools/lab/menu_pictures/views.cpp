// Each view is a real shift seen from the air, with one more of the game's aircraft posed in front of it.
#include "lab/menu_pictures/portfolio.h"

#include "art/aircraft/templates.h"
#include "lab/play/busy_shift.h"
#include "lab/studio.h"
#include "routes/airfield/airfield_file.h"
#include "scenes/menus/catalogue.h"
#include "shift/kingston_jamaica.h"

namespace zv::lab {
namespace {

namespace pictures = menus::pictures;

/// Twice what is kept, which smooths the edges.
const Int2 viewSize{3200, 1800};
const Int2 titleSize{4096, 2048};
constexpr float fieldOfView = 36;
/// The first departures are on their way, and the other gates still full.
constexpr float secondsUntilTaxiing = 45;

struct Pose {
    const char* aircraft;
    /// From the camera: right, up and ahead.
    Vec3 place;
    /// Its pitch, its heading less the camera's, and its roll.
    Vec3 attitude;
};

struct View {
    Airport airport;
    /// The camera looks along this bearing, from so far short of the tower, so far to its right and so high.
    float bearing;
    float distance;
    float right;
    float height;
    float pitch;
    Pose pose;
};

// clang-format off
const View title
    {Airport::TorontoIsland,    75, 1150, -250, 250, -2, {"Red747",      { 41,  44, 295}, { -5, -130,  40}}};

const std::array<View, allAirports.size()> views{{
    {Airport::KingstonJamaica,  58, 1400,  330, 330,  3, {"Original747", {  8,  14, 250}, { -7,  128, -30}}},
    {Airport::TorontoIsland,    58, 2000,  420, 380,  1, {"redDH8",      {-10,   9, 125}, { -5, -128,  32}}},
    {Airport::RavodEdivider,   285, 1900,  380, 380,  4, {"GLF4",        {  6,   7, 105}, {-10,  128, -24}}},
    {Airport::LaGuardia,       250, 2300, -420, 430,  2, {"B737max",     { -4,  13, 150}, { -6, -128,  36}}},
    {Airport::Vancouver,       205, 1250,  150, 130, -2, {"DHC6F",       { -8,   8,  95}, { -4,  125, -28}}},
    {Airport::Castlegar,       325, 1500, -380, 330,  2, {"CL215L",      { -6,   5, 115}, { -6, -125,  20}}},
    {Airport::LosAngeles,      290, 2500,  400, 480,  4, {"A380c",       {  8,  25, 280}, { -7,  128, -30}}},
    {Airport::Boston,          262, 2700, -450, 450,  2, {"Arc757",      { -2,  15, 185}, { -6, -128,  36}}},
}};
// clang-format on

Picture take(const View& view, Int2 size) {
    Studio studio{size};
    saveBusySettings();
    PlayedShift shift{studio, {.airport = view.airport}};
    shift.play(secondsUntilTaxiing);
    shift.controller().toggleCameras(KingstonJamaica::skyView);
    shift.controller().hideTags();
    requireObject("UI").setActive(false);

    const plan::Frame tower{airfieldOf(view.airport).tower.at, view.bearing};
    Camera& camera = Camera::main();
    camera.fieldOfView = fieldOfView;
    camera.transform().setPosition(atHeight(tower.at(-view.distance, view.right), view.height));
    camera.transform().setEulerAngles({view.pitch, view.bearing, 0});

    // No step is taken from here on, so it stays as it is put.
    const Pose& pose = view.pose;
    instantiate(aircraftPrefab(pose.aircraft), camera.transform().toWorld(pose.place),
                fromEuler(pose.attitude + Vec3{0, view.bearing, 0}))
        .setActive(true);
    return studio.capture();
}

void addWithVariants(Portfolio& portfolio, const std::string& name, const Picture& picture, int width) {
    constexpr int thumbnailWidth = 720;
    portfolio.add(name, picture, width);
    portfolio.add(pictures::thumbnail(name), picture, thumbnailWidth);
    portfolio.addBlurred(pictures::blurred(name), picture);
}

} // namespace

void takeViews(Portfolio& portfolio) {
    addWithVariants(portfolio, std::string{pictures::title}, take(title, titleSize), 2560);
    for (const View& view : views)
        addWithVariants(portfolio, pictures::of(view.airport), take(view, viewSize), 1600);
}

} // namespace zv::lab
