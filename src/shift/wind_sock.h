/// What the shift needs of the wind socks, `Wind`, on the objects "windsock1" and "windsock2".
#pragma once

#include "engine/component.h"

namespace zv {

class WindSock : public Component {
public:
    /// The highest, the starting and the lowest direction, in degrees.
    virtual void setParams(float mx, float dir, float mn) = 0;
};

} // namespace zv
