#include "engine/shell.h"

#include "engine/log.h"
#include "engine/web.h"

#include <ctime>

namespace zv {

std::int64_t Shell::utcSeconds() const {
    return std::time(nullptr);
}

bool Application::openInBrowser(const std::string& address) {
    if (!isWebAddress(address)) {
        log::warning("Refused to open a link that is not an http or https address");
        return false;
    }
    shell_.browse(address);
    return true;
}

} // namespace zv
