/// What an aircraft needs of the instruction dispatcher, `Main`, on the scene's object "main".
#pragma once

#include "engine/component.h"

namespace zv {

class Aircraft;

class Dispatcher : public Component {
public:
    /// While set, aircraft skip their step.
    bool pauseState = false;

    /// The height that the tugs measure from.
    float fieldElevation = 0;

    /// The aircraft whose pilot camera is on, if any.
    Ref<Object> aircraftWithActiveCamera;

    /// The aircraft's phase has changed: if its panel is open, it must become the new phase's.
    virtual void refreshPanel(Aircraft& aircraftToRefresh) = 0;
    virtual void closeAircraftPanel() = 0;
};

} // namespace zv
