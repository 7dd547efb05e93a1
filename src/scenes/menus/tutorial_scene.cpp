// The tutorial: a departure in three steps, and the one thing to know about arrivals.
#include "scenes/menus/screens.h"

#include "frontend/menus/lessons.h"
#include "scenes/menus/annotated_view.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/page.h"
#include "scenes/menus/runway_diagram.h"

namespace zv::menus {
namespace {

struct TutorialStep {
    const char* picture;
    const char* title;
    const char* text;
};

// Shown from left to right and numbered in this order. Their count sets the width of the cards, so
// a fourth step would narrow them all, and their pictures too.
constexpr std::array tutorialSteps{
    TutorialStep{
        "tutorial-pick", "TAP AN AIRCRAFT",
        "An amber rim on a tag means that it is waiting for you. Tap the aircraft itself, not the tag."},
    TutorialStep{"tutorial-taxi", "SEND IT TO A RUNWAY",
                 "It pushes back, taxis out by itself and waits at the hold line until you call it again."},
    TutorialStep{"tutorial-takeoff", "CLEAR IT FOR TAKE-OFF",
                 "Look up the approach first. If nobody is about to land, tap it again and let it go."},
};

} // namespace

void buildTutorial(Object& root) {
    Page page{root, &mobile_tutorial};
    auto& screen = page.sheet().add<UIControl_tutorial>();
    page.addBackdrop(pictures::title);
    page.addHeader("WELCOME TO THE TOWER",
                   "Keep the planes moving, and keep them apart. Three steps get one into the air.");

    const float width = shareOf(body::width, tutorialSteps.size());
    constexpr float height = 424;
    int number = 0;
    for (const TutorialStep& step : tutorialSteps) {
        // `number` is raised only after it has set the place, so the first card stands at the left
        // margin and its badge says 1.
        Object& card = theme::addPanel(
            page.sheet(), "Step",
            box(margin + static_cast<float>(number++) * (width + gap), body::top, width, height));
        const float pictureWidth = width - 2 * inset;
        // The picture is three quarters as high as it is wide. Together with the inset above, it
        // has to end before 310, where the badge and title start, and that limits how wide a card
        // may be.
        AnnotatedView{card, box(inset, inset, pictureWidth, pictureWidth * 0.75f), step.picture}.tap(
            "target");
        addNumber(card, box(18, 310, 30, 30), number);
        theme::addLabel(card, "Title", box(60, 310, width - 76, 30), step.title, heading(20));
        theme::addLabel(card, "Text", box(18, 352, width - 36, 62), step.text, prose(16), proseInk);
    }

    // What the cards and the gap leave of the body, so a greater `height` makes the rule lower.
    // Its text ends at 72, which is the least that it needs.
    constexpr float ruleHeight = body::height - height - gap;
    Object& rule =
        theme::addPanel(page.sheet(), "Rule", box(margin, body::top + height + gap, body::width, ruleHeight));
    // The colour that the runway diagram gives to arriving traffic, so that arrivals look alike in
    // both places.
    addIconTile(rule, {anchors::left, {16, 0}, Vec2{56}}, Icon::flightLand, arrivalColour);
    theme::addLabel(rule, "Title", box(90, 16, 900, 26),
                    "ARRIVALS LAND BY THEMSELVES, WHETHER OR NOT THE RUNWAY IS FREE", heading(18),
                    arrivalColour);
    theme::addLabel(rule, "Text", box(90, 46, 1100, 26),
                    "Most come from out of sight: drag to look about you, and watch the upper radar. Tap one "
                    "there or in the view to slow it down or send it around.",
                    prose(16, anchors::left));
    // Both buttons act through the component, which stays on the sheet after `page` itself is
    // gone.
    page.addButton("Back", page.footerLeft(), mainMenuFace, [&screen] { screen.selectIntro(); });
    page.addButton("GotIt", page.footerRight(), {"GOT IT", Icon::check, theme::Tone::primary, 18},
                   [&screen] { screen.GotIt(); });
}

} // namespace zv::menus
