/// The forest fire at Castlegar, on "TowerCam". It grows by itself, shrinks with each drop of water, and
/// shows as one flame for each unit of its intensity. Once out it stays out.
#pragma once

#include "aircraft/emergency_services.h"
#include "engine/object.h"
#include "routes/airfield/landscape.h"

#include <vector>

namespace zv {

class ForestFire : public Wildfire {
public:
    static constexpr int flameCount = FireGround::flameCount;

    /// Set by the scene, from the heart of the fire outwards.
    std::vector<Ref<Object>> fireList;

    void decreaseFire(AircraftType type) override;
    void generateCastlegarTraffic(AirportScript& airportScript) override;

private:
    void awake() override;
    void start() override;
    void increaseFire();
    void checkFireIntensityLimits();
    void updateFires();

    float fireGrowthRate_ = 0.006f; ///< A second.
};

} // namespace zv
