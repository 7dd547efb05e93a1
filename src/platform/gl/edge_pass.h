/// Runs a frame through `EdgeFilter`. A software renderer's pixels are in ordinary memory, and fetching them
/// all costs less than the very plainest shader would.
#pragma once

#include "platform/edge_filter.h"
#include "platform/gl/target.h"

#include <array>

namespace zv::gl {

class EdgePass {
public:
    /// The target must be bound, and have one rgba sample a pixel.
    void smooth(const Target& target, Int2 size);

private:
    /// Each is smoothed by a thread of its own, while the next is being fetched.
    struct Band {
        EdgeFilter filter;
        std::vector<std::uint32_t> pixels;
    };

    std::array<Band, 6> bands_;
};

} // namespace zv::gl
