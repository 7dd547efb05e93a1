/// The small panel that follows an aircraft on the screen, and the words on it and on the instruction panel.
///
/// A tag's object carries a `Canvas` and has the child "DataTagPanel", whose position is set in screen
/// pixels. Below that are the texts "SuperText" and "EmrText", the backing "Image", and the leader lines
/// "line_down", "line_left" and "line_right".
#pragma once

#include "engine/object.h"
#include "state/enums.h"

#include <optional>
#include <string>

namespace zv {

class Aircraft;
class Canvas;
class Image;

class DataTag {
public:
    void attach(Object& label);

    /// Shows the one leader line that faces the aircraft from a tag on this side.
    void showLeaderLine(ArrowDirection side);
    void showBacking(bool shown);

    /// Places the tag beside a point in the world, or hides it if that is well out of the main camera's view.
    void moveAircraftLabel(Vec3 position, ArrowDirection side);

    /// Brings the tag's text and the aircraft's `panelContent` up to date.
    void write(Aircraft& aircraft);

private:
    /// All that the words depend on. They are put together again only when it changes.
    struct Reading {
        FlightPhase phase;
        Instruction instruction;
        ArrivalOrDeparture direction;
        int apron;
        int speed;
        int tenthsOfMiles;

        bool operator==(const Reading&) const = default;
    };

    Ref<Canvas> aircraftLabelCanvas_;
    Ref<Object> aircraftLabelRectTrans_;
    Ref<Image> backing_;
    Ref<Object> tagLineDown_;
    Ref<Object> tagLineLeft_;
    Ref<Object> tagLineRight_;

    std::optional<Reading> shown_;
    std::string shownRunway_;
    std::string shownCrossing_;
};

} // namespace zv
