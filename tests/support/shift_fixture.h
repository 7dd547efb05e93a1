/// A real airport scene, undrawn, with means to stage a situation in it.
#pragma once

#include "aircraft/aircraft.h"
#include "lab/play/played_shift.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"
#include "state/game_manager.h"
#include "state/stats.h"
#include "support/mixer_log.h"
#include "support/on_screen.h"

#include <gmock/gmock.h>

namespace zv {

class ShiftFixture : public testing::Test {
protected:
    ~ShiftFixture() override;

    /// May be called again, for another shift on the same store.
    void begin(const lab::ShiftChoices& choices = {});
    /// The same, with the parked departures taken out of play.
    void beginEmpty(const lab::ShiftChoices& choices = {});

    /// A B737 with no route, which keeps its heading and speed. It is taken from the end of the pool.
    Aircraft& place(Vec3 position, float heading = 0, float speed = 0,
                    FlightPhase phase = FlightPhase::taxiOut);
    /// Two of them that collide at once.
    std::pair<Aircraft&, Aircraft&> collide(Vec3 where = {9000, 0, 9000});

    Aircraft& slot(std::size_t index) const { return *shift->aircraftScriptList.at(index); }
    int inPlay() const;
    static Main& dispatcher() { return *Main::instance; }

    /// The messages that the notification window shows in the next so many seconds, the present one included.
    std::vector<std::string> noticesOver(float seconds);
    int timesHeard(std::string_view sound) const;

    MixerLog mixer;
    lab::Rig rig{{.mixer = &mixer}};
    KingstonJamaica* shift = nullptr;
};

} // namespace zv
