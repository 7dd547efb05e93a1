/// The outside servers (docs/servers.md). Each address is empty unless the player has set it, and a request
/// to an empty one fails like any other.
#pragma once

#include <string>

namespace zv {

struct Servers {
    // A scheme and a host.
    std::string submit{};
    std::string tables{};
    std::string notices{};

    /// A whole address.
    std::string noticePicture{};
};

} // namespace zv
