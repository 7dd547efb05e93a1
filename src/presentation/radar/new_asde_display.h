/// The ground radar: the traffic on and just above the airfield. Red asks for taxi, and orange has stopped of
/// its own accord, to wait for a clearance or for a gate to come free.
#pragma once

#include "presentation/radar/radar_scope.h"

namespace zv {

class NewAsdeDisplay : public RadarScope {
public:
    NewAsdeDisplay();

private:
    bool showsHeight(float height) const override;
    Symbol ordinarySymbol(const Aircraft& aircraft) const override;
};

} // namespace zv
