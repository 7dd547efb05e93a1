/*
 * Runs an httplib server on a thread of its own, on a port that the system picks. Each GET reaches
 * `State::serve`, which records the request, asks the test's `answer` for a reply and turns that
 * into a response. Handler threads and the test share `State`: the mutex guards the list of
 * requests, and the `stopping` flag releases replies that would otherwise never end.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <set>

namespace zv {
namespace {

constexpr const char* loopbackHost = "127.0.0.1";

// Makes a fresh key and a certificate that is its own issuer, and writes the certificate to a file
// so that a client can be told to accept it. The pointers here may free their objects on return,
// since the SSL context holds its own references.
std::unique_ptr<httplib::Server> makeSecureServer(const std::string& certificateFile) {
    constexpr long hour = 3600;
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    const std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), X509_free};
    X509* x509 = certificate.get();
    // Valid from an hour before now to an hour after: made at 12:00, it runs from 11:00 to 13:00.
    X509_gmtime_adj(X509_getm_notBefore(x509), -hour);
    X509_gmtime_adj(X509_getm_notAfter(x509), hour);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(loopbackHost), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    X509_set_pubkey(x509, key.get());
    // Signing comes last because the signature covers the names, dates and key set above.
    X509_sign(x509, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, int (*)(BIO*)> file{BIO_new_file(certificateFile.c_str(), "w"), BIO_free};
    PEM_write_bio_X509(file.get(), x509);
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

/// The server adds these of its own.
const std::set<std::string> addressHeaders{"LOCAL_ADDR", "LOCAL_PORT", "REMOTE_ADDR", "REMOTE_PORT"};

} // namespace

struct LoopbackServer::State {
    // Of a query name or header sent twice, only one value is kept, since both go into plain maps.
    void serve(const httplib::Request& raw, httplib::Response& response) {
        Request request{raw.path, raw.target, {raw.params.begin(), raw.params.end()}, {}};
        for (const auto& [name, value] : raw.headers)
            if (!addressHeaders.contains(name))
                request.headers.emplace(name, value);
        {
            // Held just for the recording, so that a slow or silent answer does not block
            // `requests()`. Recording first also means that a request is listed even if it never
            // gets a reply.
            const std::scoped_lock lock{mutex};
            requests.push_back(request);
        }
        const Answer reply = answer(request);
        response.status = reply.status;
        // Blocks while the flag is false, and returns at once if the server is already stopping.
        if (reply.manner == Answer::Manner::silent)
            stopping.wait(false);
        // A redirect takes precedence over an endless body, and sets its own 302 over the status
        // above.
        if (!reply.redirectTo.empty())
            response.set_redirect(reply.redirectTo);
        else if (reply.manner == Answer::Manner::endless)
            response.set_chunked_content_provider(
                "application/octet-stream", [this, reply](std::size_t, httplib::DataSink& sink) {
                    // Called again and again after `serve` has returned, hence the copy of
                    // `reply`. Returning false ends the stream, either because the server stops or
                    // because the client has gone.
                    return !stopping && sink.write(reply.body.data(), reply.body.size());
                });
        else
            response.set_content(reply.body, "text/plain");
    }

    Scheme scheme;
    std::function<Answer(const Request&)> answer;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<Request> requests;
    std::thread thread;
};

LoopbackServer::LoopbackServer(Scheme scheme, std::function<Answer(const Request&)> answer)
    : state_(std::make_unique<State>()) {
    // A proxy of the machine's must not come between the test and its own server.
    setenv("no_proxy", "*", 1);

    State& state = *state_;
    state.scheme = scheme;
    state.answer = std::move(answer);
    // `folder_` is declared before `state_`, so the folder for the certificate already exists.
    state.server =
        scheme == Scheme::https ? makeSecureServer(certificateFile()) : std::make_unique<httplib::Server>();
    // An idle connection would hold up the stop.
    state.server->set_keep_alive_max_count(1);
    state.server->Get(".*",
                      [&state](const auto& request, auto& response) { state.serve(request, response); });
    // Binding apart from listening makes the port known before the thread starts. A failure throws
    // while there is still no thread to join.
    state.port = state.server->bind_to_any_port(loopbackHost);
    if (state.port < 0)
        throw std::runtime_error("cannot listen on the loopback address");
    state.thread = std::thread{[&state] { state.server->listen_after_bind(); }};
    // Without this wait, a very short test could call `stop()` before the server runs, where it
    // has no effect, and the join would hang.
    while (!state.server->is_running())
        std::this_thread::yield();
}

// The flag must be set and announced before the join, or a handler in a silent answer would wait
// for ever and the thread would never finish.
LoopbackServer::~LoopbackServer() {
    state_->stopping = true;
    state_->stopping.notify_all();
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackServer::address() const {
    return (state_->scheme == Scheme::https ? "https://" : "http://") + host();
}

std::string LoopbackServer::host() const {
    return std::string{loopbackHost} + ':' + std::to_string(state_->port);
}

// Returns a copy made under the lock, as handlers may still be adding to the list.
std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock{state_->mutex};
    return state_->requests;
}

} // namespace zv
