/// The invented airlines' colours.
#pragma once

#include "engine/colour.h"

#include <string_view>

namespace zv {

// `modelOf` keeps meshes and paint under a livery's address, not its contents, so a livery must
// stay in place for as long as the program runs. The constants below do, and `inline` gives each
// one address across all source files.
struct Livery {
    enum class Scheme {
        /// The fin's colour runs on down the rear fuselage.
        sash,
        /// A band along the windows.
        cheatLine,
        /// The belly's colour rises toward the tail.
        wave,
        /// Hoops round the rear fuselage.
        hoops,
    };
    // `markAt` has a case for each of these. A new one without a case would leave the fin plain.
    enum class Mark { chevrons, honeycomb, star, bolt, arcs, peak, pinwheel, moon, diamonds, droplet };

    std::string_view title;
    Scheme scheme;
    Mark mark;
    // Wings that are not swept take this colour too if its luminance is above 0.6; otherwise they
    // are near white.
    Colour body;
    Colour belly;
    // The ground of the fin's mark. On aircraft with propellers it also covers the wing beyond
    // 0.88 of its span.
    Colour fin;
    // The lower layer of the fin's mark, and the stripe from 0.83 to 0.86 of the span on the wings
    // of propeller aircraft.
    Colour accent;
    // Painted after the accent, so it wins where a mark's two shapes overlap.
    Colour emblem;
    Colour engines;
    Colour lettering;
};

namespace liveries {

using enum Livery::Scheme;
using enum Livery::Mark;

// Lets the table give colours as plain hex numbers. All seven have one type, so swapped columns
// still compile.
constexpr Livery livery(std::string_view title, Livery::Scheme scheme, Livery::Mark mark, std::uint32_t body,
                        std::uint32_t belly, std::uint32_t fin, std::uint32_t accent, std::uint32_t emblem,
                        std::uint32_t engines, std::uint32_t lettering) {
    // Filled by position: the order here has to follow that of the members.
    return {title,
            scheme,
            mark,
            Colour::hex(body),
            Colour::hex(belly),
            Colour::hex(fin),
            Colour::hex(accent),
            Colour::hex(emblem),
            Colour::hex(engines),
            Colour::hex(lettering)};
}

// clang-format off
//                                                                           body      belly     fin       accent    emblem    engines   lettering
inline constexpr Livery futurejet   = livery("FUTUREJET",   sash,      chevrons,  0xf8f9fa, 0xd3dae2, 0x1463d8, 0x2fd3f0, 0xffffff, 0x1463d8, 0x1150b4);
inline constexpr Livery executive   = livery("",            wave,      chevrons,  0xf8f9fa, 0x16305e, 0x16305e, 0xd9b45a, 0xffffff, 0xf8f9fa, 0x16305e);
inline constexpr Livery buzzRed     = livery("BUZZ",        wave,      honeycomb, 0xf8f7f4, 0xdc2430, 0xdc2430, 0xffc21f, 0xffffff, 0xdc2430, 0xdc2430);
inline constexpr Livery buzzBerry   = livery("BUZZ",        hoops,     honeycomb, 0xe42b3c, 0xe42b3c, 0x40222f, 0xffc21f, 0xffffff, 0xf8f7f4, 0xffffff);
inline constexpr Livery bluestar    = livery("BLUESTAR",    cheatLine, star,      0xf8f9fa, 0xbfd9f2, 0x12307c, 0x58b4f5, 0xffffff, 0xf8f9fa, 0x12307c);
// A bolt has no accent shape, so the accent does not show in the mark.
inline constexpr Livery slamjet     = livery("SLAMJET",     sash,      bolt,      0xf8f9fa, 0xf8f9fa, 0x6a2bc0, 0xa8e62a, 0xa8e62a, 0xa8e62a, 0x6a2bc0);
inline constexpr Livery steamer     = livery("STEAMER",     wave,      arcs,      0xfaf6ea, 0x0b8f93, 0x0b8f93, 0xff7a59, 0xfaf6ea, 0xfaf6ea, 0x0a7479);
inline constexpr Livery ironflight  = livery("IRONFLIGHT",  cheatLine, peak,      0xf6f7f3, 0x9ba5a3, 0x17643f, 0xf2b632, 0xffffff, 0x17643f, 0x17643f);
inline constexpr Livery copper      = livery("COPPER",      hoops,     pinwheel,  0xfaf3e8, 0xe6d5bf, 0xc8622a, 0x3fb8a4, 0xfaf3e8, 0xc8622a, 0xb0511f);
inline constexpr Livery nightmare   = livery("NIGHTMARE",   wave,      moon,      0x3b3894, 0xeceaf6, 0x3b3894, 0xf0439a, 0xffe08a, 0xeceaf6, 0xffffff);
// Shares its title with the livery above, so a title does not identify a livery.
inline constexpr Livery moonlight   = livery("NIGHTMARE",   sash,      moon,      0xf9f8fc, 0xf9f8fc, 0x3b3894, 0xf0439a, 0xffe08a, 0x3b3894, 0x3b3894);
inline constexpr Livery steelflight = livery("STEELFLIGHT", sash,      diamonds,  0xe1e7ed, 0x97a4b3, 0x3f4f64, 0xff7d1a, 0xf2f5f8, 0xff7d1a, 0x323e4d);
inline constexpr Livery hopper      = livery("",            cheatLine, peak,      0xf8f9fa, 0xf8f9fa, 0xe8502a, 0x1d3f73, 0xffffff, 0xe8502a, 0x1d3f73);
inline constexpr Livery fireYellow  = livery("FIRE",        cheatLine, droplet,   0xffcb14, 0xdb2a1e, 0xdb2a1e, 0xffffff, 0xffffff, 0xdb2a1e, 0xdb2a1e);
inline constexpr Livery fireRed     = livery("FIREFLIGHT",  wave,      droplet,   0xf8f7f4, 0xe2351d, 0xe2351d, 0xffcb14, 0xffffff, 0xffcb14, 0xe2351d);
// clang-format on

} // namespace liveries
} // namespace zv
