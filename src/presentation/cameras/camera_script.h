/// The control of a camera that stands in one place and turns on the spot: the tower and threshold views.
#pragma once

#include "presentation/cameras/view_control.h"

namespace zv {

class CameraScript : public ViewControl {
private:
    bool mayDrag() const override { return parentIsLevel(); }
    void afterDrag() override;
    bool mayTiltDownByKey() const override;
    void afterKeyTurn() override;
    void limitPitch(float furthestDown);
};

} // namespace zv
