/// The icons in use, by their names and code points in the Material Icons font.
#pragma once

namespace zv {

enum class Icon : char32_t {
    arrowBack = 0xe5c4,
    arrowForward = 0xe5c8,
    check = 0xe5ca,
    close = 0xe5cd,
    emojiEvents = 0xea23,
    flight = 0xe539,
    flightLand = 0xe904,
    flightTakeoff = 0xe905,
    home = 0xe88a,
    info = 0xe88e,
    pause = 0xe034,
    playArrow = 0xe037,
    replay = 0xe042,
    settings = 0xe8b8,
    videocam = 0xe04b,
    warning = 0xe002,
};

} // namespace zv
