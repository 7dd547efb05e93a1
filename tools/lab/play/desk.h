/// A controller's only way to act: open an aircraft's panel, and click a button that is on offer. Panels take
/// a moment to close, so orders queue, and one whose button has gone by its turn is dropped.
#pragma once

#include "engine/ref.h"

#include <deque>
#include <functional>
#include <span>
#include <string_view>

namespace zv {
class Aircraft;
class Button;
class Main;
} // namespace zv

namespace zv::lab {

class Desk {
public:
    /// Picks among the buttons that are shown and interactable; null clicks none.
    using Choice = std::function<Button*(std::span<Button* const>)>;

    explicit Desk(Main& main) : main_(main) {}

    void order(Aircraft& aircraft, Choice choice);
    /// `button` is the name of its object, and must outlive the order.
    void order(Aircraft& aircraft, std::string_view button);
    /// Clicks the runway button whose designator costs least.
    void orderRunway(Aircraft& aircraft, std::function<float(std::string_view)> cost);

    /// Once a step.
    void work();
    bool idle() const { return orders_.empty(); }

private:
    struct Order {
        Ref<Aircraft> aircraft;
        Choice choice;
    };

    Main& main_;
    std::deque<Order> orders_;
};

/// Someone who works a shift.
class Controller {
public:
    virtual ~Controller() = default;

    /// Looks at the traffic and gives its orders. Called when the last ones have been carried out.
    virtual void think(Desk& desk) = 0;
};

} // namespace zv::lab
