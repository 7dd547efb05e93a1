/*
 * Looks up options as text and converts them through `parsed`, which rejects text that does not
 * parse.
 */
#include "lab/command.h"

#include "engine/strings.h"
#include "platform/options.h"

namespace zv::lab {

const std::string& Arguments::text(std::string_view name) const {
    // A name without an entry throws `std::out_of_range`.
    return values.at(std::string{name});
}

int Arguments::integer(std::string_view name) const {
    return parsed(name, parseInt);
}

Int2 Arguments::size(std::string_view name) const {
    return parsed(name, parseSize);
}

} // namespace zv::lab
