/*
 * Runs tests against a whole shift started through the lab. `begin` or `beginEmpty` must come
 * first, since they set the `shift` pointer that the other methods use. `place` then puts aircraft
 * on the ground by reusing idle slots of the shift's pool, and `collide` builds a crash out of two
 * of them.
 */
#include "support/shift_fixture.h"

#include "aircraft/set_aircraft_properties.h"
#include "engine/ui/text.h"
#include "shift/achievement_notification.h"

#include <ranges>

namespace zv {

ShiftFixture::~ShiftFixture() {
    EXPECT_EQ(rig.brokenSteps(), 0);
}

void ShiftFixture::begin(const lab::ShiftChoices& choices) {
    shift = &lab::startShift(rig, choices);
}

void ShiftFixture::beginEmpty(const lab::ShiftChoices& choices) {
    begin(choices);
    for (const Ref<Aircraft>& ac : shift->aircraftScriptList)
        if (ac->object().active())
            ac->removeExpiredAircraft();
}

// Takes the last slot that is neither in play nor crashed. The search result is used unchecked, so
// such a slot must exist.
Aircraft& ShiftFixture::place(Vec3 position, float heading, float speed, FlightPhase phase) {
    const auto fromTheEnd = shift->aircraftScriptList | std::views::reverse;
    Aircraft& ac = **std::ranges::find_if(
        fromTheEnd, [](const Ref<Aircraft>& each) { return !each->object().active() && !each->crashed; });
    ac.aircraftType = AircraftType::B737;
    SetAircraftProperties::setAircraftProperties(ac);
    ac.object().setActive(true);
    ac.startOnGround(position, heading, heading);
    ac.elevation = position.y;
    ac.setSpeed(speed);
    ac.flightPhase = phase;
    ac.apron = 1;
    return ac;
}

// The second aircraft starts 50 back along z with heading 0 and speed 100: for a `where` at the
// origin, at z = -50. The rolling one comes first in the pair.
std::pair<Aircraft&, Aircraft&> ShiftFixture::collide(Vec3 where) {
    Aircraft& standing = place(where);
    Aircraft& rolling = place(where - axisZ * 50.0f, 0, 100);
    EXPECT_TRUE(rig.waitUntil([&] { return rolling.crashed; }, 1));
    return {rolling, standing};
}

int ShiftFixture::inPlay() const {
    return static_cast<int>(
        std::ranges::count_if(shift->aircraftList, [](const auto& each) { return each->active(); }));
}

std::vector<std::string> ShiftFixture::noticesOver(float seconds) {
    std::vector<std::string> notices;
    std::string& showing = shift->achievementNotification->comment->text;
    rig.waitUntil(
        [&] {
            // Taking the text and leaving it empty counts each notice once, yet lets the same
            // words be noted again if they are shown again.
            if (!showing.empty())
                notices.push_back(std::exchange(showing, {}));
            // Never satisfied, so the wait lasts for the whole of `seconds`.
            return false;
        },
        seconds);
    return notices;
}

// `playedFrom` strips the folder, so `sound` is the bare name and must match in full.
int ShiftFixture::timesHeard(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(mixer.playedFrom("sounds/"), sound));
}

} // namespace zv
