/// The online tables of the board just played: the last 1, 7 and 30 days, fetched one after the other and
/// shown in the server's order. A failed request skips its table; an answer that cannot be read ends the
/// fetching there. The player is told of neither.
#pragma once

#include "engine/ui/text.h"
#include "engine/web.h"

#include <array>
#include <string>

namespace zv {

class HighScores : public Component {
public:
    static constexpr std::array tableDays{1, 7, 30};

    struct Row {
        Ref<Text> rank;
        Ref<Text> name;
        Ref<Text> score;
    };
    using Table = std::array<Row, 25>;

    explicit HighScores(std::string server);

    // Set by the scene.
    Ref<Text> title;
    std::array<Table, tableDays.size()> tables;

    bool hasServer() const { return !server_.empty(); }

    void selectIntro();
    void selectLocalHighScores();

protected:
    struct Fetching {
        WebHeaders headers;
        /// Logs each step, and not only a failure.
        bool traced;
    };

    HighScores(std::string server, Fetching fetching);

private:
    void start() override;
    void setLevelMode();
    void setTitle();
    Routine GetScores();
    /// False if the answer is not what a table needs; the labels written until then stay.
    bool show(std::size_t table, const std::string& jsonString);
    void trace(std::string_view line) const;

    std::string server_;
    Fetching fetching_;
    int levelMode_ = 201;
};

/// A scene may carry either of these in place of `HighScores`. The first behaves just the same.
class HighScoresBACKUP : public HighScores {
public:
    explicit HighScoresBACKUP(std::string server) : HighScores(std::move(server)) {}
};

/// The older way of fetching, with other headers and no trace. Give it the score server's plain HTTP address.
class HighScoresBACKUP2 : public HighScores {
public:
    explicit HighScoresBACKUP2(std::string server);
};

} // namespace zv
