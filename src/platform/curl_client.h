/// The network, through libcurl on a thread that starts with the first request. It speaks only http and
/// https, redirects included, and verifies certificates. A request carries only the headers that it is
/// given, besides Host and curl's "Accept: */*" where it gives none; a body is decoded if the request
/// accepted its encoding. Ending it waits for no server.
#pragma once

#include "engine/web.h"

#include <chrono>
#include <memory>
#include <string>

namespace zv {

struct WebLimits {
    std::chrono::milliseconds time{20'000};
    /// After decoding.
    std::size_t bodyBytes = 4 << 20;
    /// A file of certificates to trust in place of the system's.
    std::string certificates{};
};

class CurlClient : public WebClient {
public:
    explicit CurlClient(WebLimits limits = {});
    ~CurlClient() override;

    void begin(const std::shared_ptr<WebTransfer>& transfer) override;

private:
    class Worker;

    WebLimits limits_;
    std::unique_ptr<Worker> worker_;
};

} // namespace zv
