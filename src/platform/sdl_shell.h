/// The system's browser and keyboard, through SDL. A `Window` must outlive it.
#pragma once

#include "engine/shell.h"

namespace zv {

class SdlShell final : public Shell {
public:
    void browse(const std::string& address) override;
    void setTyping(bool typing) override;
};

} // namespace zv
