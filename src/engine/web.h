/// HTTP GET that never makes a frame wait:
///
///     const WebRequest request = web().get(address);
///     co_await request.finished();
///     if (request.response().error.empty()) ...
///
/// Dropping a request cancels it, so one that a routine holds ends with the routine's scene.
#pragma once

#include "engine/facility.h"
#include "engine/routine.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebResponse {
    /// Empty on success; else what went wrong on the network, or the HTTP status of 400 and above.
    std::string error;
    int status = 0;
    /// Empty after a network error.
    std::string body;
};

/// What a request and the client that serves it share, perhaps across threads.
struct WebTransfer {
    std::string address;
    WebHeaders headers;
    /// The client's to write until it sets `done`.
    WebResponse response;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;

    void finish(WebResponse result) {
        response = std::move(result);
        done = true;
    }
};

/// The network. This base has none: every transfer fails at once.
class WebClient {
public:
    virtual ~WebClient() = default;

    virtual void begin(const std::shared_ptr<WebTransfer>& transfer) {
        transfer->finish({.error = "No network"});
    }
};

class WebRequest {
public:
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { transfer_->cancelled = true; }

    bool done() const { return transfer_->done; }
    Wait finished() const {
        return until([this] { return done(); });
    }
    /// Only once it is done.
    const WebResponse& response() const { return transfer_->response; }

private:
    std::shared_ptr<WebTransfer> transfer_;
};

class Web : public Facility<Web> {
public:
    explicit Web(WebClient& client) : client_(client) {}

    /// Anything but an http or https address fails at once.
    [[nodiscard]] WebRequest get(std::string address, WebHeaders headers = {});

private:
    WebClient& client_;
};

inline Web& web() {
    return Web::instance();
}

/// An http or https address with a host, and no white space or control character in it.
bool isWebAddress(std::string_view address);

/// A path on a server, whose address may end in a slash. Without a server it is no web address.
std::string addressOn(std::string_view server, std::string_view path);

/// Percent-encodes one value of a query.
std::string escapeForQuery(std::string_view value);

} // namespace zv
