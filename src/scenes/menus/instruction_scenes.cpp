// The four pages of instructions.
#include "scenes/menus/screens.h"

#include "frontend/menus/lessons.h"
#include "scenes/menus/annotated_view.h"
#include "scenes/menus/badges.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/page.h"
#include "scenes/menus/runway_diagram.h"
#include "state/records.h"

namespace zv::menus {
namespace {

using theme::Tone;

constexpr std::array chapters{"CONTROLS", "ARRIVALS", "DEPARTURES", "SCORING"};

// A page has its picture at the left, a strip below that, and its notes at the right.
const Vec2 pictureSize{768, 432};
// The view is 16 larger than the picture each way, which leaves a rim of 8 all round.
constexpr float viewWidth = 784;
constexpr float viewHeight = 448;
// What the picture leaves of the body goes to the notes beside it and the strip below it, so a
// larger view narrows the first and flattens the second.
constexpr float notesLeft = margin + viewWidth + gap;
constexpr float notesWidth = body::width - viewWidth - gap;
constexpr float stripHeight = body::height - viewHeight - gap;

struct Note {
    /// On the picture, where it gets the note's number. A note without one has its icon instead.
    const char* spot;
    const char* title;
    const char* text;
    // Drawn for a note without a spot. With a spot it is ignored, except that `Icon::swipe` adds a
    // swipe to the picture. A `{}` written in its place gives the enum's zero value and not this
    // default.
    Icon icon = Icon::info;
    /// Of the text's label, where the phone layout has to find it.
    const char* name = "Note";
};

struct Phase {
    const char* name;
    Icon icon;
};

// The common frame of the four pages. It is a local variable of each builder and gone when that
// returns, so callbacks must point to `screen`, the component in the sheet, and never to the
// `Chapter`.
class Chapter {
public:
    // `page` is declared before `screen` and is therefore made first. The order matters, as
    // `screen` is added to the sheet of that page.
    Chapter(Object& root, const PhoneLayout& phone, const PageLinks& links, std::size_t index,
            const char* title, const char* subtitle)
        : page(root, &phone), screen(page.sheet().add<InstructionPage>(links)) {
        page.addBackdrop(pictures::title);
        page.addHeader(title, subtitle);
        page.addSteps(chapters, index);
    }

    // For the first three pages. `back` changes just the face of the left button, which is named
    // "mainMenu" and calls `selectIntro` in each case.
    void addTurningButtons(const theme::ButtonFace& back) {
        page.addButton("mainMenu", page.footerLeft(), back,
                       std::bind_front(&InstructionPage::selectIntro, &screen));
        page.addButton("next", page.footerRight(), {"NEXT", Icon::arrowForward, Tone::primary, 18},
                       std::bind_front(&InstructionPage::selectNext, &screen));
    }

    // Puts the picture at the left and spreads the notes evenly down the right, numbering those
    // that have a spot. Were the body 560 high, six notes would be (560 - 20) / 6 = 90 apart, with
    // 90 - 28 = 62 for each text.
    void addNotes(const char* picture, std::span<const Note> notes) {
        Object& frame = theme::addPanel(page.sheet(), "View", box(margin, body::top, viewWidth, viewHeight));
        AnnotatedView view{frame, {.size = pictureSize}, picture};
        theme::addPanel(page.sheet(), "Notes", box(notesLeft, body::top, notesWidth, body::height));

        const float pitch = (body::height - 20) / static_cast<float>(notes.size());
        float top = body::top + 16;
        // Counts the notes with a spot and not all of them, so the numbers have no holes: on the
        // arrivals page, four notes get 1 to 4 and two show icons.
        int number = 0;
        for (const Note& note : notes) {
            const Layout bullet = box(notesLeft + 16, top, 28, 28);
            if (note.spot) {
                if (note.icon == Icon::swipe)
                    view.swipe(note.spot);
                // Raised before use, so that the first number is 1 and the bullet beside the note
                // shows the same one as the picture.
                view.mark(note.spot, ++number);
                addNumber(page.sheet(), bullet, number);
            } else {
                addIconTile(page.sheet(), bullet, note.icon);
            }
            constexpr float left = notesLeft + 58;
            constexpr float width = notesWidth - 72;
            // These labels belong to the page rather than to the panel behind them, so their
            // places count from the page's corner.
            page.addLabel("Title", box(left, top, width, 22), note.title, heading(16));
            page.addLabel(note.name, box(left, top + 26, width, pitch - 28), note.text, prose(15), proseInk);
            top += pitch;
        }
    }

    Object& addStrip() {
        return theme::addPanel(page.sheet(), "Strip",
                               box(margin, body::top + viewHeight + gap, viewWidth, stripHeight));
    }

    /// The life of a flight, from left to right.
    void addPhases(std::span<const Phase> phases, Colour colour) {
        Object& strip = addStrip();
        const float pitch = viewWidth / static_cast<float>(phases.size());
        float left = 0;
        for (const Phase& phase : phases) {
            theme::addIcon(strip, "Icon", box(left + pitch / 2 - 12, 9, 24, 24), phase.icon, colour);
            theme::addLabel(strip, "Phase", box(left, 36, pitch, 18), phase.name,
                            heading(13, anchors::centre));
            left += pitch;
            // Compares addresses, so the loop has to run by reference; with copies the last phase
            // would get an arrow too. `left` has already moved on, which centres the arrow, 18
            // wide, on the border between two phases.
            if (&phase != &phases.back())
                theme::addIcon(strip, "Then", box(left - 9, 23, 18, 18), Icon::arrowForward, theme::faintInk);
        }
    }

    Page page;
    InstructionPage& screen;
};

struct Shortcut {
    const char* keys;
    const char* action;
};

// Eight keys at a pitch of 93 run from 8 to 752 and fit the strip's 784. A ninth would end at 845.
constexpr std::array shortcuts{
    Shortcut{"T", "Take off"},  Shortcut{"L", "Line up"},          Shortcut{"H", "Hold short"},
    Shortcut{"C", "Cross"},     Shortcut{"F", "Faster"},           Shortcut{"S", "Slower"},
    Shortcut{"G", "Go around"}, Shortcut{"E", "Extend, expedite"},
};

void addShortcuts(Object& card) {
    constexpr float pitch = 93;
    float left = 8;
    for (const Shortcut& shortcut : shortcuts) {
        Object& key = addRect(card, "Key", box(left + pitch / 2 - 14, 8, 28, 26));
        theme::dressAsButton(key, {.caption = shortcut.keys, .textSize = 30, .scale = 2});
        // Wider than the pitch by 8 on each side, which gives a long caption more room and still
        // keeps it centred below its key.
        theme::addLabel(card, "Action", box(left - 8, 38, pitch + 16, 18), shortcut.action,
                        prose(13, anchors::centre), theme::faintInk);
        left += pitch;
    }
}

} // namespace

void buildControlsPage(Object& root) {
    // All five have a spot and get the numbers 1 to 5, and the first gets a swipe as well. The
    // last entry of each is the name of its text's label, so these names are not free to change.
    static constexpr std::array notes{
        Note{"view", "LOOK AROUND", "Adjust your viewing angle by dragging left or right.", Icon::swipe,
             "Text"},
        Note{"aircraft",
             "PICK AN AIRCRAFT",
             "To control an aircraft, click on it, and not on its tag.",
             {},
             "Text (1)"},
        Note{"radars",
             "THE RADARS",
             "Sky and ground. Tap a target to pick it. On the ground, red wants a runway; orange waits for "
             "a clearance or a gate. Drag to move or resize.",
             {},
             "Text (2)"},
        Note{"toolbar",
             "THE TOOLBAR",
             "Quit, change the settings, pause, or switch to another camera.",
             {},
             "Text (3)"},
        Note{"zoom", "ZOOM", "Pinch, turn the mouse wheel, or use the slider.", {}, "Text (4)"},
    };
    Chapter chapter{root, mobile_instructions1,       Instructions,
                    0,    "YOUR VIEW FROM THE TOWER", "Everything you need is one tap away."};
    chapter.addNotes("lesson-controls", notes);

    Object& strip = chapter.addStrip();
    theme::addIcon(strip, "Icon", {anchors::left, {18, 0}, Vec2{28}}, Icon::keyboard, theme::accent);
    theme::addLabel(strip, "Text", box(62, 6, viewWidth - 80, stripHeight - 12),
                    "With a keyboard: W, A, S, D or the arrows turn the view; with Shift, the letters fly "
                    "the sky camera. "
                    "H hides the panels. A right click on an aircraft makes its tag see-through.",
                    prose(15, anchors::left), proseInk);
    chapter.addTurningButtons(mainMenuFace);
}

void buildArrivalsPage(Object& root) {
    // These give no name, so the labels of their texts share the default "Note". The two without a
    // spot come last and follow the numbered ones.
    static constexpr std::array notes{
        Note{"aircraft", "IT LANDS UNLESS YOU STOP IT",
             "An arrival flies its circuit, lands and taxis to a gate with no word from you."},
        Note{"speed", "SLOWER AND FASTER",
             "Open a gap between two arrivals, wide enough to get a departure out."},
        Note{"goAround", "GO AROUND",
             "Runway not free? Send it up again, then give it a NEW RUNWAY before it flies away."},
        Note{"changeRunway", "NEW RUNWAY",
             "Moves it to any runway in use, or round for another try at the same."},
        Note{nullptr, "EXTEND", "Before it turns final: a longer circuit, which buys you time.",
             Icon::moreTime},
        Note{nullptr, "EXPEDITE OFF", "Once it is down: hurries it off the runway for the next one.",
             Icon::turnRight},
    };
    // In the order of the flight, since `addPhases` draws an arrow from each to the next: six
    // phases, five arrows.
    static constexpr std::array phases{
        Phase{"DOWNWIND", Icon::flight},  Phase{"BASE LEG", Icon::turnRight},
        Phase{"FINAL", Icon::flightLand}, Phase{"LANDING ROLL", Icon::fastRewind},
        Phase{"TAXI IN", Icon::altRoute}, Phase{"GATE", Icon::localParking},
    };
    Chapter chapter{root, mobile_instructions2, Instructions2,
                    1,    "BRINGING THEM IN",   "Your job is spacing: one aircraft on a runway at a time."};
    chapter.addNotes("lesson-arrivals", notes);
    chapter.addPhases(phases, arrivalColour);
    chapter.addTurningButtons(backFace);
}

void buildDeparturesPage(Object& root) {
    // The spots are looked up on the picture "lesson-departures", which is passed along with these
    // notes, so the two must fit each other.
    static constexpr std::array notes{
        Note{"waiting", "READY TO TAXI",
             "This tab picks whoever has waited longest at a gate. Give it a runway."},
        Note{"holdShort", "HOLD SHORT",
             "It waits at the line, clear of the runway. It does so unless told otherwise."},
        Note{"lineUp", "LINE UP", "It taxis onto the runway and waits there, ready to roll."},
        Note{"takeOff", "TAKE OFF, OR IMMEDIATE", "Clears it to go. Immediate hurries it, for a tight gap."},
        Note{nullptr, "CROSS", "Any aircraft whose way leads over a runway stops until you let it cross.",
             Icon::compareArrows},
        Note{nullptr, "ABORT TAKE-OFF",
             "Stops a take-off roll, if there is still time. It costs you the points.", Icon::block},
    };
    static constexpr std::array phases{
        Phase{"LOADING", Icon::localParking},     Phase{"READY", Icon::campaign},
        Phase{"TAXI OUT", Icon::altRoute},        Phase{"HOLD SHORT", Icon::frontHand},
        Phase{"LINE UP", Icon::verticalAlignTop}, Phase{"TAKE-OFF", Icon::flightTakeoff},
    };
    Chapter chapter{root, mobile_instructions3, Instructions3,
                    2,    "SENDING THEM OUT",   "A departure goes nowhere until you say so."};
    chapter.addNotes("lesson-departures", notes);
    chapter.addPhases(phases, departureColour);
    chapter.addTurningButtons(backFace);
}

void buildScoringPage(Object& root) {
    // The figures are part of the text and do not come from the scoring rules, so they have to be
    // kept in step by hand. By them, an aircraft is down to the lowest worth of 200 after waiting
    // (1000 - 200) / 10 = 80 seconds.
    static constexpr std::array notes{
        Note{"score", "POINTS",
             "A landing or a take-off is worth up to 1000, less 10 for each second its aircraft waits, down "
             "to 200. A go-around that flies away costs 1000."},
        Note{"stress", "STRESS",
             "It climbs with waiting aircraft, go-arounds and crashes, and eases while traffic flows."},
        Note{"emergency", "EMERGENCIES",
             "Marked EMR, and yellow on the radar. Some have only three minutes: make it FASTER, and keep "
             "its runway free."},
        Note{nullptr, "CRASHES",
             "Slow aircraft give way to each other. Fast ones collide, which costs 2000 and ends most "
             "kinds of shift.",
             Icon::warning},
        Note{nullptr, "AWARDS", "A medal for each mode, and a star for all four.", Icon::emojiEvents,
             "Text (5)"},
    };
    Chapter chapter{root, mobile_instructions4, Instructions4,
                    3,    "A GOOD SHIFT",       "Nobody waits, and nobody meets."};
    Page& page = chapter.page;
    chapter.addNotes("lesson-scoring", notes);
    // Takes the place and size that `addStrip` would use, but as a named face, so this page must
    // not call `addStrip` as well.
    addShortcuts(theme::dressAsPanel(
        page.addFace("keyboard stuff", box(margin, body::top + viewHeight + gap, viewWidth, stripHeight))));

    // Wide enough for five badges at a pitch of 44, as 5 * 44 = 220. With four medals the star
    // runs from 176 to 214; a further mode would push it past the edge.
    Object& medals =
        page.addFace("achievements", box(notesLeft + 56, body::top + body::height - 56, 220, 38));
    float left = 0;
    for (const GameMode mode : trafficModes) {
        // `addAward` returns the grey badge that hides the coloured one. Switching it off shows
        // the medal in its colour, as if it had been won.
        addAward(medals, "Medal", box(left, 0, 38, 38), lookOfAward(mode)).setActive(false);
        left += 44;
    }
    addAward(medals, "Star", box(left, 0, 38, 38), airportAwardLook).setActive(false);

    // Points to the component in the sheet, as `chapter` ends with this function while the
    // callbacks live on.
    InstructionPage* screen = &chapter.screen;
    // The last page has no next one and does without `addTurningButtons`: here the left button
    // calls `selectPrevious`, and the right one `selectIntro`.
    page.addButton("previous", page.footerLeft(), backFace,
                   std::bind_front(&InstructionPage::selectPrevious, screen));
    page.addButton("mainMenu", page.footerRight(), {"MAIN MENU", Icon::home, Tone::primary, 18},
                   std::bind_front(&InstructionPage::selectIntro, screen));
}

} // namespace zv::menus
