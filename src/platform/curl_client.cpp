/*
 * Runs web transfers on one worker thread through curl's multi interface. `begin` queues a
 * transfer and wakes the worker, which wraps it in a `Download`, lets curl move the bytes, reports
 * the outcome and drops the ones that are over. Only the waiting list passes between the threads,
 * under a mutex; the downloads belong to the worker alone.
 */
#include "platform/curl_client.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <list>
#include <mutex>
#include <thread>

namespace zv {
namespace {

constexpr long mostRedirects = 5;
constexpr const char* protocols = "http,https";
/// How soon a cancelled transfer is noticed while nothing else happens.
constexpr int pollMilliseconds = 200;
constexpr long firstErrorStatus = 400;

/// One transfer, for as long as curl works on it.
class Download {
public:
    // Sets up the handle and adds it to `multi`; bytes move only when the worker next calls
    // `curl_multi_perform`.
    Download(std::shared_ptr<WebTransfer> transfer, const WebLimits& limits, CURLM* multi)
        : transfer_(std::move(transfer)), limits_(limits), multi_(multi) {
        for (const auto& [name, value] : transfer_->headers) {
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
            // curl decodes a body only if it was told what the request accepts. The header still goes
            // out as written, in its place, and curl adds no other.
            if (strcasecmp(name.c_str(), "Accept-Encoding") == 0)
                curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, value.c_str());
        }

        curl_easy_setopt(easy_, CURLOPT_URL, transfer_->address.c_str());
        // curl does not copy this list, so it has to live until the handle is cleaned up.
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        // Keeps curl from using signals for its timeouts, which would not suit a program with
        // several threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Or dropping a transfer would wait for its name lookup.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        if (!limits.certificates.empty())
            curl_easy_setopt(easy_, CURLOPT_CAINFO, limits.certificates.c_str());
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(multi_, easy_);
    }

    // curl holds `this` for the write callback and as the handle's private pointer, so a download
    // must never change its address.
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // The handle must leave `multi_` before it is cleaned up, and the headers go last because the
    // handle refers to them.
    ~Download() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool over() const { return transfer_->done || transfer_->cancelled; }

    void finish(CURLcode outcome) {
        // `receive` refuses bytes to stop a transfer, which curl reports as a write error; hence
        // the message about size.
        if (outcome != CURLE_OK) {
            transfer_->finish({.error = outcome == CURLE_WRITE_ERROR ? "The answer is too large"
                                                                     : curl_easy_strerror(outcome)});
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // A status of 400 or more counts as an error, yet its body is passed on as well: a 404
        // gives "HTTP 404" along with the page that came with it.
        transfer_->finish({status >= firstErrorStatus ? fmt::format("HTTP {}", status) : "",
                           static_cast<int>(status), std::move(body_)});
    }

private:
    static std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& download = *static_cast<Download*>(self);
        // Checked before appending, so the body never exceeds the limit: with a limit of 10 and 8
        // bytes held, 2 more are taken but 3 end the transfer. A cancelled transfer is stopped
        // here too.
        if (download.over() || download.body_.size() + count > download.limits_.bodyBytes)
            return CURL_WRITEFUNC_ERROR;
        download.body_.append(bytes, count);
        return count;
    }

    std::shared_ptr<WebTransfer> transfer_;
    const WebLimits& limits_;
    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
};

CURLM* startCurl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

class CurlClient::Worker {
public:
    explicit Worker(const WebLimits& limits) : limits_(limits) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // The wake-up cuts the poll short, so that the stop is seen at once. The thread must be joined
    // before `multi_` is cleaned up, because its downloads take their handles out of it as `run`
    // returns.
    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void add(std::shared_ptr<WebTransfer> transfer) {
        const std::scoped_lock lock{mutex_};
        waiting_.push_back(std::move(transfer));
        // Without this a new request could wait up to 200 ms for the poll to end. It is the one
        // multi call that curl allows from another thread.
        curl_multi_wakeup(multi_);
    }

private:
    void run(const std::stop_token& stop) {
        // A list, because its elements stay in place while others come and go, as the pointers
        // held by curl require.
        std::list<Download> downloads;
        while (!stop.stop_requested()) {
            for (std::shared_ptr<WebTransfer>& transfer : takeWaiting())
                downloads.emplace_back(std::move(transfer), limits_, multi_);
            int running = 0;
            curl_multi_perform(multi_, &running);
            // Outcomes are reported before the removal, so that a finished download can be dropped
            // in the same pass.
            finishDownloads();
            downloads.remove_if([](const Download& download) { return download.over(); });
            // Sleeps until there is traffic, a wake-up or the time limit, which also bounds how
            // long a cancelled transfer lingers.
            curl_multi_poll(multi_, nullptr, 0, pollMilliseconds, nullptr);
        }
    }

    std::vector<std::shared_ptr<WebTransfer>> takeWaiting() {
        const std::scoped_lock lock{mutex_};
        // Takes the whole list at once, so the lock is not held while downloads are set up.
        return std::exchange(waiting_, {});
    }

    void finishDownloads() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            Download* download = nullptr;
            // Gets back the `Download` that its constructor stored in the handle.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &download);
            download->finish(message->data.result);
        }
    }

    const WebLimits& limits_;
    CURLM* multi_ = startCurl();
    std::mutex mutex_;
    std::vector<std::shared_ptr<WebTransfer>> waiting_;
    // Must stay the last member: the thread starts as soon as it is built and uses the ones above.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

CurlClient::CurlClient(WebLimits limits) : limits_(std::move(limits)) {}

// Defined here because `unique_ptr` needs the complete `Worker` to delete it. `worker_` is
// declared after `limits_` and so goes first, which matters as the worker keeps a reference to the
// limits.
CurlClient::~CurlClient() = default;

void CurlClient::begin(const std::shared_ptr<WebTransfer>& transfer) {
    // `worker_` has no lock, so calls must come from one thread.
    if (!worker_)
        worker_ = std::make_unique<Worker>(limits_);
    worker_->add(transfer);
}

} // namespace zv
