// After a shift: sending its result, and the online tables.
#include "scenes/menus/screens.h"

#include "engine/ui/canvas.h"
#include "leaderboards/boards.h"
#include "leaderboards/high_scores.h"
#include "leaderboards/submit_score.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/page.h"
#include "state/game_manager.h"

#include <fmt/core.h>

namespace zv::menus {
namespace {

using theme::Tone;

constexpr float cardWidth = 640;
constexpr float padding = 36;

constexpr std::array podium{Colour::hex(0xffc94d), Colour::hex(0xdfe8f2), Colour::hex(0xe39a68)};

// Fills the upper part of the card and hands three of its labels to `screen`. The airport and mode
// are read from `GameManager`, so they must still be those of the shift that has ended.
void addResult(Object& card, SubmitScore& screen) {
    const GameMode mode = GameManager::gameMode;
    Object& view = addRect(card, "View", box(8, 8, cardWidth - 16, 290));
    view.add<Mask>(8);
    // Raised, to keep its aircraft above the words.
    addPicture(view, {.position = {0, 16}, .size = {0, 70}, .stretch = Vec2{1}},
               pictures::of(GameManager::airport));
    addFade(view, anchors::bottom, 270, theme::night);
    // A second, shorter fade darkens the part behind the words, which reach up to 154.
    addFade(view, anchors::bottom, 180, theme::night.withAlpha(0.6f));

    // `y` is counted up from the bottom of the view. The three lines stack without overlapping: 22
    // to 48, 52 to 126 and 126 to 154.
    const auto line = [](float y, float height) { return Layout{anchors::bottom, {0, y}, {580, height}}; };
    screen.youScoredWordsTextField =
        theme::addLabel(view, "youScored", line(126, 28), "YOU SCORED", heading(20, anchors::centre));
    screen.pointsTextField =
        theme::addLabel(view, "points", line(52, 74), "", heading(62, anchors::centre), theme::accent);
    screen.pointsWordTextField = theme::addLabel(view, "pointsWord", line(22, 26), "Put your name to it.",
                                                 prose(18, anchors::centre), theme::ink.withAlpha(0.85f));
    // Where those three are switched off.
    if (isFireMode(mode))
        theme::addLabel(view, "FireOut", line(40, 74), "THE FIRE IS OUT", heading(52, anchors::centre),
                        theme::accent);
}

// Without a server only the prompt changes: the field and the button are still there, and pressing
// the button still calls `submit`.
void addForm(Object& card, SubmitScore& screen, bool serverIsSet) {
    constexpr float width = cardWidth - 2 * padding;
    theme::addLabel(card, "Prompt", box(padding, 318, width, 24),
                    serverIsSet ? "YOUR NAME FOR THE ONLINE TABLES"
                                : "NO SCORE SERVER IS SET, SO NOTHING WILL BE SENT",
                    heading(15), serverIsSet ? theme::faintInk : theme::accent);
    TextField& name = theme::addTextField(card, "Name", box(padding, 348, width, 64), "Type your name", 26);
    // The field and the button share one handler. It refers to the button and the component
    // themselves, which belong to the scene and so outlast this function.
    Button& send = theme::addButton(card, "Submit", box(padding, 428, width, 64),
                                    {"SUBMIT SCORE", Icon::send, Tone::primary, 22}, {});
    // A slow server must not leave the button looking as if it had not been pressed.
    name.onSubmit = send.onClick = [&screen, &send] {
        send.interactable = false;
        screen.submit();
    };
    screen.inputField = name;
}

HighScores::Row addTableRow(Object& card, std::size_t index, const std::string& number) {
    constexpr float height = 18.8f;
    const float width = card.require<Rect>().size().x - 20;
    Object& row = addFill(card, "Row", box(10, 46 + static_cast<float>(index) * height, width, height),
                          theme::ink.withAlpha(index % 2 == 0 ? 0.05f : 0), 4)
                      .object();
    // The first three rows are bold and take their podium colour in all their cells, whatever
    // colour a cell asks for.
    const bool placed = index < podium.size();
    const auto cell = [&](const char* name, float left, float room, Vec2 align, Colour colour) -> Text& {
        const TextStyle style{
            .font = placed ? Font::bold : Font::regular, .size = 14, .align = align, .leastSize = 13};
        return theme::addLabel(row, name + number, box(left, 0, room, height), "", style,
                               placed ? podium[index] : colour);
    };
    // Enough for eight figures and their unit: a long name gives way before a score does.
    constexpr float scoreRoom = 140;
    // In a row 400 wide, the name gets 204, from 42 to 246, and the score runs from 250 to 390.
    // The gap of 4 between them stays the same at any width.
    const HighScores::Row labels{
        cell("rank", 4, 24, anchors::right, theme::faintInk),
        cell("name", 42, width - 56 - scoreRoom, anchors::left, theme::ink),
        cell("score", width - 10 - scoreRoom, scoreRoom, anchors::right, theme::ink)};
    // Marks a place with no result yet. The name and score start blank.
    labels.rank->text = "–";
    return labels;
}

/// In place of the tables, which would otherwise stay empty with no word of why.
void addNoServerNotice(Object& sheet) {
    constexpr float width = 560;
    Object& card = theme::addPanel(sheet, "NoServer", {.size = {width, 200}});
    theme::addIcon(card, "Icon", {anchors::top, {0, -22}, Vec2{44}}, Icon::cloudOff, theme::accent);
    theme::addLabel(card, "Title", box(0, 74, width, 30), "NO SCORE SERVER IS SET",
                    heading(22, anchors::centre));
    theme::addLabel(
        card, "Text", box(padding, 112, width - 2 * padding, 68),
        "Your best shifts are kept on this device, under YOUR SCORES. To compete online, start the game "
        "with the options --submit-server and --tables-server.",
        prose(16, anchors::top), proseInk);
}

} // namespace

// The component is added first, because the parts built after it fill its fields and call it from
// their handlers. `server` may be empty, which the form then says.
void buildSubmitScore(Object& root, const std::string& server) {
    Page page{root, nullptr};
    auto& screen = page.sheet().add<SubmitScore>(server);
    page.addBackdrop(pictures::of(GameManager::airport));
    page.addHeader("SHIFT OVER",
                   fmt::format("{}  ·  {}", titleOf(GameManager::airport), titleOf(GameManager::gameMode)));

    // An anchored position counts upwards, so the offset is negative to go down, unlike in `box`.
    Object& card =
        theme::addPanel(page.sheet(), "Card", {anchors::top, {0, -body::top}, {cardWidth, body::height}});
    addResult(card, screen);
    addForm(card, screen, !server.empty());
    // The handler holds the component and not `page`, which is gone once this function returns.
    page.addButton("MainMenu", page.footerLeft(), mainMenuFace, [&screen] { screen.selectIntro(); });
}

// Builds one card for each table, side by side, and stores the labels of its rows in
// `screen.tables`. The title is created blank and handed over in the same way.
void buildHighScores(Object& root, HighScores& screen) {
    Page page{root, &mobile_highScores};
    page.addBackdrop(pictures::of(GameManager::airport));
    screen.title =
        page.addHeader("", "The best controllers online, as the score server ranks them.", "title");

    const float width = shareOf(body::width, HighScores::tableDays.size());
    for (std::size_t table = 0; table < screen.tables.size(); ++table) {
        // `tableDays` and `tables` run in step, so a new table needs its number of days as well.
        const int days = HighScores::tableDays[table];
        Object& card = theme::addPanel(
            page.sheet(), "Table",
            box(margin + static_cast<float>(table) * (width + gap), body::top, width, body::height));
        theme::addIcon(card, "Icon", box(16, 12, 22, 22), Icon::leaderboard, theme::accent);
        theme::addLabel(card, "Title", box(52, 12, 240, 24),
                        days == 1 ? "LAST 24 HOURS" : fmt::format("LAST {} DAYS", days), heading(17));
        // Numbers start at 1 in the first table and at 101 in the second, so names do not repeat
        // while a table has at most 100 rows.
        for (std::size_t row = 0; row < screen.tables[table].size(); ++row)
            screen.tables[table][row] = addTableRow(card, row, std::to_string(100 * table + row + 1));
        // The cards are built even without a server, so that the labels in `screen.tables` are set
        // either way, and are then switched off in favour of the notice.
        card.setActive(screen.hasServer());
    }
    if (!screen.hasServer())
        addNoServerNotice(page.sheet());

    page.addButton("MainMenu", page.footerLeft(), mainMenuFace, [&screen] { screen.selectIntro(); });
    page.addButton("LocalScores", page.footerRight(), {"YOUR SCORES", Icon::emojiEvents, Tone::floating, 18},
                   [&screen] { screen.selectLocalHighScores(); });
}

} // namespace zv::menus
