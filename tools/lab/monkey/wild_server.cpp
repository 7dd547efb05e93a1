/*
 * Answers the game's web requests without a network. Every address shares one host and is told
 * apart by a word within it; a sound answer is made first, and a draw then decides whether it is
 * sent whole, damaged, with an error or not at all.
 */
#include "lab/monkey/wild_server.h"

#include "engine/resources.h"
#include "lab/monkey/mutation.h"

#include <fmt/core.h>

#include <array>

namespace zv::lab {
namespace {

// The .test ending is reserved for testing, so no real site has it. The host must contain none of
// the words that requests are recognised by.
constexpr std::string_view host = "https://wild.test";
constexpr std::string_view picturePath = "/picture";

bool asksFor(std::string_view address, std::string_view what) {
    return address.find(what) != std::string_view::npos;
}

} // namespace

Servers WildServer::addresses() {
    const std::string server{host};
    return {server, server, server, addressOn(host, picturePath)};
}

void WildServer::begin(const std::shared_ptr<WebTransfer>& transfer) {
    // Counted on arrival, whatever becomes of the answer.
    scoresReceived_ += asksFor(transfer->address, "receiveData");
    const std::string answer = soundAnswer(transfer->address);
    // Of twelve draws one is left hanging, one fails, three are sound and seven are damaged.
    switch (random_.range(0, 12)) {
    case 0: break;
    case 1: transfer->finish({.error = "HTTP 500", .status = 500, .body = answer}); break;
    case 2:
    case 3:
    case 4: transfer->finish({.status = 200, .body = answer}); break;
    default: transfer->finish({.status = 200, .body = damaged(answer)});
    }
}

std::string WildServer::soundAnswer(std::string_view address) {
    static constexpr std::array pictures{"sprites/menus/title-blurred.jpg", "sprites/portraits/news.png"};
    if (asksFor(address, picturePath))
        return resources().require(random_.pick(pictures));
    if (asksFor(address, "sendData"))
        return scoreTable();
    if (asksFor(address, "link"))
        return addressOn(host, "/shop");
    return std::to_string(random_.range(1, 3000));
}

std::string WildServer::scoreTable() {
    std::string table;
    // Counting down puts the best score first: from 3 the scores are 27, 8 and 1.
    for (int left = random_.range(1, 40); left > 0; --left)
        table += fmt::format(R"({}{{"username": "Ace{}", "score": "{}"}})", table.empty() ? '[' : ',', left,
                             left * left * left);
    return table + ']';
}

std::string WildServer::damaged(const std::string& answer) {
    if (random_.range(0, 10) == 0)
        return std::string(100'000, random_.pick("[{\"9 \xff"));
    // Only the score table starts with a bracket by design, and the JSON damage needs text that
    // parses.
    if (answer.starts_with('[') && random_.range(0, 3) > 0)
        return mutatedJson(answer, random_).text;
    return scrambled(answer, random_);
}

} // namespace zv::lab
