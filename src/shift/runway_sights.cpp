// What an aircraft leaves on the runway: tyre smoke, and evacuated passengers.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "engine/graphics/particles.h"
#include "engine/log.h"

namespace zv {
namespace {

constexpr float tyreSmokeHeight = 20;
constexpr float passengersAside = 80;
constexpr float passengersAbove = 4.1f;
const Vec3 passengersAway{0, -100, 0};

} // namespace

// There is one smoke effect for all aircraft, so a new touchdown moves it away from the last.
void KingstonJamaica::showTireSmoke(float xPos, float zPos) {
    tireSmoke->transform().setPosition({xPos, tyreSmokeHeight, zPos});
    tireSmoke->play();
}

void KingstonJamaica::showPassengers(Aircraft& ac) {
    log::debug("showPassengers");
    const Vec3 centre = ac.transform().position() + axisY * passengersAbove;
    // The offset is level and at right angles to the heading. For a heading of 0, group 1 stands
    // 80 units towards 90 and group 2 as far towards 270.
    const Vec3 toTheRight = atHeight(headingVector(ac.heading + 90) * passengersAside, 0);
    passengerGroup1->transform().setPosition(centre + toTheRight);
    passengerGroup2->transform().setPosition(centre - toTheRight);
}

// The groups are moved below the ground, not switched off, so `showPassengers` only has to set
// positions.
void KingstonJamaica::hidePassengers() {
    passengerGroup1->transform().setPosition(passengersAway);
    passengerGroup2->transform().setPosition(passengersAway);
}

} // namespace zv
