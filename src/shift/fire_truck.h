/// A crash tender. Called to an aircraft that has stopped, it drives up, puts out what burns, ends the
/// emergency after half a minute and drives off. In between calls it waits out of sight, under the ground.
#pragma once

#include "aircraft/emergency_services.h"
#include "engine/math.h"

namespace zv {

class ParticleEffect;

class FireTruck : public CrashTender {
public:
    enum class FireTruckState { standbye, respond, attend, retreat };

    /// The height at which it waits.
    static constexpr float hiddenHeight = -100;

    // Set by the scene.
    Ref<ParticleEffect> spray;
    Ref<Object> light_left;
    Ref<Object> light_right;
    int directionOfAttack = 1; ///< 1 comes from ahead of the aircraft, -1 from behind it.

    /// Set by the emergency.
    bool sprayRequired = false;

    FireTruckState fireTruckState = FireTruckState::standbye;

    void respondToFire() override;
    /// Leaves at once if it is on its way to this aircraft, or beside it.
    void standDown(const Aircraft& gone);

private:
    void start() override;
    void update() override;
    void toggleLights();
    float getDistance() const;
    float bearingToScene() const;
    void drive(float yaw, float speed);
    Routine arrivingOnScene();
    Routine startSpraying();
    void extinguishFire();
    void extinguishSmoke();
    void retreatFromFire();
    Routine hideVehicle();

    /// Where the aircraft was when it called.
    Vec3 aircraftOrigPos_{0};
};

} // namespace zv
