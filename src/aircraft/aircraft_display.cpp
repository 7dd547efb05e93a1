// What the player sees of an aircraft besides the aircraft itself: its tag, its radar marks and its replay.

#include "aircraft/aircraft.h"

#include "aircraft/airport_script.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/log.h"
#include "engine/ui/text.h"

namespace zv {
namespace {

/// By `SpeedAdjustment`.
constexpr std::array<Colour, 3> speedColours{
    {{0.96f, 0.298f, 0.298f}, colours::white, {0.004f, 0.118f, 0.999f}}};

// The ending is scheduled on the airport script, counted from the last replay frame.
constexpr float secondsToGameOver = 5;

} // namespace

void Aircraft::changeArrowDirection(ArrowDirection dir) {
    arrowDirection = dir;
    tag_.showLeaderLine(dir);
}

// The backing belongs to the standard text and is hidden while the alternate text shows. This
// flips blindly, so a caller that wants one particular state must look at showAlternateTagInfo
// first, as readyForTaxi does.
void Aircraft::toggleTag() {
    showAlternateTagInfo = !showAlternateTagInfo;
    tag_.showBacking(!showAlternateTagInfo);
}

void Aircraft::updateAircraftTagAndPanel() {
    // While the panel is open, the colour is the dispatcher's.
    if (!planeIsSelected)
        aircraftLabelText->colour = speedColours[indexOf(speedAdjustment)];
    tag_.write(*this);
}

void Aircraft::showRadarBlip(bool shown) {
    object().child("radar").setActive(shown);
}

void Aircraft::showReadyMark(bool ready) {
    object().child("asdeGreen").require<MeshRenderer>().setEnabled(ready);
    object().child("asde").require<MeshRenderer>().setEnabled(!ready);
}

void Aircraft::flattenRadar() {
    if (aircraftRadar_->active()) {
        // The x and z angles follow the aircraft, but the middle one is pinned at 180.
        const Vec3 angles = transform().localEulerAngles();
        aircraftRadar_->transform().setLocalEulerAngles({angles.x, 180, angles.z});
    }
}

void Aircraft::updateReplayData() {
    replayRecording.record({transform().position(), transform().rotation()});
}

// The frame index belongs to the airport script and is not advanced here, so aircraft replaying
// together stay in step. The loop runs to full capacity even for a short recording: an aircraft
// with 100 frames holds its last pose from index 100 until the count runs out.
Routine Aircraft::replayRoutine() {
    showRadarBlip(true);
    while (airportScript->replayFrameCount < ReplayRecording::capacity) {
        if (airportScript->replayFrameCount < replayRecording.size()) {
            const ReplayRecording::Frame& frame = replayRecording[airportScript->replayFrameCount];
            transform().setPosition(frame.position);
            transform().setRotation(frame.rotation);
        }
        // Nothing in the loop moves the count, so without this wait it would spin for ever.
        co_await nextFrame();
    }
    log::debug("{} aircraft replay done", arrayPos);
    if (enabledForReplay)
        airportScript->createReplayCrash(*this);
    airportScript->after(secondsToGameOver, &AirportScript::endGameDueCrash);
}

} // namespace zv
