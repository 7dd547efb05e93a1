// The menu's settings screen: ten cards in two columns.
#include "scenes/menus/screens.h"

#include "frontend/settings/settings_at_start.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/page.h"
#include "scenes/setting_captions.h"

namespace zv::menus {
namespace {

// Two columns of five hold ten rows. An eleventh setting would start a third column outside the
// body, whose width is shared between two.
constexpr std::size_t rowsInColumn = 5;
constexpr float controlMiddle = 452;

/// The names are those by which the phone layout knows the row's parts.
struct Row {
    // Links the row to its caption, range, default and slider. The row's place in `rows` decides
    // only where its card stands.
    Setting setting;
    const char* group;
    const char* caption;
    const char* least;
    const char* most;
    const char* slider;
    const char* hint;
};

// clang-format off
constexpr std::array<Row, allSettings.size()> rows{{
    {Setting::trafficRate,    "TrafficRate",    "trafficRateText",    "lightText",       "zorvaneText",      "slider_trafficRate",    ""},
    {Setting::towerHeight,    "TowerHeight",    "towerHeightText",    "lowText",         "highText",         "slider_towerHeight",    "How far you can see"},
    {Setting::musicVolume,    "SoundLevels",    "musicText",          "musicOff",        "musicLoud",        "slider_music",          "In the menus and on shift"},
    {Setting::soundsVolume,   "SoundLevels",    "soundsText",         "soundsOff",       "soundsLoud",       "slider_sounds",         "Engines and effects"},
    {Setting::voicesVolume,   "SoundLevels",    "voicesText",         "voicesOff",       "voicesLoud",       "slider_voices",         "The pilots on the radio"},
    {Setting::aircraftTags,   "AircraftTags",   "aircraftTagsText",   "tagsMinimal",     "tagsOn",           "slider_Tags",           "On your pick alone, or on all"},
    {Setting::swipeDirection, "SwipeDirection", "swipeDirectionText", "swipeNormalText", "swipeReverseText", "slider_swipeDirection", "Which way a drag turns you"},
    {Setting::weather,        "Weather",        "weatherText",        "sunnyText",       "rainText",         "slider_weather",        "Rain shortens the view"},
    {Setting::controlRoom,    "ControlRoom",    "radarText",          "hideRadarText",   "showRadarText",    "slider_Radar",          "The tower's cab around you"},
    {Setting::tweetComments,  "comments",       "commentsText",       "commentsOnText",  "commentsOffText",  "slider_comments",       "What the passengers post"},
}};
// clang-format on

/// Every group is as large as the sheet, since one of them holds three rows.
class RowBuilder {
public:
    // Cards fill the left column first: index 7 is the third card of the right one, since 7 / 5 is
    // 1 and 7 % 5 is 2. Fields are set in the order of their declaration, which must keep `row_`
    // before `words_` and `size_` before `corner_`.
    RowBuilder(Page& page, std::size_t index)
        : page_(page), row_(rows[index]), words_(captionOf(row_.setting)),
          size_(shareOf(body::width, 2), shareOf(body::height, rowsInColumn)),
          corner_(Vec2{margin, body::top} +
                  Vec2{index / rowsInColumn, index % rowsInColumn} * (size_ + gap)) {
        // Three rows share `SoundLevels`, and only the first of them adds it. The row's parts are
        // then named by a path through the group, so it has to be there before them.
        if (!page.sheet().findChild(row_.group))
            addRect(page.sheet(), row_.group, Layout::fill());
    }

    /// Returns the caption.
    Text& addCardAndCaption() {
        Object& card = theme::dressAsPanel(page_.addFace(pathOf("Card"), within(0, 0, size_)));
        addIconTile(card, {anchors::left, {18, 0}, Vec2{52}}, words_.icon);
        theme::addLabel(card, "Hint", box(86, 49, 220, 22), row_.hint, prose(15, anchors::left),
                        theme::faintInk);

        // The traffic rate's has its value as a second line, in the place of a hint.
        TextStyle style = heading(19, anchors::topLeft);
        style.lineSpacing = 1.3f;
        // The box runs from 26 to 74, across the hint's place at 49, which leaves room for the
        // second line.
        return page_.addLabel(pathOf(row_.caption), within(86, 26, {220, 48}), words_.title, style);
    }

    /// A switch stands between its two labels, and a slider over them.
    Slider& addControl() {
        const Slider::Range range = rangeOf(row_.setting);
        const bool isSwitch = range.isSwitch();
        const Vec2 size{isSwitch ? 76 : 260, 48};
        const Vec2 label{84, 20};
        // Measured from the middle at 452. A switch spans 414 to 490, between labels at 322 to 406
        // and 498 to 582 that are aligned towards it. A slider spans 322 to 582, and its labels
        // lie lower down, 12 in from its ends and aligned outwards.
        const float reach = isSwitch ? 130 : 118;
        const float labelTop = isSwitch ? (size_.y - label.y) / 2 : 60;
        // The words come from `captionOf`; the row gives only the label's name.
        addEnd(row_.least, words_.least, within(controlMiddle - reach, labelTop, label),
               isSwitch ? anchors::right : anchors::left);
        addEnd(row_.most, words_.most, within(controlMiddle + reach - label.x, labelTop, label),
               isSwitch ? anchors::left : anchors::right);

        const float top = isSwitch ? (size_.y - size.y) / 2 : 14;
        Object& face = page_.addFace(pathOf(row_.slider), within(controlMiddle - size.x / 2, top, size));
        return theme::addSlider(face, "Slider", Layout::fill(), range, defaultOf(row_.setting));
    }

private:
    std::string pathOf(const char* part) const { return std::string{row_.group} + '/' + part; }
    Layout within(float x, float y, Vec2 size) const {
        return box(corner_.x + x, corner_.y + y, size.x, size.y);
    }

    void addEnd(const char* name, const char* text, const Layout& layout, Vec2 align) {
        page_.addLabel(pathOf(name), layout, text, heading(13, align), theme::faintInk);
    }

    Page& page_;
    const Row& row_;
    const SettingCaption& words_;
    Vec2 size_;
    Vec2 corner_;
};

} // namespace

// Adds the component first, then builds the rows one by one and hands it their sliders, which its
// handlers and buttons rely on.
void buildSettings(Object& root) {
    Page page{root, &mobile_settings_start};
    auto& screen = page.sheet().add<SettingsAtStart>();
    page.addBackdrop(pictures::title);
    page.addHeader("SETTINGS", "You can also change these during a shift.", "settingsText");

    for (std::size_t index = 0; index < rows.size(); ++index) {
        RowBuilder row{page, index};
        Text& caption = row.addCardAndCaption();
        // Stored by setting and not by row, as the two orders differ: the tower height is the
        // second row here, but the fourth caption in `captionOf`.
        screen.sliders[indexOf(rows[index].setting)] = row.addControl();
        // The only caption that the component gets hold of, since this one has the value as its
        // second line.
        if (rows[index].setting == Setting::trafficRate)
            screen.trafficRateText = caption;
    }
    // Set after the loop, because a slider can be reached through `screen` only once its row is
    // built. The other sliders get no handler here.
    screen.sliders[indexOf(Setting::trafficRate)]->onValueChanged = [&screen] { screen.trafficRate(); };
    screen.sliders[indexOf(Setting::musicVolume)]->onValueChanged = [&screen] { screen.musicVolume(); };

    page.addButton("Back", page.footerLeft(), mainMenuFace, [&screen] { screen.selectIntro(); });
    page.addButton("Play", page.footerRight(), {"PLAY", Icon::flightTakeoff, theme::Tone::primary, 18},
                   [&screen] { screen.selectChooseLevel(); });
}

} // namespace zv::menus
