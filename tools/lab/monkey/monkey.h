/// Feeds the input layer random taps, drags, pinches, keys and text, most of them aimed at widgets and
/// aircraft.
///
/// It knows nothing of what a button does. It learns which ones leave a scene, keeps off those until it has
/// been there a while, and favours whatever it has tapped least, so that it gets everywhere and stays for
/// some play.
#pragma once

#include "engine/chance.h"
#include "engine/ui/pointer_target.h"
#include "lab/monkey/witness.h"
#include "lab/rig.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace zv::lab {

class Monkey {
public:
    /// Starts wherever the rig is.
    Monkey(Rig& rig, std::uint64_t seed) : rig_(rig), random_(seed) {}

    /// Stops at the end of the first gesture that takes it past this many steps.
    void run(std::uint64_t steps);

    const Witness& witness() const { return witness_; }

private:
    struct Gesture {
        int weight;
        void (Monkey::*make)();
    };

    void lookAround();
    void makeGesture();
    Vec2 anywhere();
    void tapOneOf(std::vector<PointerTarget*> targets);

    void tapWidget();
    void tapAircraft();
    void tapAndFollowUp();
    void tapAnywhere();
    void rightClick();
    void drag();
    void pinch();
    void pressKey();
    void type();
    void turnWheel();
    void fumble();
    void resizeWindow();
    void watch();

    Rig& rig_;
    Random random_;
    Witness witness_;
    std::string scene_;
    std::uint64_t stayUntil_ = 0;
    /// By scene and path.
    std::map<std::string, int> taps_;
    /// By path: the airports all share theirs.
    std::set<std::string> exits_;
};

} // namespace zv::lab
