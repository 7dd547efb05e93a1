/// The radar: the traffic in the air, coloured by the speed it was given, with the next legs of its routes.
#pragma once

#include "presentation/radar/radar_scope.h"

namespace zv {

class NewRadarDisplay : public RadarScope {
public:
    static constexpr std::size_t legsShown = 5;

    NewRadarDisplay();

    /// Set by the scene: a square of 100 units, which is scaled into a leg.
    Prefab pathLineTemplate;
    /// Set by the scene: the parent of the legs. It lies on the panel's centre and turns with it.
    Ref<Object> pathLines;

private:
    void init() override;
    void plot(std::size_t index, const Aircraft& aircraft) override;
    bool showsHeight(float height) const override;
    Symbol ordinarySymbol(const Aircraft& aircraft) const override;
    void setPathLine(Object& line, Vec2 startPos, Vec2 endPos) const;

    /// By pool index.
    std::vector<std::array<Ref<Object>, legsShown>> pathLineList_;
};

} // namespace zv
