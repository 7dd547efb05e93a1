/// Brings its object, the drawer of view buttons, onto the screen and takes it away again.
#pragma once

#include "engine/component.h"

namespace zv {

class CameraDrawer : public Component {
public:
    /// The height of the drawer's pivot, in pixels times `GameManager::screenResAdjustment`.
    static constexpr float openHeight = 50;
    static constexpr float closedHeight = -400;

    /// Closes the drawer if it is out.
    void openDrawer();
    void closeDrawer();
    void testFunction() { closeDrawer(); }

private:
    void setOpen(bool open);

    bool drawerOpen_ = false;
};

} // namespace zv
