// The main menu: the title and the buttons down the left, over a picture of the game.
#include "scenes/menus/screens.h"

#include "frontend/menus/download_new_product_image.h"
#include "frontend/menus/intro.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/logo.h"
#include "scenes/menus/page.h"

namespace zv::menus {
namespace {

using theme::Tone;

/// Behind the title. The theme's night would turn the clouds grey.
constexpr Colour shadow = Colour::hex(0x061c47);
constexpr float logoWidth = 500;
constexpr float buttonWidth = 340;
const Vec2 noticeSize{280, 214};

// The action is a pointer to a member function, so the table can be a constant; it meets the live
// object when the buttons are made.
struct Entry {
    const char* name;
    const char* caption;
    Icon icon;
    void (UIControl_Intro::*action)();
};

// The order here is the order on the screen, from the top down, and the front entry gets the
// larger, accented look.
constexpr std::array entries{
    Entry{"Play", "PLAY", Icon::flightTakeoff, &UIControl_Intro::selectChooseLevel},
    Entry{"Instructions", "HOW TO PLAY", Icon::menuBook, &UIControl_Intro::selectInstructions},
    Entry{"Scores", "SCORES AND AWARDS", Icon::emojiEvents, &UIControl_Intro::selectLocalHighScores},
    Entry{"settings", "SETTINGS", Icon::settings, &UIControl_Intro::selectSettings},
};

// `corner` is a copy that moves down by a button's height and the gap: from 332 the first button,
// 76 tall, puts the next at 420, then 488 and 556, so the column ends at 612.
void addEntries(Page& page, UIControl_Intro& intro, Vec2 corner) {
    for (const Entry& entry : entries) {
        // Compares addresses, which works because the loop takes entries by reference; a copy
        // would match none.
        const bool first = &entry == &entries.front();
        const float height = first ? 76 : 56;
        Object& face = page.addButtonFace(entry.name, box(corner.x, corner.y, buttonWidth, height),
                                          std::bind_front(entry.action, &intro));
        theme::dressAsButton(face, {.tone = first ? Tone::primary : Tone::floating});
        // Placed by its centre, so that the large icon and the small ones stand on one vertical
        // line.
        theme::addIcon(face, "Icon", {anchors::left, {38, 0}, Vec2{first ? 38.0f : 26.0f}, anchors::centre},
                       entry.icon, first ? theme::inkOnAccent : theme::accent);
        theme::addLabel(face, "Caption", box(72, 0, buttonWidth - 84, height), entry.caption,
                        heading(first ? 30 : 19), first ? theme::inkOnAccent : theme::ink);
        corner.y += height + gap;
    }
}

Object& addNewGameNotice(Page& page, UIControl_Intro& intro, const std::string& pictureAddress) {
    // Counted from the sheet's corner but meant for the screen's: with an overhang of 100 the
    // notice ends 68 beyond the sheet, 32 short of the screen's edge. The sign of y is turned
    // because upwards is positive in a layout.
    const Vec2 corner = (page.overhang() - margin) * Vec2{1, -1};
    Object& notice =
        theme::addPanel(page.sheet(), "newGameNotification", {anchors::bottomRight, corner, noticeSize});
    notice.add<Button>([&intro] { intro.buyNewGameInBrowser(); });

    const Layout window = box(8, 8, noticeSize.x - 16, 148);
    Image& picture = addPicture(notice, window, pictures::thumbnail(pictures::title), 8);
    picture.object().add<DownloadNewProductImage>(pictureAddress);
    theme::addLabel(notice, "Caption", box(18, 164, 210, 42), "A NEW GAME IS OUT", heading(17));
    theme::addIcon(notice, "Icon", box(238, 173, 24, 24), Icon::openInNew, theme::accent);
    return notice;
}

Object& addUpdateNotice(Page& page, UIControl_Intro& intro) {
    // From the top right, outwards is positive on both axes, so no sign needs turning.
    const Layout layout{anchors::topRight, page.overhang() - margin, {noticeSize.x, 52}};
    Object& notice = page.addButton("newVersionNotification", layout, {.tone = Tone::floating},
                                    [&intro] { intro.openDirectDownloadVersionUpdate(); })
                         .object();
    theme::addIcon(notice, "Icon", {anchors::left, {18, 0}, Vec2{26}}, Icon::systemUpdate, theme::accent);
    theme::addLabel(notice, "Text", box(58, 0, 210, 52), "", heading(18));
    return notice;
}

} // namespace

void buildIntro(Object& root, const Servers& servers) {
    Page page{root, &mobile_intro};
    // Made before the buttons and notices, whose callbacks hold a reference to it.
    auto& intro = page.sheet().add<UIControl_Intro>(servers.notices);
    // On a wide screen the column follows the edge part of the way: an overhang of 100 moves it
    // from 72 to 12, which is 112 from the screen's edge.
    const float left = 72 - page.overhang().x * 0.6f;

    Object& backdrop = page.addPlainBackdrop(pictures::title).object();
    // The 0.4 is what remains of the 0.6 in `left`, so the fade reaches equally far past the
    // column at any overhang.
    addFade(backdrop, anchors::left, 860 + page.overhang().x * 0.4f, shadow);
    addFade(backdrop, anchors::bottom, 200, shadow.withAlpha(0.45f));

    drawLogo(page.addFace("title", box(left, 92, logoWidth, logoWidth / logoAspect)));
    theme::addLabel(page.addFace("Image", box(left, 246, logoWidth, 30)), "Tagline", Layout::fill(),
                    "Eight airports. One voice on the radio: yours.", prose(21, anchors::left),
                    theme::ink.withAlpha(0.9f));
    addEntries(page, intro, {left, 332});
    // The phone layout takes this one out of view.
    theme::addButton(page.sheet(), "Quit", {anchors::topRight, Vec2{-margin}, {140, 52}},
                     {"QUIT", Icon::powerSettingsNew, Tone::floating}, [&intro] { intro.quitGame(); });

    // Moves down with the screen's bottom edge and so keeps 30 units above it.
    intro.versionText = page.addLabel("VersionText", box(left, 668 + page.overhang().y, 200, 22), "",
                                      prose(15, anchors::left), theme::faintInk);
    intro.newVersionNotification = addUpdateNotice(page, intro);
    intro.newGameNotification = addNewGameNotice(page, intro, servers.noticePicture);
}

} // namespace zv::menus
