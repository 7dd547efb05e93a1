/*
 * Reads the system clock, and hands an address to the shell once it has passed the check that
 * `Shell::browse` counts on.
 */
#include "engine/shell.h"

#include "engine/log.h"
#include "engine/web.h"

#include <chrono>

namespace zv {

double Shell::utcSeconds() const {
    return std::chrono::duration<double>{std::chrono::system_clock::now().time_since_epoch()}.count();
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
