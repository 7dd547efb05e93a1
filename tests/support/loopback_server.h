/// A real web server on the loopback address, over HTTP or HTTPS.
#pragma once

#include "support/temp_folder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zv {

class LoopbackServer {
public:
    enum class Scheme { http, https };

    struct Request {
        std::string path;
        /// The path and the query, just as they were sent.
        std::string target;
        std::map<std::string, std::string> query;
        /// Just those that the client sent.
        std::map<std::string, std::string> headers;
    };

    struct Answer {
        enum class Manner {
            prompt,
            /// Says nothing until the server stops.
            silent,
            /// Repeats the body for as long as anybody listens.
            endless,
        };

        std::string body{};
        int status = 200;
        std::string redirectTo{};
        Manner manner = Manner::prompt;
    };

    /// `answer` runs on the server's threads. Bodies go out compressed to a client that accepts it.
    LoopbackServer(Scheme scheme, std::function<Answer(const Request&)> answer);
    ~LoopbackServer();

    /// Scheme, host and port.
    std::string address() const;
    /// Host and port, as a request's Host header names them.
    std::string host() const;
    /// Of an HTTPS server: the certificate that it signed for itself.
    std::string certificateFile() const { return folder_ / "certificate.pem"; }
    std::vector<Request> requests() const;

private:
    struct State;

    TempFolder folder_;
    std::unique_ptr<State> state_;
};

} // namespace zv
