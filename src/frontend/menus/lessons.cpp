/*
 * Moves the player through the teaching scenes: the tutorial leaves the mark that the main menu
 * tests, while one page class serves all the instructions through its links.
 */
#include "frontend/menus/lessons.h"

#include "engine/scenes.h"
#include "engine/store.h"

namespace zv {

void UIControl_tutorial::start() {
    store().setInt(tutorialShownKey, 1);
}

void UIControl_tutorial::GotIt() {
    scenes().loadInBackground("ChooseLevel");
}

void UIControl_tutorial::selectIntro() {
    scenes().load("Intro");
}

void InstructionPage::selectNext() {
    scenes().load(links_.next);
}

void InstructionPage::selectIntro() {
    scenes().load(links_.intro);
}

void InstructionPage::selectPrevious() {
    scenes().load(links_.previous);
}

} // namespace zv
