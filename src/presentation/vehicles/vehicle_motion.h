/// A gate's fuel tanker or cargo truck. A move, out to the aircraft or back, is a half-turn on the spot and a
/// straight drive for a fixed time.
#pragma once

#include "aircraft/gate_equipment.h"
#include "engine/math.h"

#include <string_view>
#include <vector>

namespace zv {

/// The first object of this name below `parent`, or null. Each level's children are tried before any of
/// theirs.
Object* FindDeepChild(const Object& parent, std::string_view name);

class VehicleMotion : public GateTruck {
public:
    enum class Type { tanker, cargoTruck };

    /// It turns the objects "wheel1" and "wheel2" below it, and a tanker also "wheel3" and "wheel4".
    explicit VehicleMotion(Type type) : vehicleType_(type) {}

    /// How far one move takes it.
    static float travelDistance(Type type);

    bool moving = false;

    /// Always from the pose in which it began, and in the direction opposite to the one it faced.
    void moveOut() override;
    void moveBack() override;

private:
    void start() override;
    void UpdateTest();
    void turnAndDrive();
    void stopVehicle() { moving = false; }

    Type vehicleType_;
    std::vector<Ref<Object>> wheels_;
    Vec3 startPos_{0};
    Quat startRot_{1, 0, 0, 0};
};

} // namespace zv
