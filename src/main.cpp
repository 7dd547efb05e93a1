#include "platform/options.h"

#include <cstdio>

int main(int argc, char** argv) {
    const auto parsed = zv::parseOptions(argc, argv);
    if (const auto* early = std::get_if<zv::EarlyExit>(&parsed)) {
        fmt::print(early->code == 0 ? stdout : stderr, "{}\n", early->message);
        return early->code;
    }
    return 0;
}
