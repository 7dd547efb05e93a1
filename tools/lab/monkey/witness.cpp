/*
 * Turns the game's state into counts by comparing each reading with the one from the look before.
 * The first look only sets the baseline, and whatever comes and goes between two looks is missed,
 * so it has to be called often.
 */
#include "lab/monkey/witness.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "engine/scenes.h"
#include "engine/store.h"
#include "shift/main.h"
#include "state/game_manager.h"
#include "state/setting.h"
#include "state/stats.h"

namespace zv::lab {

void Witness::look() {
    scenes_.insert(zv::scenes().current());
    countRise("landings", Stats::sessionLandings);
    countRise("takeoffs", Stats::sessionTakeoffs);
    countRise("crashes", Stats::sessionMishaps);
    countRise("emergencies", GameManager::emergencyInEffect);
    // Nothing but erasing makes the store forget that the game has been played.
    countRise("erasures", !store().has("ZV3DfirstPlay"));

    float settings = 0;
    for (const Setting setting : allSettings)
        settings += valueOf(setting);
    // The sum stands for all the settings, so several changed between two looks count once.
    countChange("settingsChanged", settings);
    lookAtShift();
}

Witness::Orders Witness::ordersOf(const Aircraft& aircraft) {
    return {aircraft.instruction, aircraft.speedAdjustment, aircraft.aircraftPath};
}

void Witness::lookAtShift() {
    const Main* main = Main::instance.get();
    const AirportScript* shift = main ? main->activeAirport.get() : nullptr;
    countRise("replays",
              shift && shift->replayFrameCount > 0 && shift->replayFrameCount < ReplayRecording::capacity);
    countRise("pilotViews", main && main->aircraftWithActiveCamera);

    // The old selection is compared before it is replaced, so that choosing another aircraft does
    // not pass for an instruction.
    deeds_["instructions"] += selected_ && ordersOf(*selected_) != orders_;
    selected_ = main ? main->aircraftWithOpenPanel : nullptr;
    if (selected_)
        orders_ = ordersOf(*selected_);
}

// Readings of 2, 5, 0 and 1 add 0, 3, 0 and 1: a counter that starts afresh takes nothing away.
// The names are kept as views, so pass literals.
void Witness::countRise(std::string_view deed, float reading) {
    float& last = readings_.try_emplace(deed, reading).first->second;
    deeds_[deed] += std::max(0, static_cast<int>(reading - std::exchange(last, reading)));
}

void Witness::countChange(std::string_view deed, float reading) {
    float& last = readings_.try_emplace(deed, reading).first->second;
    deeds_[deed] += std::exchange(last, reading) != reading;
}

} // namespace zv::lab
