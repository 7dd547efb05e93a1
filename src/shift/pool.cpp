// The pool of aircraft, and the arrivals that are drawn from it.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "aircraft/emergency_services.h"
#include "aircraft/set_aircraft_properties.h"
#include "engine/chance.h"
#include "engine/graphics/camera.h"
#include "engine/ui/text.h"
#include "state/game_manager.h"

#include <ranges>

namespace zv {
namespace {

const Vec3 hangarPosition{6643, 400, 2660};
const Vec3 hangarAngles{350, 350, 0};
// A floor, counted like the interval itself in calls of `instantiateAnAircraft`.
constexpr float shortestSpawnInterval = 8;

} // namespace

// Each slot draws its type and airline independently, so the same fleet entry can turn up several
// times.
void KingstonJamaica::buildPool() {
    const std::span<const FleetEntry> fleet = fleetOf(GameManager::airport);
    for (int i = 0; i < numPlanes; ++i)
        addAircraft(chance().pick(fleet));
}

// Builds the tag and the body as an inactive pair. An inactive body is what marks a slot as free,
// so a new aircraft stays out of play until something activates it.
Aircraft& KingstonJamaica::addAircraft(const FleetEntry& entry) {
    Object& tag = instantiate(acLabel, hangarPosition, fromEuler(hangarAngles));
    tag.setActive(false);
    tag.setParent(*aircraftParent_, Keep::local);
    if (GameManager::forMobile)
        tag.child("DataTagPanel").transform().setLocalScale(Vec3{1});
    tag.child("DataTagPanel/SuperText").require<Text>().text = "ARR\nRWY 30";

    Object& body = instantiate(aircraftTemplate(entry.templateName), hangarPosition, fromEuler(hangarAngles));
    body.setActive(false);
    body.setParent(*aircraftParent_, Keep::world);
    body.child("PilotCam").require<Camera>().setEnabled(false);

    Aircraft& ac = body.require<Aircraft>();
    // The size before the append is the new aircraft's index. The three lists must grow together
    // for that index to fit them all.
    ac.arrayPos = static_cast<int>(aircraftList.size());
    ac.airportScript = this;
    ac.aircraftType = entry.type;
    ac.airline = entry.airline;
    ac.aircraftLabel = tag;
    SetAircraftProperties::setAircraftProperties(ac);

    aircraftList.emplace_back(body);
    aircraftScriptList.emplace_back(ac);
    aircraftLabelList.emplace_back(tag);
    return ac;
}

// Looks only at the first `numPlanes` entries, so aircraft added beyond them are never handed out.
// Null means that all of those are in play.
Aircraft* KingstonJamaica::freeSlot() const {
    for (const Ref<Aircraft>& ac : aircraftScriptList | std::views::take(numPlanes))
        if (!ac->object().active())
            return ac.get();
    return nullptr;
}

void KingstonJamaica::instantiateAnAircraft() {
    // A new arrival could take the slot of a wreck that the replay has yet to show.
    if (fatalCrash_)
        return;
    aircraftInstantiateCounter_ += 1;
    if (aircraftInstantiateCounter_ < currentRandomInstantiateNumber_)
        return;
    // The count restarts even if no slot is free; that arrival is then skipped, and the next try
    // comes a full interval later.
    aircraftInstantiateCounter_ = 0;
    currentRandomInstantiateNumber_ = nextSpawnInterval();
    spawnArrival();
}

float KingstonJamaica::nextSpawnInterval() const {
    // A draw of 10 at a busyness of 5 gives 10 + 38 - 15 = 33 calls. Los Angeles makes it 28, and
    // a fire above intensity 1 doubles that to 56. The floor is applied last, since a high
    // busyness can push the result below it.
    float interval = static_cast<float>(chance().range(1, 21) + 38) - 3 * GameManager::busyness;
    if (GameManager::airport == Airport::LosAngeles)
        interval -= 5;
    if (isFireMode(GameManager::gameMode) && forestFire && forestFire->fireIntensity > 1)
        interval *= 2;
    return std::max(interval, shortestSpawnInterval);
}

Aircraft* KingstonJamaica::spawnArrival() {
    Aircraft* ac = freeSlot();
    if (!ac)
        return nullptr;
    // Takes the slot: from here on `freeSlot` passes over it.
    ac->object().setActive(true);
    SetAircraftProperties::setArrivalPath(*ac);
    if (GameManager::aircraftLabelSetting == AicraftLabelSetting::alwaysOn && !GameManager::fullScreenOn)
        ac->aircraftLabel->setActive(true);
    ac->resetAircraft();
    ac->startPathLineDisplay();
    ac->targetPropSpeed = Aircraft::runningPropSpeed;
    ac->clearEffects();
    emergency->newFlight(*ac);
    return ac;
}

} // namespace zv
