/// The scene's thirteen instruction panels: which one fits an aircraft, and what is on it.
#pragma once

#include "engine/object.h"

#include <array>

namespace zv {

class Aircraft;

class InstructionPanels {
public:
    enum class Kind {
        Panel_Inbound,
        Panel_FinalApproach,
        Panel_GoAround,
        Panel_RunwayChange,
        Panel_LandingRoll,
        Panel_TaxiIn,
        Panel_Loading,
        Panel_RequestingTaxi,
        Panel_TaxiOut,
        Panel_TaxiShort,
        Panel_PastHoldLine,
        Panel_Takeoff,
        Panel_Climbout,
        count
    };

    /// The names of runway buttons 1 to 4.
    static constexpr std::array<std::string_view, 4> runwayButtons{"runwayA", "runwayB", "runwayC",
                                                                   "runwayD"};

    /// Finds them by name, and hides them.
    void find();

    /// Moves them all to that side of a screen point which is towards the middle of the screen.
    void placeBeside(Vec2 point);
    /// An aircraft that is beyond instruction has no panel.
    void show(Aircraft& ac);
    void hide();

    /// The child "Panel" of the one that is showing, which holds its buttons; or null.
    Object* shown() const { return shown_.get(); }

private:
    std::array<Ref<Object>, static_cast<std::size_t>(Kind::count)> panels_;
    Ref<Object> shown_;
};

} // namespace zv
