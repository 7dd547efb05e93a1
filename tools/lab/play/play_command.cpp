// lab play: a shift, undrawn, until it ends or the minutes are up.
#include "lab/commands.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "engine/clock.h"
#include "lab/play/played_shift.h"
#include "shift/emergency.h"
#include "shift/kingston_jamaica.h"
#include "state/stats.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>

namespace zv::lab {
namespace {

// In game time. The report's movementsInLastTenMinutes is counted with this, so the two must
// agree.
constexpr double recentSeconds = 600;

/// Writes a line whenever an aircraft changes phase or route, or leaves play, and one with "event": "landing"
/// at the moment that a landing is counted.
class Trace {
public:
    // Opens the file straight away, so that a path that cannot be written fails before the shift
    // is played.
    explicit Trace(const std::string& path) : file_(path) {
        if (!file_)
            throw std::runtime_error("cannot write " + path);
    }

    // The shift keeps a pointer to this trace, which must therefore stay where it is for as long
    // as landings are counted. In play() it is declared before the shift, and so is destroyed
    // after it.
    void watch(AirportScript& shift) {
        shift.landingCounted = [this](const Aircraft& ac) { write(ac, R"(, "event": "landing")"); };
    }

    // Compares each aircraft with what its slot held at the last look, so a change that comes and
    // goes between two looks leaves no line. A fresh slot counts as out of play, disabled and
    // without a route; an aircraft that differs from this gets a line at the first look.
    void look(const AirportScript& shift) {
        seen_.resize(shift.aircraftScriptList.size());
        for (const Ref<Aircraft>& ac : shift.aircraftScriptList) {
            const State now{ac->object().active(), ac->flightPhase, ac->aircraftPath};
            if (std::exchange(seen_[static_cast<std::size_t>(ac->arrayPos)], now) != now)
                write(*ac);
        }
    }

private:
    struct State {
        bool inPlay = false;
        FlightPhase phase = FlightPhase::disabled;
        Ref<AircraftPath> route;

        // Compares all the fields, so one added to State also causes lines to be written when it
        // changes.
        bool operator==(const State&) const = default;
    };

    // The extra text goes in just before the closing brace of the JSON object, so it must be empty
    // or begin with a comma.
    void write(const Aircraft& ac, std::string_view extra = "") {
        const Vec3 at = ac.transform().position();
        // An aircraft out of play keeps some phase, but the line tells how it left instead.
        const std::string_view phase = ac.object().active() ? nameOf(ac.flightPhase)
                                       : ac.crashed         ? "crashed"
                                                            : "gone";
        file_ << fmt::format(
            R"({{"time": {:.2f}, "slot": {}, "callsign": "{}", "type": "{}", "phase": "{}", )"
            R"("route": "{}", "emergency": "{}", "position": [{:.1f}, {:.1f}, {:.1f}]{}}})"
            "\n",
            gameClock().preciseTime(), ac.arrayPos, ac.callsign, nameOf(ac.aircraftType), phase,
            ac.aircraftPath ? ac.aircraftPath->path : "", nameOf(ac.currentEmergency), at.x, at.y, at.z,
            extra);
    }

    std::ofstream file_;
    std::vector<State> seen_;
};

/// For an option that is one of two words.
template <class Value>
auto either(std::string_view first, Value ifFirst, std::string_view second, Value ifSecond) {
    // Any other word gives an empty optional. The two words are captured as views, so they must
    // outlive the returned function, as literals do.
    return [=](std::string_view word) {
        return word == first ? ifFirst : word == second ? std::optional{ifSecond} : std::nullopt;
    };
}

// Both limits are allowed: a rate of 1 or 10 passes, while 0 or 11 throws.
int integerWithin(const Arguments& arguments, std::string_view name, int least, int most) {
    const int value = arguments.integer(name);
    if (value < least || value > most)
        throw std::invalid_argument(fmt::format("--{} must be from {} to {}", name, least, most));
    return value;
}

ShiftChoices choicesFrom(const Arguments& arguments) {
    const ShiftChoices choices{.airport = arguments.parsed("airport", parseAirport),
                               .pattern = arguments.parsed("pattern", either("A", TrafficPattern::PatternA,
                                                                             "B", TrafficPattern::PatternB)),
                               .mode = arguments.parsed("mode", parseGameMode),
                               .emergencyRate = integerWithin(arguments, "emergencies", 0, 3),
                               .trafficRate = static_cast<float>(integerWithin(arguments, "rate", 1, 10))};
    if (isFireMode(choices.mode) && choices.airport != Airport::Castlegar)
        throw std::invalid_argument("only Castlegar has the fire modes");
    return choices;
}

bool play(const Arguments& arguments) {
    const ShiftChoices choices = choicesFrom(arguments);
    const Style style =
        arguments.parsed("controller", either("careful", Style::careful, "reckless", Style::reckless));
    const int minutes = integerWithin(arguments, "minutes", 0, 100000);
    std::optional<Trace> trace;
    // An empty name means no trace, and the optional then stays empty for the whole run.
    if (!arguments.text("trace").empty())
        trace.emplace(arguments.text("trace"));

    Rig rig{{.seed = static_cast<std::uint64_t>(arguments.integer("seed"))}};
    PlayedShift shift{rig, choices, style};
    KingstonJamaica& controller = shift.controller();
    if (trace)
        trace->watch(controller);
    const double start = gameClock().preciseTime();
    std::vector<double> movementTimes;

    const auto began = std::chrono::steady_clock::now();
    shift.play(60.0f * static_cast<float>(minutes), [&] {
        // Stamps the new movements without looking for them: resize() leaves the old entries alone
        // and fills the added ones with the present time. If the count goes from 3 to 5, two
        // entries get this moment.
        movementTimes.resize(static_cast<std::size_t>(Stats::sessionMovements()), gameClock().preciseTime());
        if (trace)
            trace->look(controller);
        return false;
    });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;

    const double end = gameClock().preciseTime();
    // A shift shorter than ten minutes has all its movements counted.
    const auto recent =
        std::ranges::count_if(movementTimes, [end](double time) { return time > end - recentSeconds; });
    for (const std::string& aircraft : shift.stuck())
        fmt::print("stuck: {}\n", aircraft);
    // The outcome's index picks its word, so the three words must keep the order of the
    // enumerators. The speedup is game seconds over real ones, 3600 in 12 giving 300, and the tiny
    // lower bound avoids a division by zero.
    fmt::print(
        R"({{"ended": "{}", "minutes": {:.1f}, "landings": {}, "takeoffs": {}, "crashes": {}, "score": {}, )"
        R"("emergencies": {}, "stuck": {}, "brokenSteps": {}, "speedup": {:.0f}, "digest": "{:016x}", )"
        R"("movementsInLastTenMinutes": {}}})"
        "\n",
        std::array{"running", "success", "crash"}[indexOf(controller.outcome())], (end - start) / 60,
        Stats::sessionLandings, Stats::sessionTakeoffs, Stats::sessionMishaps, Stats::sessionScore,
        controller.object().require<Emergency>().begun(), shift.stuck().size(), rig.brokenSteps(),
        (end - start) / std::max(took.count(), 1e-9), shift.digest(), recent);
    // A shift that ends in a crash does not by itself make the command fail; stuck aircraft or
    // broken steps do.
    return shift.stuck().empty() && rig.brokenSteps() == 0;
}

} // namespace

// The ranges named in these texts are enforced by integerWithin() in choicesFrom(), so the two
// must be changed together.
const Command playCommand{
    "play",
    "Plays a shift, undrawn, until it ends or the minutes are up",
    {{"airport", "An airport's name"},
     {"pattern", "A or B"},
     {"mode", "A game mode's name"},
     {"emergencies", "0 to 3", "0"},
     {"rate", "The traffic rate, 1 to 10", "5"},
     {"minutes", "Of game time"},
     {"seed", "One seed, one outcome"},
     {"controller", "careful or reckless", "careful"},
     {"trace", "A file for a JSON line at each change of an aircraft's phase or route, and at each landing",
      ""}},
    play};

} // namespace zv::lab
