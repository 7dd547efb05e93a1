// Every menu screen, in every state, at every shape of screen.
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "lab/shots/menu_tour.h"
#include "scenes/theme.h"
#include "support/menu_fixture.h"

namespace zv {
namespace {

// Compared with the layout's size times pixelsPerUnit, so it counts pixels as drawn and not units
// of the layout.
constexpr float smallestLetters = 12;

// Both checks skip what this matches. The path is searched anywhere, so everything below
// Sheet/Help is skipped in any scene, but Sheet/Quit only while Intro is current; in other scenes
// a Sheet/Quit is still checked.
bool putOutOfView(const Object& object) {
    return object.path().find("Sheet/Help") != std::string::npos ||
           (scenes().current() == "Intro" && object.path().find("Sheet/Quit") != std::string::npos);
}

// An area is an upright box, so if its first and last corners are inside, the rest of it is too.
bool onScreen(Area area) {
    const Area whole{{0, 0}, screen().size()};
    return whole.contains(area.origin) && whole.contains(area.end());
}

// The smaller axis counts, so text squeezed one way is judged by its worse side: 20 units at a
// scale of 2 by 0.5 count as 10 pixels and fail.
float pixelsPerUnit(const Text& text) {
    return std::min(text.transform().scale().x, text.transform().scale().y);
}

// The box of the letters, not of the rect around them. The room left over is shared out by the
// alignment: ink 80 wide in a room of 200 with align 0.5 starts 60 in. Ink larger than its room
// makes the difference negative and sticks out, which onScreen and the overlap check then see.
Area inkOf(const Text& text) {
    const Area room = text.rect().onScreen();
    const Vec2 size = text.layout().extent * pixelsPerUnit(text);
    return {room.origin + (room.size - size) * text.style.align, size};
}

/// The popup that covers the screen, if there is one, and else the whole screen.
const Object& topLayer() {
    for (const char* name : {"ErasePopup", "LoadingScene"})
        if (const Object* popup = findObject(name); popup && popup->shown())
            return *popup;
    return requireObject("Sheet");
}

void checkLabels() {
    std::vector<const Text*> seen;
    for (const Text* text : topLayer().getAllBelow<Text>()) {
        if (!text->live() || text->text.empty() || putOutOfView(text->object()))
            continue;
        EXPECT_FALSE(text->layout().cut) << text->text;
        EXPECT_TRUE(onScreen(inkOf(*text))) << text->text;
        EXPECT_GE(text->layout().size * pixelsPerUnit(*text), smallestLetters) << text->text;
        // A grey badge is meant to hide the one under it.
        if (text->object().parent()->name().starts_with("BW"))
            continue;
        // Comparing with earlier labels alone still meets each pair once.
        for (const Text* other : seen)
            EXPECT_FALSE(inkOf(*text).overlaps(inkOf(*other))) << text->text << " and " << other->text;
        // Labels under a BW parent do not get here, so later labels are not compared with them
        // either.
        seen.push_back(text);
    }
}

void checkControls() {
    for (const PointerTarget* target : topLayer().getAllBelow<PointerTarget>()) {
        // The typeid matches the exact class, so controls derived from PointerTarget are still
        // checked; a dynamic_cast would match them all.
        const bool onlyShields = typeid(*target) == typeid(PointerTarget);
        if (onlyShields || putOutOfView(target->object()))
            continue;
        SCOPED_TRACE(target->object().path());
        const Area area = target->object().require<Rect>().onScreen();
        EXPECT_TRUE(onScreen(area));
        EXPECT_GE(std::min(area.size.x, area.size.y), theme::touchSize);
        // The centre and four points 3% in from the corners: on a 100 by 100 control at the
        // origin, 50,50, then 3,3, 97,97, 3,97 and 97,3. Anything lying over even one corner makes
        // targetAt return another target.
        for (const Vec2 share :
             {Vec2{0.5f}, Vec2{0.03f}, Vec2{0.97f}, Vec2{0.03f, 0.97f}, Vec2{0.97f, 0.03f}})
            EXPECT_EQ(widgets().targetAt(area.origin + share * area.size), target);
    }
}

class MenuLayout : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuLayout, NothingIsCutOverlappedOrOutOfReach) {
    for (const lab::MenuView& view : lab::menuViews()) {
        SCOPED_TRACE(view.scene + ' ' + view.what);
        // A new rig for each view, so no popup or scene carries over from the one before.
        lab::Rig rig{{.assetsFolder = {}, .windowSize = {GetParam().first, GetParam().second}}};
        resetGameState();
        addGameScenes();
        view.show(rig);
        ASSERT_EQ(scenes().current(), view.scene);
        checkLabels();
        checkControls();
        EXPECT_EQ(rig.brokenSteps(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuLayout,
                         testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2400, 1080},
                                         std::pair{2048, 1536}, std::pair{2960, 1440}));

TEST(MenuTour, LeavesOutNoScene) {
    const lab::Rig rig;
    addGameScenes();
    const std::vector<lab::MenuView> views = lab::menuViews();
    for (const std::string& scene : scenes().names())
        EXPECT_TRUE(parseAirport(scene) || std::ranges::count(views, scene, &lab::MenuView::scene) > 0)
            << scene;
}

} // namespace
} // namespace zv
