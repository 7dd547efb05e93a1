/*
 * Tracks one press of the pointer on a window, for owners that move or resize it. press notes the
 * starting point that travel, strayed and carriedTo measure from, so it must come first.
 */
#include "presentation/radar/window_grip.h"

#include "engine/input.h"
#include "shift/main.h"

namespace zv {

WindowGrip::WindowGrip(Object& window) : window_(window), main_(requireObject("main").require<Main>()) {}

bool WindowGrip::press() {
    if (refused())
        return false;
    main_->suspendPanForRadarDrag = true;
    mouseDownPoint_ = input().pointer();
    // Keeps the window from jumping its centre to the pointer. Pressed at (520, 310), a window at
    // (500, 300) stores (-20, -10), and carriedTo adds that back.
    localMouseDown_ = Vec2{window_->transform().position()} - mouseDownPoint_;
    return true;
}

bool WindowGrip::release() {
    if (refused())
        return false;
    main_->suspendPanForRadarDrag = false;
    return true;
}

Vec2 WindowGrip::travel() const {
    return input().pointer() - mouseDownPoint_;
}

bool WindowGrip::strayed(float pixels) const {
    const Vec2 distance = glm::abs(travel());
    // Each axis is judged alone: with a limit of 10, a move of (8, 8) has not strayed.
    return distance.x > pixels || distance.y > pixels;
}

Vec2 WindowGrip::carriedTo() const {
    return input().pointer() + localMouseDown_;
}

bool WindowGrip::refused() const {
    return main_->settingsWindowActive || main_->cameraDrawerActive;
}

} // namespace zv
