/// What each aircraft model can do, and the groups of models that the rules treat alike.
/// Distances are scene units, speeds units a second, rates units a second squared, angles degrees.
#pragma once

#include "state/enum_set.h"
#include "state/enums.h"

#include <string_view>

namespace zv {

/// One value for each of the three speed settings.
struct BySpeedSetting {
    float normal;
    float max;
    float min;
};

struct AircraftTypeRow {
    std::string_view typeOfPlane; ///< As the data tag shows it, which is not always the type's own name.
    float climbSpeed;
    float conflictDistance;     ///< Separation radius.
    float bumpConflictDistance; ///< Separation radius when both aircraft are at taxi speed.
    BySpeedSetting speed;
    float arrivalSpeed;
    float taxiSpeed;
    float departureSpeed;
    float accelerationRate;
    BySpeedSetting decelerationRate;
    float noseFactor;   ///< Times the model's z scale: how far the nose wheel is ahead of its origin.
    float gateAngle;    ///< Tilt of the jet bridge that meets its door.
    float doorDistance; ///< How far the passenger door is ahead of its origin.
};

/// The row of a type. The A340 never flies and has none.
const AircraftTypeRow* typeRow(AircraftType type);

/// 0 for a type without a row.
float doorDistance(AircraftType type);

namespace types {

using enum AircraftType;

inline constexpr TypeSet floatplanes{C172F, DHC2F, DHC3F, DHC6F, CL215F};
inline constexpr TypeSet turnOnTheSpot{DH8, DH8C, GLF4, SW4};
inline constexpr TypeSet straightOut{DC10, DC6, BER2, CL215L};

/// Leave the gate under their own power. They never have emergencies.
inline constexpr TypeSet noTug = floatplanes | turnOnTheSpot | straightOut;

/// Take the early runway exits, and cut the corner as they leave the gate.
inline constexpr TypeSet commuters{DH8, DH8C, SW4};

/// Slow down where a pushback from their gate would have ended.
inline constexpr TypeSet gateExit = commuters | straightOut;

/// Rotate at the first of a runway's three rotation points.
inline constexpr TypeSet shortRoll{DH8, DH8C, BER2, SW4, Concorde};

inline constexpr TypeSet withReversers{A340, B777,     B767, B757, B747, A320, B787,
                                       A380, Concorde, DC10, B737, GLF4, MD80, MD11};

} // namespace types
} // namespace zv
