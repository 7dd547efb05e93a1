/*
 * Starts GET transfers, and checks and builds the addresses for them. `Web::get` shares one
 * `WebTransfer` between the client and the returned request; an address that `isWebAddress`
 * refuses never reaches the client, but ends through the same `finish`, so callers handle one kind
 * of failure.
 */
#include "engine/web.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace zv {

WebRequest Web::get(std::string address, WebHeaders headers) {
    const auto transfer = std::make_shared<WebTransfer>();
    transfer->address = std::move(address);
    transfer->headers = std::move(headers);
    if (isWebAddress(transfer->address))
        client_.begin(transfer);
    else
        transfer->finish({.error = "Not an http or https address"});
    return WebRequest{transfer};
}

bool isWebAddress(std::string_view address) {
    constexpr std::string_view divider = "://";
    const std::size_t schemeEnd = address.find(divider);
    if (schemeEnd == std::string_view::npos)
        return false;

    std::string scheme{address.substr(0, schemeEnd)};
    // Schemes ignore case. The `unsigned char` matters, as `tolower` is undefined for negative
    // values.
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view rest = address.substr(schemeEnd + divider.size());
    // An address whose divider is followed at once by a slash, "?" or "#" has no host.
    const bool hasHost = !rest.empty() && rest.find_first_of("/?#") != 0;
    const bool printable = std::ranges::all_of(address, [](unsigned char c) { return c > ' ' && c != 0x7f; });
    return (scheme == "http" || scheme == "https") && hasHost && printable;
}

std::string addressOn(std::string_view server, std::string_view path) {
    // All trailing slashes go, so `path` must bring its own. An empty server leaves the path
    // alone.
    return std::string{server.substr(0, server.find_last_not_of('/') + 1)}.append(path);
}

std::string escapeForQuery(std::string_view value) {
    std::string escaped;
    // Works byte by byte, so "é" in UTF-8 becomes %C3%A9.
    for (const unsigned char c : value)
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    return escaped;
}

} // namespace zv
