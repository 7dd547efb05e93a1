/// What the radar and the ground radar share: one target for each aircraft of the pool, coloured at every
/// tick and moved in turn, one a tick, as if by a sweeping beam.
///
/// In the panel's own space x is east and y north. The shift controller turns the panel so that the view's
/// heading is up.
#pragma once

#include "engine/picture.h"
#include "presentation/radar/calibration.h"
#include "presentation/radar/radar_window.h"

#include <array>
#include <vector>

namespace zv {

class Aircraft;
class Image;

class RadarScope : public RadarWindow {
public:
    enum class Symbol { red, blue, orange, white, green, yellow };

    /// Targets are shown this far east, west, north and south of the centre of a panel of standard width.
    static constexpr float standardReach = 166;

    /// Set by the scene: an `Image` with a `RadarTargetClickScript`.
    Prefab targetTemplate;

    /// From the map into the panel's own space.
    Vec2 adjustLinePositionForAirport(Vec2 mapPoint) const;

    /// By pool index.
    Image& target(std::size_t index) const;

protected:
    /// In seconds from the start.
    struct Delays {
        float init;
        float firstTick;
    };

    RadarScope(const Keys& keys, Delays delays, RadarCalibration calibration)
        : RadarWindow(keys), delays_(delays), calibration_(calibration) {}

    /// Makes the targets. The pool must be complete.
    virtual void init();
    virtual void plot(std::size_t index, const Aircraft& aircraft);
    virtual bool showsHeight(float height) const = 0;
    /// For an aircraft that is neither selected nor in trouble.
    virtual Symbol ordinarySymbol(const Aircraft& aircraft) const = 0;

private:
    void start() override;
    void resized() override;
    void updateRadar();
    void setTargetColor(Image& target, const Aircraft& aircraft) const;
    void sizeTargets();

    Delays delays_;
    RadarCalibration calibration_;
    std::array<Sprite, indexOf(Symbol::yellow) + 1> sprites_;
    std::vector<Ref<Image>> targetList_;
    /// The pool index of the target that the next tick moves.
    std::size_t next_ = 0;
};

} // namespace zv
