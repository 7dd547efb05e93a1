// Which data tags are shown.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "shift/main.h"
#include "state/game_manager.h"

namespace zv {
namespace {

bool tagsAlwaysOn() {
    return GameManager::aircraftLabelSetting == AicraftLabelSetting::alwaysOn;
}

} // namespace

// The tag of an aircraft out of play is never shown: nothing would move it or take it away.

void KingstonJamaica::setTagsOn() {
    for (const Ref<Aircraft>& ac : aircraftScriptList)
        ac->aircraftLabel->setActive(ac->object().active());
}

void KingstonJamaica::setTagsOff() {
    // Even with tags off, an aircraft asking to taxi keeps its tag.
    for (const Ref<Aircraft>& ac : aircraftScriptList)
        ac->aircraftLabel->setActive(ac->object().active() && ac->flightPhase == FlightPhase::requestingTaxi);
}

// Goes through the tags themselves, so this also hides those that setTagsOff() would leave
// showing.
void KingstonJamaica::hideTags() {
    for (const Ref<Object>& tag : aircraftLabelList)
        tag->setActive(false);
}

void KingstonJamaica::restoreTags() {
    tagsAlwaysOn() ? setTagsOn() : setTagsOff();
}

// The setting itself is left as it was, which is how unsuspendTags() knows whether there is
// anything to bring back.
void KingstonJamaica::suspendTags() {
    if (tagsAlwaysOn())
        setTagsOff();
}

void KingstonJamaica::unsuspendTags() {
    if (tagsAlwaysOn())
        setTagsOn();
}

void KingstonJamaica::hideTagsFromPilotCam() {
    // Remembered before the next line overwrites the setting. A second call without
    // showTagsAfterPilotCam() between would remember the tags as off.
    main_->rememberIfTagsWereOnBeforePilotCam = tagsAlwaysOn();
    GameManager::aircraftLabelSetting = AicraftLabelSetting::clickOn;
}

void KingstonJamaica::showTagsAfterPilotCam() {
    if (main_->rememberIfTagsWereOnBeforePilotCam)
        GameManager::aircraftLabelSetting = AicraftLabelSetting::alwaysOn;
    // Has to follow the change above, since it chooses by the setting.
    restoreTags();
}

} // namespace zv
