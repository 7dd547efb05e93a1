/*
 * Fills the score tables from the server, one request at a time, in a routine that waits without
 * holding up the screen. `start` picks the board and writes the title, then `GetScores` requests
 * each table and hands the answer to `show`, which parses it and fills the rows. A failed request
 * moves on to the next table, while an unreadable answer ends the routine.
 */
#include "leaderboards/high_scores.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/strings.h"
#include "leaderboards/boards.h"
#include "state/game_manager.h"
#include "state/records.h"

namespace zv {
namespace {

/// Thousands of entries. More would hold up the screen while it was read.
constexpr std::size_t longestAnswer = 1 << 20;
/// More than any cell can show.
constexpr std::size_t longestCell = 80;

/// Valid UTF-8 on one line, of at most so many letters.
std::string plain(std::string_view bytes, std::size_t longest) {
    // The cut is made after decoding, so it cannot split a letter of several bytes.
    std::u32string letters = decodeUtf8(bytes).substr(0, longest);
    // Line breaks and tabs become spaces too. Between the parts of a JSON text that changes
    // nothing, and in a cell it keeps the name on one line.
    std::ranges::replace_if(
        letters, [](char32_t letter) { return letter < U' '; }, U' ');
    return encodeUtf8(letters);
}

/// One stray byte in one name would make the reader refuse the whole table.
JsonValue read(const std::string& answer) {
    return JsonValue::parse(plain(answer, longestAnswer), "score table");
}

/// Servers give numbers as strings as often as not.
float secondsOfFire(const JsonValue& score) {
    const std::optional<int> result = parseInt(score.asText());
    // `fail` must not return, since the next line reads the number.
    if (!result)
        score.fail("expected a whole number");
    // Fire results are kept as `fireResultOfNoTime` less the seconds, so that a faster time scores
    // higher. A score 65 below that constant gives 65 seconds, shown as "1:05".
    return static_cast<float>(fireResultOfNoTime) - static_cast<float>(*result);
}

void fill(const HighScores::Row& row, std::size_t rank, const JsonValue& entry) {
    row.rank->text = std::to_string(rank);
    row.name->text = plain(entry["username"].asText(), longestCell);
    row.score->text = plain(entry["score"].asText(), longestCell);
    // The raw score is already in the label; a fire mode replaces it with a time, and a mode that
    // counts movements adds its unit.
    if (isFireMode(GameManager::gameMode))
        row.score->text = convertTimeForDisplay(secondsOfFire(entry["score"]));
    else if (countsMovements(GameManager::gameMode))
        row.score->text += " planes";
}

} // namespace

HighScores::HighScores(std::string server, Fetching fetching)
    : server_(std::move(server)), fetching_(std::move(fetching)) {}

HighScores::HighScores(std::string server)
    : HighScores(std::move(server), {.headers = {{"Accept", "*/*"},
                                                 {"Content-Type", "application/json"},
                                                 {"User-Agent", "runscope/0.1"}},
                                     .traced = true}) {}

HighScoresBACKUP2::HighScoresBACKUP2(std::string server)
    : HighScores(std::move(server),
                 {.headers = {{"Accept", "*/*"}, {"Accept-Encoding", "gzip, deflate"}}, .traced = false}) {}

// The board must be chosen before the routine starts, because `GetScores` puts `levelMode_` into
// each address.
void HighScores::start() {
    setLevelMode();
    setTitle();
    run(GetScores());
}

void HighScores::setLevelMode() {
    // A pair without a board leaves the number as it was, which is 201 at first.
    levelMode_ = boardOf(GameManager::airport, GameManager::gameMode).value_or(levelMode_);
}

void HighScores::setTitle() {
    title->text = fmt::format("{}:  {}", titleOf(GameManager::airport), titleOf(GameManager::gameMode));
}

Routine HighScores::GetScores() {
    for (std::size_t table = 0; table < tables.size(); ++table) {
        const int days = tableDays[table];
        trace(fmt::format("Calling GetScores{}", days));
        trace(fmt::format("Attempting to fetch scores: {} Day", days));
        const std::string path =
            fmt::format("/assets/zvtk_scores/sendData.php?levelmode={}&days={}", levelMode_, days);
        const WebRequest request = web().get(addressOn(server_, path), fetching_.headers);
        // The routine rests here until the request ends, so the next one is not sent before this
        // table is dealt with.
        co_await request.finished();

        const WebResponse& response = request.response();
        if (!response.error.empty())
            log::debug("There was an error getting the high score: {}", response.error);
        else if (!show(table, response.body))
            co_return;
    }
}

bool HighScores::show(std::size_t table, const std::string& jsonString) {
    const int days = tableDays[table];
    trace(fmt::format("Received Day {} Scores Payload", days));
    trace(fmt::format("Payload JSON: {}", jsonString));
    trace(fmt::format("Level Mode: {}", levelMode_));
    try {
        const JsonValue itemData = read(jsonString);
        trace(fmt::format("Day {} Scores JSON to object completed.", days));
        const std::vector<JsonValue> entries = itemData.items();
        // Stops at the shorter of the two: 3 entries fill ranks 1 to 3 and leave the other 22 rows
        // untouched, and entries after the 25th are ignored.
        for (std::size_t row = 0; row < std::min(entries.size(), tables[table].size()); ++row)
            fill(tables[table][row], row + 1, entries[row]);
    } catch (const JsonError& error) {
        trace(error.what());
        return false;
    }
    trace(fmt::format("Completed preparing scores: {} Day", days));
    return true;
}

void HighScores::trace(std::string_view line) const {
    // Callers build the line before this check, so an untraced screen still pays for the
    // formatting.
    if (fetching_.traced)
        log::debug("{}", line);
}

void HighScores::selectIntro() {
    scenes().load("Intro");
}

void HighScores::selectLocalHighScores() {
    scenes().load("LocalHighScores");
}

} // namespace zv
