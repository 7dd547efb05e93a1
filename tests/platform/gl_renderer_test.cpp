/*
 * Draws small scenes offscreen and checks the colours of the pixels that come back. A typical test
 * places shapes with show, points the camera with studio.aim and asks seenAt for the colour at a
 * point of the world. That renders afresh on each call, so a change to a material, a light or the
 * atmosphere counts from the next check on. Tests of edges, windows and movement read whole
 * pictures instead, and two hand the renderer a frame and an overlay of their own without a scene.
 */
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/noise_tile.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/rain.h"
#include "engine/graphics/ribbons.h"
#include "lab/studio.h"
#include "support/shapes.h"

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace {

constexpr Colour blue{0, 0, 1, 1};
constexpr Colour grey{0.6f, 0.6f, 0.6f, 1};
const Material unlit{.surface = Surface::unlit};

Material flat(int layer, Blend blend = Blend::opaque) {
    return {.surface = Surface::unlit, .blend = blend, .flatLayer = layer};
}

// The result is the largest error among red, green and blue; alpha plays no part, so a wrong alpha
// goes unnoticed here.
float difference(Colour a, Colour b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

testing::AssertionResult looksLike(Colour seen, Colour wanted, float tolerance = 0.02f) {
    if (difference(seen, wanted) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << seen.r << ", " << seen.g << ", " << seen.b;
}

class GlRendererTest : public testing::Test {
protected:
    // Fog and clouds would tint the expected colours, so a test that needs fog turns it on itself.
    GlRendererTest() {
        studio.addDaylight();
        atmosphere().fog = false;
        atmosphere().cloudCover = 0;
    }
    // The body runs before the studio member is destroyed, so an OpenGL error left over from the
    // test's drawing can still be read and fails that test.
    ~GlRendererTest() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    /// In a fresh picture, where the main camera shows this point of the world.
    Colour seenAt(Vec3 point) {
        const Picture picture = studio.capture();
        // Screen positions count upwards and picture rows downwards, hence the flip: in a picture
        // of 320 by 180, a share of (0.5, 0.25) is pixel (160, 135). The point must lie inside the
        // view, or the pixel falls outside the picture.
        const Vec2 share = Vec2{Camera::main().worldToScreen(point)} / screen().size();
        const Int2 pixel{Vec2{share.x, 1 - share.y} * Vec2{picture.size}};
        return picture.at(pixel.x, pixel.y).colour();
    }

    lab::Studio studio{{320, 180}};
};

TEST_F(GlRendererTest, ASolidIsBrightOnTopAndDarkerAwayFromTheSunHoweverItIsPlaced) {
    MeshRenderer& block = show(cube(20, grey));
    for (const float distance : {60.0f, 400.0f}) // Lit by the pixel, then by the corner.
        for (const Vec3 scale : {Vec3{1}, Vec3{-1, 1, 1}, Vec3{2, 1, 1}}) {
            // A scale of -1 mirrors the cube and reverses the winding of its triangles, and a
            // scale of 2 along x alone stretches it, so both the culling and the normals have to
            // allow for the scale.
            block.transform().setLocalScale(scale);
            studio.aim(Vec3{0, 0.7f, 0.7f} * distance, Vec3{0});
            EXPECT_TRUE(looksLike(seenAt({0, 10, 0}), grey, 0.04f));
            EXPECT_NEAR(seenAt({0, 0, 10}).luminance(), 0.38, 0.06);
        }
}

TEST_F(GlRendererTest, ABackShowsOnlyIfItIsTwoSided) {
    MeshRenderer& sheet = show(square(colours::red, 100), Vec3{0}, unlit);
    studio.aim({0, -100, -100}, Vec3{0});
    EXPECT_FALSE(looksLike(seenAt(Vec3{0}), colours::red));
    sheet.material.twoSided = true;
    EXPECT_TRUE(looksLike(seenAt(Vec3{0}), colours::red));
}

TEST_F(GlRendererTest, FlatLayersCoverOneAnotherInOrderAtAnyDistance) {
    // The heights contradict the layers, and the layers the order of making.
    MeshBuilder markings;
    // Red has to cover green although it lies 0.1 lower: the two share a mesh and layer 700, and
    // red was added later.
    addSquare(markings, colours::green, 4000, 3.7f);
    addSquare(markings, colours::red, 2000, 3.6f);
    show(markings.finish(), Vec3{0}, flat(700));
    show(square(blue, 8000, 3.8f), Vec3{0}, flat(3));
    show(square(colours::white.withAlpha(0.5f), 6000, 3.8f), Vec3{0}, flat(5, Blend::alpha));
    show(cube(300, grey), {600, 150, 0}, unlit);

    for (const float distance : {3000.0f, 20000.0f, 52000.0f}) {
        // The angle narrows with distance so that half the view always spans 2500 units at the
        // target: about 80 degrees from 3000 away and 5.5 from 52000. The points below therefore
        // stay in the picture while the depths between the layers become ever harder to tell
        // apart.
        studio.aim(Vec3{0, 0.5f, -0.87f} * distance, Vec3{0}, 2 * std::atan(2500 / distance) * radToDeg);
        EXPECT_TRUE(looksLike(seenAt(Vec3{0}), colours::red));
        EXPECT_TRUE(looksLike(seenAt({1500, 0, 0}), colours::green));
        // The squares reach 1000, 2000, 3000 and 4000 units from the centre, so each point along x
        // shows the next one out. Here half-transparent white lies over blue: red and green come
        // to 0.5 and blue stays 1.
        EXPECT_TRUE(looksLike(seenAt({2500, 0, 0}), {0.5f, 0.5f, 1}));
        EXPECT_TRUE(looksLike(seenAt({3500, 0, 0}), blue));
        EXPECT_TRUE(looksLike(seenAt({600, 150, 0}), grey));
    }
}

TEST_F(GlRendererTest, ShadowsFallAlongTheSunlightAndDarkenOnceWhereTheyOverlap) {
    Object& sun = requireObject("Sun");
    sun.transform().setEulerAngles({45, 90, 0});
    show(square(grey, 2000), Vec3{0}, flat(1));
    // The casters have no mesh to be seen, only a shadow. Each is 40 wide and they stand 20 apart,
    // so their shadows overlap for z from -10 to 10, while z = 20 lies under one of them.
    for (const float z : {-10.0f, 10.0f})
        show(nullptr, {0, 100, z}).shadowCaster = cube(40);
    show(square(colours::white, 40), {-100, 0, 0}, {.surface = Surface::shadow});
    studio.aim({0, 400, -100}, Vec3{0});

    // The sunlight slants down at 45 degrees towards positive x, so a caster 100 up throws its
    // shadow 100 along, and the ground straight below it stays lit.
    const Colour shadow = seenAt({100, 0, 20});
    EXPECT_NEAR(shadow.luminance(), 0.4, 0.05);
    EXPECT_TRUE(looksLike(seenAt({100, 0, 0}), shadow));
    // The square with the shadow surface is made white, yet must darken the ground exactly as much
    // as a cast shadow does.
    EXPECT_TRUE(looksLike(seenAt({-100, 0, 0}), shadow));
    EXPECT_TRUE(looksLike(seenAt(Vec3{0}), grey));
    sun.require<Light>().shadowStrength = 0.5f;
    EXPECT_TRUE(looksLike(seenAt({100, 0, 0}), lerp(grey, shadow, 0.5f)));
}

TEST_F(GlRendererTest, FogFollowsItsLawAndMeetsTheSky) {
    show(square(colours::black, 400000), Vec3{0}, {.flatLayer = 1});
    Atmosphere& air = atmosphere();
    air.fog = true;
    studio.aim({0, 3000, 0}, {0, 0, 25000});
    // About 25000 units away, exp(-1) or 37% of the ground's black is left and the horizon's
    // colour makes up the rest.
    EXPECT_TRUE(looksLike(seenAt({0, 0, 25000}), lerp(air.horizon, colours::black, std::exp(-1.0f)), 0.04f));
    EXPECT_TRUE(looksLike(seenAt({0, 0, 57000}), air.horizon));
    EXPECT_TRUE(looksLike(seenAt({0, 3000, 57000}), air.horizon));
    EXPECT_LT(seenAt({0, 12000, 50000}).r, air.horizon.r - 0.2f) << "the sky deepens overhead";

    // The camera is 900 up and the target 1200 along, which makes the distance 1500. Linear fog
    // has covered half the black there, and all of it at 2950 along, about 3084 away. With a solid
    // background the fog takes the background's colour instead of the horizon's.
    Camera& camera = studio.aim({0, 900, 0}, {0, 0, 1200});
    air.fogMode = FogMode::linear;
    camera.background = Camera::Background::solidColour;
    camera.backgroundColour = colours::green;
    EXPECT_TRUE(looksLike(seenAt({0, 0, 1200}), {0, 0.5f, 0}));
    EXPECT_TRUE(looksLike(seenAt({0, 0, 2950}), colours::green));
}

TEST_F(GlRendererTest, GroundIsMottledAndWaterMoves) {
    // Counts the different green values along the middle row, which is a measure of how mottled
    // the surface is.
    const auto shades = [](const Picture& picture) {
        std::set<int> greens;
        for (int x = 0; x < picture.size.x; ++x)
            greens.insert(picture.at(x, picture.size.y / 2).g);
        return greens.size();
    };
    MeshRenderer& plain = show(square({0.3f, 0.6f, 0.3f}, 100000), Vec3{0}, {.flatLayer = 1});
    studio.aim({0, 200, 0}, {0, 0, 600});
    EXPECT_LE(shades(studio.capture()), 2u);

    for (const Surface surface : {Surface::ground, Surface::water}) {
        plain.material.surface = surface;
        const Picture before = studio.capture();
        EXPECT_GT(shades(before), 10u);
        studio.wait(1);
        // The ground must come out the same to the byte after a second, so its mottling may not
        // depend on time; the water must differ.
        EXPECT_EQ(studio.capture().bytes != before.bytes, surface == Surface::water);
    }
}

TEST_F(GlRendererTest, ATextureIsUprightTintedAndTakenAgainWhenRevised) {
    auto picture = std::make_shared<Picture>(Int2{8});
    // Rows 0 to 3 take the given colour and rows 4 to 7 are blue. The revision has to go up with
    // each change, because that is what tells the renderer to take the same picture again.
    const auto paint = [&](Colour top) {
        for (int index = 0; index < 64; ++index)
            picture->set(index % 8, index / 8, index < 32 ? top : blue);
        ++picture->revision;
    };
    Mesh poster{.indices = {0, 1, 2, 0, 2, 3}};
    // Texture coordinate v = 0 goes to the upper edge, y = 10, and v = 1 to the lower, y = -10, so
    // the first row of the picture belongs at the top.
    for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        poster.vertices.push_back({.position = {uv.x * 20 - 10, 10 - uv.y * 20, 0}, .uv = uv});
    show(share(poster), Vec3{0}, {.surface = Surface::unlit, .tint = {1, 0.5f, 1}, .texture = picture});
    studio.aim({0, 0, -40}, Vec3{0});

    paint(colours::red);
    EXPECT_TRUE(looksLike(seenAt({0, 5, 0}), colours::red));
    EXPECT_TRUE(looksLike(seenAt({0, -5, 0}), blue));
    paint(colours::green);
    // The tint halves green alone, so pure green comes out as 0.5, while the red and blue checked
    // above pass through unchanged.
    EXPECT_TRUE(looksLike(seenAt({0, 5, 0}), {0, 0.5f, 0}));
}

TEST_F(GlRendererTest, AMeshThatTakesAnothersPlaceIsNotMistakenForIt) {
    MeshRenderer& block = show(nullptr, Vec3{0}, unlit);
    studio.aim({0, 0, -40}, Vec3{0});
    for (const Colour colour : {colours::red, blue, colours::green, grey}) {
        // Replacing the mesh may free the old one, and a later mesh may then be given the same
        // address. Anything remembered by address alone would show the previous colour.
        block.mesh = cube(10, colour);
        EXPECT_TRUE(looksLike(seenAt(Vec3{0}), colour));
    }
}

TEST_F(GlRendererTest, EffectsShowUnlessSomethingStandsInFront) {
    Camera& camera = studio.aim({0, 0, -200}, Vec3{0});
    camera.background = Camera::Background::solidColour;
    Object& effects = createObject("effects");
    effects
        .add<ParticleEffect>(std::vector<Emitter>{{.burst = 4, .size = {40, 40}, .colours = {colours::red}}})
        .play();
    Line& line = effects.add<Line>();
    line.points = {Vec3{-90, 40, 0}, Vec3{90, 40, 0}};
    line.startWidth = line.endWidth = 10;
    line.colour = blue;
    studio.step();

    EXPECT_TRUE(looksLike(seenAt(Vec3{0}), colours::red, 0.3f));
    EXPECT_TRUE(looksLike(seenAt({60, 42, 0}), blue));
    EXPECT_TRUE(looksLike(seenAt({60, 48, 0}), colours::black));
    // The cube stands between the camera at z = -200 and the effects at z = 0, so it has to hide
    // them.
    show(cube(10, colours::green), {0, 0, -50}, unlit);
    EXPECT_TRUE(looksLike(seenAt(Vec3{0}), colours::green));
}

TEST_F(GlRendererTest, RainDarkensASolidBackgroundAboveTheHorizonOnly) {
    Camera& camera = studio.aim(Vec3{0}, axisZ);
    camera.background = Camera::Background::solidColour;
    camera.backgroundColour = grey;
    EXPECT_TRUE(looksLike(seenAt({0, 30, 100}), grey));
    createObject("rain").add<Rain>().intensity = 0.001f;
    EXPECT_LT(seenAt({0, 30, 100}).luminance(), 0.55f);
    EXPECT_TRUE(looksLike(seenAt({0, -5, 100}), grey));
}

TEST_F(GlRendererTest, AnInsetMapShowsItsOwnLayerInALetterboxedWindow) {
    Camera& main = studio.aim({0, 0, -100}, Vec3{0});
    main.background = Camera::Background::solidColour;
    main.backgroundColour = grey;
    Camera& map = createObject("map").add<Camera>();
    map.transform().setPosition({0, 100, 0});
    map.transform().setEulerAngles({90, 0, 0});
    map.orthographic = true;
    map.orthographicSize = 40;
    map.depth = 1;
    map.layer = Layer::Radar;
    // The map takes the lower right quarter of the screen, measured from the bottom left corner.
    map.viewport = {{0.5f, 0}, {0.5f, 0.5f}};
    map.background = Camera::Background::solidColour;
    map.backgroundColour = blue;
    show(cube(20, colours::red), {0, 0, 20}, unlit).object().layer = Layer::Radar;

    // At 320 wide the screen is 180 high, which leaves bars of 100 rows above and below. The
    // screen fills rows 100 to 279 and the map columns 160 to 319 of rows 190 to 279.
    screen().setWindowSize({320, 380});
    const Picture picture = studio.capture();
    EXPECT_TRUE(looksLike(picture.at(160, 95).colour(), colours::black));
    // This is just outside the map and close to the middle of the main view, where the red cube
    // stands straight ahead but must not show, being on the map's layer.
    EXPECT_TRUE(looksLike(picture.at(155, 185).colour(), grey));
    // The map's 90 rows span 80 units, or 1.125 rows a unit. The cube is 20 units north of the
    // centre at row 235, so it appears about 22 rows higher.
    EXPECT_TRUE(looksLike(picture.at(240, 212).colour(), colours::red));
    EXPECT_TRUE(looksLike(picture.at(240, 258).colour(), blue));
    EXPECT_TRUE(looksLike(picture.at(240, 285).colour(), colours::black));
}

TEST_F(GlRendererTest, SlantingEdgesAreSmoothInSmallFramesAndLarge) {
    studio.aim({0, 0, -100}, Vec3{0}).background = Camera::Background::solidColour;
    show(cube(40), Vec3{0}, unlit).transform().setEulerAngles({0, 0, 7});
    for (const Int2 size : {Int2{320, 180}, Int2{1920, 1080}}) {
        screen().setWindowSize(size);
        const Picture picture = studio.capture();
        // Down each column that crosses the top edge, the white adds up to a straight line.
        std::vector<float> white;
        for (int x = size.x * 2 / 5; x < size.x * 3 / 5; ++x) {
            white.push_back(0);
            for (int y = 0; y < size.y / 2; ++y)
                white.back() += picture.at(x, y).colour().r;
        }
        // At 7 degrees the edge moves by about 0.12 of a pixel from one column to the next. A
        // jagged edge would stand still for several columns and then leap by a whole pixel.
        for (std::size_t x = 1; x < white.size(); ++x)
            ASSERT_LT(std::abs(white[x] - white[x - 1]), 0.4f) << "at a width of " << size.x;
    }
}

TEST_F(GlRendererTest, TheInterfaceIsSparedWhenEdgesAreFiltered) {
    Frame frame{.windowSize = {1920, 1080},
                .screenArea = {{0, 0}, {1920, 1080}},
                .noise = surfaceNoise(),
                .views = {{}}};
    frame.views[0].area = frame.screenArea;
    const Overlay wedge{
        {{{0, 0}, {}, colours::white}, {{900, 0}, {}, colours::white}, {{900, 90}, {}, colours::white}},
        {0, 1, 2},
        {{nullptr, 0, 3}}};
    // The frame is drawn without a scene, so whatever is not black comes from the overlay.
    studio.renderer().draw(frame, wedge);
    const Picture picture = studio.renderer().readBack();
    // The long edge climbs 1 in 10, so smoothing it would leave values between 0 and 255.
    EXPECT_EQ(std::set(picture.bytes.begin(), picture.bytes.end()), (std::set<std::uint8_t>{0, 255}));
    EXPECT_EQ(picture.at(800, 1070).colour(), colours::white);
}

TEST_F(GlRendererTest, AMarkingThinnerThanAPixelIsFaintButUnbroken) {
    MeshBuilder line{MeshBuilder::Edges::soft};
    line.strip(Outline{{-2000, 900}, {2000, 1300}}, 3, 0);
    show(line.finish(), Vec3{0}, {.surface = Surface::marking, .blend = Blend::alpha, .flatLayer = 2});
    show(square(colours::black, 100000), Vec3{0}, flat(1));
    studio.aim({0, 200, 0}, {0, 0, 1100}, 15);
    for (const Int2 size : {Int2{320, 180}, Int2{1920, 1080}}) {
        screen().setWindowSize(size);
        const Picture picture = studio.capture();
        // The line is 3 wide, foreshortened by 200 / 1118 for the camera's height over its
        // distance, and divided by 1118 again to give an angle. As a share of the 15 degree view
        // that is about 0.33 of a pixel in 180 rows and 1.98 in 1080.
        const float pixelsThick = 3 * 200 / (1118.0f * 1118) / (15 * degToRad) * static_cast<float>(size.y);
        for (int x = size.x / 4; x < size.x * 3 / 4; ++x) {
            float white = 0;
            for (int y = size.y / 4; y < size.y * 3 / 4; ++y)
                white += picture.at(x, y).colour().g;
            // Checking column by column is what proves the line unbroken: a gap would bring one
            // sum down to 0 even if the average were right.
            ASSERT_NEAR(white / pixelsThick, 1.35, 0.3) << "in column " << x << " of " << size.x;
        }
    }
}

TEST_F(GlRendererTest, WaterHidesWhatLiesBelowIt) {
    show(square(blue, 1000), Vec3{0}, {.surface = Surface::water, .flatLayer = 1});
    // The cube is half sunk, from 10 above the water to 10 below, and the two points lie on its
    // near face, 2 above and 2 below the surface.
    show(cube(20, colours::red), Vec3{0}, unlit);
    studio.aim({0, 30, -60}, Vec3{0});
    EXPECT_TRUE(looksLike(seenAt({0, 2, -10}), colours::red));
    EXPECT_LT(seenAt({0, -2, -10}).r, 0.5f);
}

TEST_F(GlRendererTest, TheOverlayBlendsPlainColoursAndCoverageInOrder) {
    auto half = std::make_shared<Picture>(Int2{3}, Picture::Format::coverage);
    std::ranges::fill(half->bytes, 128);
    // The second triangle covers the first but lists its corners in reverse, so the overlay must
    // draw either winding.
    Overlay overlay{.indices = {0, 1, 2, 5, 4, 3}, .batches = {{nullptr, 0, 3}, {half, 3, 3}}};
    for (const Colour colour : {colours::red, blue})
        for (const Vec2 corner : {Vec2{0, 0}, {20, 0}, {0, 20}})
            overlay.vertices.push_back({corner, Vec2{0.5f}, colour});
    studio.renderer().draw({.windowSize = {64, 32}, .screenArea = {{16, 0}, {32, 32}}}, overlay);

    const Picture picture = studio.renderer().readBack();
    // Blue at a coverage of 128 out of 255 over plain red leaves about half of each. The overlay's
    // corners count from the screen area, which starts at column 16, so column 18 is 2 inside it
    // and column 14 is in the bar.
    EXPECT_TRUE(looksLike(picture.at(18, 29).colour(), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(looksLike(picture.at(14, 29).colour(), colours::black));
    EXPECT_TRUE(looksLike(picture.at(18, 2).colour(), colours::black));
}

} // namespace
} // namespace zv
