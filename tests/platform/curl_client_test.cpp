/*
 * Runs the HTTP client against a server on the loopback interface and checks both ends of the
 * exchange: the response that the caller gets and the requests that the server recorded. The site
 * function supplies the server's answers, and fetch makes one blocking request with a client of
 * its own, so no limit or connection carries over from one fetch to the next. The last test drives
 * a client directly, because it needs two requests open at once.
 */
#include "platform/curl_client.h"

#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <thread>

namespace zv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Answer = LoopbackServer::Answer;
using Scheme = LoopbackServer::Scheme;

Answer site(const LoopbackServer::Request& request) {
    const std::map<std::string, Answer> pages{
        {"/hello", {"hello"}},
        {"/moved", {.redirectTo = "/hello"}},
        {"/circle", {.redirectTo = "/circle"}},
        {"/to-file", {.redirectTo = "file:///etc/passwd"}},
        {"/to-ftp", {.redirectTo = "ftp://127.0.0.1:1/"}},
        {"/compressible", {std::string(200'000, 'z')}},
        {"/silent", {.manner = Answer::Manner::silent}},
        {"/endless", {.body = std::string(4096, 'z'), .manner = Answer::Manner::endless}},
    };
    const auto page = pages.find(request.path);
    return page != pages.end() ? page->second : Answer{"gone", 404};
}

WebResponse fetch(const std::string& address, WebLimits limits = {}, WebHeaders headers = {}) {
    CurlClient client{std::move(limits)};
    Web web{client};
    const WebRequest request = web.get(address, std::move(headers));
    // Nothing here bounds the wait: if the server stays silent, it is the client's own time limit
    // that ends the loop.
    while (!request.done())
        std::this_thread::sleep_for(1ms);
    return request.response();
}

TEST(CurlClient, SendsQueryAndHeadersFollowsRedirectsAndDecodesBodies) {
    const LoopbackServer server{Scheme::http, site};
    // Left unescaped, the & would end the value and the # would end the query, so the server reads
    // the name back whole only if both are escaped.
    const std::string name = "A&b=c d/é#";
    const WebResponse response =
        fetch(server.address() + "/moved?name=" + escapeForQuery(name), {}, {{"X-Test", "1"}});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "hello");
    EXPECT_THAT(server.requests().at(0).query, ElementsAre(Pair("name", name)));
    const std::string host = server.host();
    EXPECT_THAT(server.requests().at(0).headers,
                ElementsAre(Pair("Accept", "*/*"), Pair("Host", host), Pair("X-Test", "1")));

    // Only a request that accepts an encoding gets it, and then sees the body decoded.
    for (const WebHeaders& headers : {WebHeaders{{"Accept", "text/plain"}, {"Accept-Encoding", "gzip"}}, {}})
        EXPECT_EQ(fetch(server.address() + "/compressible", {}, headers).body, std::string(200'000, 'z'));
    // A followed redirect is a request too: /moved was number 0 and /hello number 1, which makes
    // these two fetches numbers 2 and 3.
    EXPECT_THAT(
        server.requests().at(2).headers,
        ElementsAre(Pair("Accept", "text/plain"), Pair("Accept-Encoding", "gzip"), Pair("Host", host)));
    EXPECT_THAT(server.requests().at(3).headers, ElementsAre(Pair("Accept", "*/*"), Pair("Host", host)));
}

TEST(CurlClient, TrustsOnlyCertificatesThatItCanVerify) {
    const LoopbackServer server{Scheme::https, site};
    EXPECT_THAT(fetch(server.address() + "/hello").error, HasSubstr("certificate"));
    // The refusal has to come before the request is sent, so the server must have recorded
    // nothing.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(fetch(server.address() + "/hello", {.certificates = server.certificateFile()}).body, "hello");
}

TEST(CurlClient, ReportsWhatGoesWrong) {
    const LoopbackServer server{Scheme::http, site};
    const std::pair<std::string, const char*> cases[]{
        {server.address() + "/nothing", "HTTP 404"},
        {server.address() + "/circle", "redirects"},
        {server.address() + "/to-file", "protocol"},
        {server.address() + "/to-ftp", "protocol"},
        {server.address() + "/endless", "too large"},
        {server.address() + "/compressible", "too large"},
        {"http://127.0.0.1:1/", "connect"},
        {"file:///etc/passwd", "http or https"},
        {"", "http or https"},
    };
    // The limit of 100,000 bytes stops /compressible at half its 200,000 as well as /endless.
    for (const auto& [address, error] : cases)
        EXPECT_THAT(fetch(address, {.bodyBytes = 100'000}).error, HasSubstr(error)) << address;
    EXPECT_THAT(fetch(server.address() + "/silent", {.time = 50ms}).error, HasSubstr("Timeout"));
}

// The server never answers and the limit never comes, so any waiting would be for ever.
TEST(CurlClient, NeitherDroppingARequestNorEndingWaitsForTheServer) {
    const LoopbackServer server{Scheme::http, site};
    CurlClient client{{.time = 24h}};
    Web web{client};
    const WebRequest kept = web.get(server.address() + "/silent");
    {
        const WebRequest dropped = web.get(server.address() + "/silent");
        // Both requests must have reached the server before dropped leaves its scope, or the test
        // could pass by cancelling a transfer that had not begun.
        while (server.requests().size() < 2)
            std::this_thread::sleep_for(1ms);
    }
    // Dropping one request must not finish the other. Since kept is still unanswered, the end of
    // the test also covers closing down in that state.
    EXPECT_FALSE(kept.done());
}

} // namespace
} // namespace zv
