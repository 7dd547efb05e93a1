/// A real shift seen from its tower with the whole interface, posed for a picture: the menus' lessons and the
/// README's pictures. Areas are in screen pixels, with the origin at the bottom left.
#pragma once

#include "lab/menu_pictures/portfolio.h"
#include "lab/play/played_shift.h"
#include "lab/studio.h"
#include "state/enum_set.h"

#include <functional>
#include <string_view>

namespace zv {
class Aircraft;
}

namespace zv::lab {

using Wanted = std::function<bool(const Aircraft&)>;

/// At this width the interface has nearly the proportions that it has on the smallest screen.
inline const Int2 shootingScreen{2880, 1620};

/// Large enough to be seen well.
inline constexpr TypeSet airliners{AircraftType::B747, AircraftType::B777, AircraftType::B787,
                                   AircraftType::B767, AircraftType::B757, AircraftType::A340,
                                   AircraftType::A320, AircraftType::B737, AircraftType::MD11};

/// The least that holds both.
Area around(Area a, Area b);
Area widget(std::string_view path);
/// From the first widget to the last.
Area widgets(std::string_view first, std::string_view last);
/// About as wide as the aircraft is long.
Area onScreen(const Aircraft& aircraft);
/// The aircraft, its tag and its open panel.
Area withTag(const Aircraft& aircraft, std::string_view panel);
/// So that `subject` is in the middle of it, as far as the screen allows.
Area cropAround(Area subject, Vec2 size);

class Shoot {
public:
    /// With the second traffic pattern, which the lessons are taken in.
    Shoot(Portfolio& portfolio, Airport airport)
        : Shoot(portfolio, {.airport = airport, .pattern = TrafficPattern::PatternB}) {}
    Shoot(Portfolio& portfolio, const ShiftChoices& choices);

    PlayedShift& shift() { return shift_; }

    /// The types that `waitFor` looks among.
    TypeSet subjects = airliners;

    /// Lets the shift run, with the controller at work or not, until there is such an aircraft.
    Aircraft& waitFor(const Wanted& wanted, bool controlled = false);

    /// Turns the tower view so that the aircraft is at that share of the screen, and so many units fill its
    /// height.
    void watch(const Aircraft& aircraft, Vec2 share, float span);
    /// The same from the sky view, which is moved to `eye` first.
    void watchFrom(Vec3 eye, const Aircraft& aircraft, Vec2 share, float span);

    void pick(Aircraft& aircraft);

    /// The screen as it stands, without the notices that come and go.
    Picture capture();
    /// Adds a lesson of that part of the screen.
    void take(const std::string& name, Area crop, const Spots& spots);

private:
    void aim(const Aircraft& aircraft, Vec2 share, float span);

    Portfolio& portfolio_;
    Studio studio_;
    PlayedShift shift_;
};

} // namespace zv::lab
