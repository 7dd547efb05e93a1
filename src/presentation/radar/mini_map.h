/// A small map in the lower right of the screen: a camera of its own that looks straight down on one layer,
/// and turns with the tower view.
#pragma once

#include "engine/object.h"

#include <optional>

namespace zv {

class MiniMapView : public Component {
public:
    struct Design {
        Layer layer;
        /// Its place in the row of maps, from 1 at the right edge.
        float column;
        float depth;
        Vec3 cameraPosition;
        float orthographicSize;
        std::optional<float> farClip;
        /// Takes its pitch as its yaw too, which lays the map a quarter turn round.
        bool yawFromPitch;
    };

    /// In pixels.
    Vec2 size{200, 150};

protected:
    explicit MiniMapView(const Design& design) : design_(design) {}

private:
    void start() override;
    void update() override;
    void SetupMinimapCamera();

    Design design_;
    Ref<Object> miniCam_;
    Ref<Object> towerCam_;
};

class MiniMap : public MiniMapView {
public:
    MiniMap();
};

class MiniMapASDE : public MiniMapView {
public:
    MiniMapASDE();
};

} // namespace zv
