/// Flies one plan from start to end, giving the clearances that a controller would.
#pragma once

#include "lab/fly/flight_judge.h"
#include "lab/fly/flight_stage.h"

namespace zv::lab {

struct FlightRecord {
    std::vector<Vec3> track;
    std::string failure; ///< Empty if there was none; else the track ends where it happened.
};

FlightRecord fly(FlightStage& stage, const Course& course, const FlightPlan& plan);

} // namespace zv::lab
