// The settings panel of a shift: ten rows in two columns.
#include "scenes/hud/parts.h"

#include "frontend/settings/settings.h"
#include "scenes/setting_captions.h"

namespace zv::hud {
namespace {

constexpr float padding = 24;
constexpr float gap = 10;
constexpr float headerHeight = 76;
// Also sets the number of columns: ten rows make two, which is what the card's width allows for.
// An eleventh row would start a third column, outside the card.
constexpr std::size_t rowsInColumn = 5;
const Vec2 rowSize{440, 72};
// Comes to 938 by 500: 2 * 440 + 10 + 48 across, and 76 + 5 * 82 - 10 + 24 down. The gap taken off
// is the one below the last row.
const Vec2 cardSize{2 * rowSize.x + gap + 2 * padding,
                    headerHeight + rowsInColumn*(rowSize.y + gap) - gap + padding};

// The name is that of the row's object; what the player reads comes from captionOf. The order of
// the table is the order on the card, down the left column first.
struct Row {
    Setting setting;
    const char* name;
    void (Settings::*handler)();
};

// clang-format off
constexpr std::array rows{
    Row{Setting::trafficRate,    "TrafficRate",    &Settings::trafficRate},
    Row{Setting::towerHeight,    "TowerHeight",    &Settings::towerHeightAdjust},
    Row{Setting::musicVolume,    "Music",          &Settings::musicVolume},
    Row{Setting::soundsVolume,   "Sounds",         &Settings::soundsVolume},
    Row{Setting::voicesVolume,   "Voices",         &Settings::voicesVolume},
    Row{Setting::aircraftTags,   "AircraftTags",   &Settings::aircraftTags},
    Row{Setting::swipeDirection, "SwipeDirection", &Settings::swipeDirection},
    Row{Setting::weather,        "Weather",        &Settings::weather},
    Row{Setting::controlRoom,    "ControlRoom",    &Settings::controlRoom},
    Row{Setting::tweetComments,  "comments",       &Settings::comments},
};
// clang-format on

Layout rowLayout(std::size_t index) {
    // Whole-number division gives the column and the remainder the row. Index 7, the weather, gets
    // column 1 and row 2, hence an offset of 474 across and 240 down. The y is negated below
    // because positions count upwards.
    const Vec2 place{index / rowsInColumn, index % rowsInColumn};
    const Vec2 offset = Vec2{padding, headerHeight} + place * (rowSize + gap);
    return {anchors::topLeft, {offset.x, -offset.y}, rowSize};
}

// `align` places the box as well as the text in it, so `position` is the very point where the
// words begin or end.
void addEndLabel(Object& row, const char* text, Vec2 position, Vec2 align) {
    theme::addLabel(row, "End", {anchors::right, position, {72, 18}, align}, text,
                    {.font = Font::bold, .size = 12, .align = align}, theme::faintInk);
}

/// A switch stands between its two labels, and a slider over them.
Slider& addControl(Object& parent, const Row& row) {
    // The middle of the control, from the row's right edge. A slider 220 wide then ends 14 short
    // of that edge, and starts 206 from the left, just clear of the caption, which ends at 204.
    constexpr float middle = -124;
    const Slider::Range range = rangeOf(row.setting);
    // Only the top of the range is tested, so this counts on such a range starting at 0.
    const bool isSwitch = range.wholeNumbers && range.most == 1;
    if (isSwitch) {
        addEndLabel(parent, captionOf(row.setting).least, {middle - 42, 0}, anchors::right);
        addEndLabel(parent, captionOf(row.setting).most, {middle + 42, 0}, anchors::left);
    } else {
        addEndLabel(parent, captionOf(row.setting).least, {middle - 100, -20}, anchors::left);
        addEndLabel(parent, captionOf(row.setting).most, {middle + 100, -20}, anchors::right);
    }
    const Layout layout{
        anchors::right, {middle, isSwitch ? 0 : 8}, {isSwitch ? 72 : 220, 48}, anchors::centre};
    return theme::addSlider(parent, "Slider", layout, range, defaultOf(row.setting));
}

void addRow(Object& card, const Layout& layout, const Row& row, Settings& settings) {
    Object& group = addRect(card, row.name, layout);
    // Opaque, because the first row has to hide the note that lies beneath it.
    group.add<Image>(lerp(theme::panel, theme::raised, 0.45f).withAlpha(1),
                     ImageStyle{.cornerRadius = theme::buttonRadius});
    theme::addIcon(group, "Icon", {anchors::left, {14, 0}, Vec2{26}}, captionOf(row.setting).icon,
                   theme::accent);
    Text& caption =
        theme::addLabel(group, "Caption", {anchors::left, {52, 0}, {152, 56}}, captionOf(row.setting).title,
                        {.font = Font::bold, .size = 16, .align = anchors::left});
    // The one caption that the settings keep hold of after the row is built.
    if (row.setting == Setting::trafficRate)
        settings.trafficRateText = caption;

    Slider& slider = addControl(group, row);
    // Connected once the slider has its default, so building the row does not run the handler.
    // `row` is held by reference, so it must be an element of the lasting table, not a copy.
    slider.onValueChanged = [&settings, &row] { (settings.*row.handler)(); };
    // Filed by setting and not by place in the table, so the rows can be reordered without mixing
    // up the sliders.
    settings.sliders[indexOf(row.setting)] = slider;
}

} // namespace

void addSettingsPanel(Object& panels, KingstonJamaica& shift) {
    // The component must already be on the shift's object when the panel is built.
    auto& settings = shift.object().require<Settings>();
    Object& window = addRect(panels, "Settings", Layout::fill());
    shift.settings = window;
    // Faint, so that the weather and the tower's height can be seen to change.
    theme::addScrim(window, "Scrim", 0.3f);

    Object& card = theme::addPanel(window, "Panel", {.size = cardSize}, 20);
    card.require<Image>().colour.a = 1;
    theme::addLabel(card, "Title", {anchors::topLeft, {padding + 4, 0}, {300, headerHeight}}, "SETTINGS",
                    {.font = Font::bold, .size = 28, .align = anchors::left, .tracking = 0.02f});
    // Stands 14 from the top and 14 from the header's foot: 14 + 48 + 14 = 76.
    theme::addButton(card, "Close", {anchors::topRight, {-padding, -14}, {150, 48}},
                     {"DONE", Icon::check, theme::Tone::primary, 18}, [&settings, &shift] {
                         settings.close();
                         shift.closeSettings();
                     });

    // Uncovered in the modes that take the traffic rate's row away.
    theme::addLabel(card, "TrafficRateNote", rowLayout(0), "This mode sets its own traffic rate.",
                    {.size = 17}, theme::faintInk);
    // After the note, so that row 0, which has the same layout, lies over it.
    for (std::size_t index = 0; index < rows.size(); ++index)
        addRow(card, rowLayout(index), rows[index], settings);
}

} // namespace zv::hud
