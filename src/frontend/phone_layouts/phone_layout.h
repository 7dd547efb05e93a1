/// On a touch build, rearranges a screen for a phone: once, before its first step, it gives fixed places and
/// scales to named rectangles below its own object. The fourteen layouts are in phone_layouts.h.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct PhoneLayoutRow {
    /// Below the adjuster's object; empty for that object itself.
    std::string path;
    /// The anchored position.
    std::optional<Vec2> position{};
    std::optional<Vec3> scale{};
    std::optional<std::string_view> text{};
    /// Any other row whose object is missing ends the pass.
    bool optional = false;
};

struct PhoneLayout {
    /// Applied in order.
    std::vector<PhoneLayoutRow> rows;
    /// For the diagnostic log.
    std::string_view note{};

    /// The row of a path, for a scene that sizes its widgets to suit. Throws `MissingObject` if there is
    /// none.
    const PhoneLayoutRow& row(std::string_view path) const;
    /// The same, or null.
    const PhoneLayoutRow* find(std::string_view path) const;
};

class PhoneLayoutAdjuster : public Component {
public:
    /// The layout must outlive the adjuster.
    explicit PhoneLayoutAdjuster(const PhoneLayout& layout) : layout_(layout) {}

    void setMobilePositions();

private:
    void start() override;

    const PhoneLayout& layout_;
};

} // namespace zv
