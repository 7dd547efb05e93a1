/// The shape of each aircraft type, as one row of dimensions.
///
/// Lengths are metres and angles degrees. A *station* is a distance aft of the nose. An airframe's own space
/// has x to the right, y up from the pavement or the waterline, and z forward from the nose, so that z =
/// -station.
#pragma once

#include "engine/math.h"
#include "state/enums.h"

#include <vector>

namespace zv {

struct Airframe {
    enum class Nose { airliner, smooth, jumbo, doubleDeck, pointed, needle, cowled, boat };
    enum class Planform { swept, straight, delta };
    enum class Tip { plain, winglet, fence, blended, split, raked, pontoon };
    enum class Mount { underWing, rearFuselage, fin, boxed, wingPropeller, nosePropeller };
    enum class Undercarriage { wheels, floats, hull };

    struct Body {
        Nose nose;
        float length;
        float width;
        float height;
        float belly; ///< Above the ground.
        float noseLength;
        float tailLength;
        float upsweep = 0;  ///< How much higher than usual the tail ends.
        float boxiness = 0; ///< From 0, an oval section, toward 1.
    };

    struct Cabin {
        float door;  ///< The station of the front door.
        int doors;   ///< A side.
        float pitch; ///< Of the windows; 0 for none.
        float windowWidth = 0.3f;
        float upperDeckEnd = 0;
    };

    struct Wing {
        Planform planform;
        float span;
        float station; ///< Of the leading edge, on the centre line.
        float rootChord;
        float tipChord;
        float sweep;
        float dihedral;
        float level; ///< From -1 at the belly to 1 at the crown.
        Tip tip = Tip::plain;
    };

    struct Fin {
        float height; ///< Above the crown.
        float rootChord;
        float tipChord;
        float sweep;
        float dorsal = 0; ///< The length of the fillet ahead of it.
    };

    struct Tailplane {
        float span; ///< 0 for none.
        float rootChord;
        float sweep;
        float upFin = 0; ///< From 0 on the fuselage to 1 for a T-tail.
    };

    /// One off the centre line stands for a pair.
    struct Engine {
        Mount mount;
        float x;
        float diameter;
        float length;
        float station = 0; ///< Of the intake, where no wing decides it.
        float level = 0;   ///< Likewise.
    };

    struct Propeller {
        int blades = 0;
        float diameter = 0;
    };

    struct Gear {
        Undercarriage kind;
        float noseStation;
        float mainStation;
        float track;
        int axles = 1; ///< To a main leg.
    };

    AircraftType type;
    Body body;
    Cabin cabin;
    Wing wing;
    Fin fin;
    Tailplane tailplane;
    std::vector<Engine> engines;
    Gear gear;
    Propeller propeller{};
    /// The smallest types are made larger than life, to be seen from the tower.
    float enlargement = 1;

    /// The height of a level, from -1 at the belly to 1 at the crown.
    float heightOf(float level) const { return body.belly + (level + 1) * body.height / 2; }
    float unitsPerMetre() const { return enlargement / 0.6f; }
    /// The height in the scene of what it rests on.
    float groundLevel() const;
    /// From the airframe's own space to scene units about the aircraft's origin, which lies the type's door
    /// distance behind the door.
    Vec3 placed(Vec3 point) const;
};

/// Throws `MissingObject` for a type that never flies.
const Airframe& airframeOf(AircraftType type);

} // namespace zv
