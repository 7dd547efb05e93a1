// Each view is a real shift seen from the air, with one more of the game's aircraft posed in front of it.
#include "lab/menus/portfolio.h"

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
constexpr int skyView = 3;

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
    {Airport::TorontoIsland,    45, 1900,    0, 330, 3, {"Original747",       { 50,   4, 250}, {-10, -122,  12}}};

const std::array<View, allAirports.size()> views{{
    {Airport::KingstonJamaica,  40, 1300,    0, 380, 7, {"Red747",      {  0,  10, 270}, { -9,  118, -10}}},
    {Airport::TorontoIsland,    45, 1500,    0, 380, 5, {"redDH8",      {-10,   0, 140}, { -8, -120,  14}}},
    {Airport::RavodEdivider,   280, 1500,    0, 380, 6, {"GLF4",        {  0,   5, 130}, {-10,  120, -14}}},
    {Airport::LaGuardia,       250, 1600,    0, 400, 6, {"B737",        {  0,   5, 160}, {-10, -120,  10}}},
    {Airport::Vancouver,       200, 1500,    0, 220, 3, {"DHC6F",       {  0,  -3, 100}, { -6,  120, -12}}},
    {Airport::Castlegar,       330, 1500,    0, 380, 5, {"CL215L",      {  0,   4, 120}, { -6, -120,  16}}},
    {Airport::LosAngeles,      290, 1800,    0, 420, 8, {"A380a",       {  0,  12, 300}, { -9,  120,  -8}}},
    {Airport::Boston,          280, 1800,    0, 400, 6, {"Arc757",      {  0,   6, 200}, {-10, -120,  12}}},
}};
// clang-format on

Picture take(const View& view, Int2 size) {
    Studio studio{size};
    saveBusySettings();
    PlayedShift shift{studio, {.airport = view.airport}};
    shift.play(secondsUntilBusy);
    shift.controller().toggleCameras(skyView);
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
