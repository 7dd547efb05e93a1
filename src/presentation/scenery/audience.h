/// Sets every `Animation` on and below its object looping, each from a different moment.
#pragma once

#include "engine/component.h"

#include <string>
#include <vector>

namespace zv {

class Audience : public Component {
public:
    /// Of clips. The first is the one that plays.
    std::vector<std::string> names{"idle", "celebration"};

private:
    void start() override;
};

} // namespace zv
