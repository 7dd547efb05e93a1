// The gates as a shift finds them: some closed, some empty, and some with a departure that is ready to go.
#include "shift/kingston_jamaica.h"

#include "aircraft/adjust_position_by_angle.h"
#include "aircraft/aircraft.h"
#include "aircraft/gate_equipment.h"
#include "aircraft/gate_height_script.h"
#include "aircraft/gate_manager.h"
#include "routes/airfield/airfield_file.h"
#include "shift/airport_rules.h"
#include "state/game_manager.h"

namespace zv {
namespace {

/// Boston's pilots straighten up by a few degrees from the line of their stand.
float parkedHeading(const Stand& stand) {
    if (GameManager::airport != Airport::Boston || stand.gate == 6)
        return stand.frame.heading;
    return stand.apron() == 1 ? 211 : 31;
}

} // namespace

void KingstonJamaica::setUpGates() {
    const AirportRules& rules = airportRules();
    GateManager::initialize();
    for (const int gate : rules.closedGates)
        GateManager::gate(gate).taken = true;
    for (const Ref<Object>& tug : jeepList)
        tug->require<Tug>().setEnabled(false);
    // Each parked departure then brings its own bridge back to its door.
    for (const Ref<Object>& bridge : gateList) {
        bridge->child("PivotArm").require<JetBridgeArm>().open = true;
        bridge->require<GateHeightScript>().open = true;
    }
    for (const int gate : rules.parkedGates)
        createGatedPlanes(gate);
}

void KingstonJamaica::createGatedPlanes(int gate) {
    const Stand* stand = airfieldOf(GameManager::airport).stand(gate);
    if (!stand)
        throwMissing("the stand of a parked departure");
    Aircraft& ac = *freeSlot();
    ac.object().setActive(true);
    ac.aircraftLabel->setActive(true);
    ac.startAtGate(
        gate, stand->apron(),
        AdjustPositionByAngle::parkingPlace(stand->frame.origin, ac.aircraftType, stand->frame.heading),
        stand->frame.heading, parkedHeading(*stand));
    ac.attachGateEquipment();
}

} // namespace zv
