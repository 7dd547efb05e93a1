/*
 * Measures what a frame of a busy shift costs, and prints the medians with the loading time and
 * peak memory as one JSON line. The shift is loaded under the clock, played until it is busy, and
 * then drawn through two full turns of the camera. The first turn only warms things up and its
 * figures are dropped. Empty frames are timed between the full ones, to show what a frame costs
 * with nothing in it.
 */
#include "lab/commands.h"
#include "lab/play/busy_shift.h"
#include "lab/studio.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace zv::lab {
namespace {

// Each count makes one whole turn, so a frame turns the camera by 4.5 degrees in the warm-up and
// by 3 in the timed round.
constexpr int warmUpFrames = 80;
constexpr int timedFrames = 120;

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Of the wall clock, and of processor time, which says something even on a busy machine.
struct Costs {
    std::vector<double> wallMs;
    std::vector<double> ownThreadMs;
    std::vector<double> otherThreadsMs;

    // The other threads' share is what the whole process used less this thread's part: 9 ms in all
    // with 6 ms here leaves 3 ms. This thread's figure must be stored first, as the last line
    // reads it back.
    template <class Work>
    void add(Work work) {
        const double ownBefore = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
        const double allBefore = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
        wallMs.push_back(millisecondsOf(work));
        ownThreadMs.push_back(millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - ownBefore);
        otherThreadsMs.push_back(millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - allBefore - ownThreadMs.back());
    }
};

// Takes a copy because `nth_element` reorders it. The list must not be empty. With an even count
// this is the upper of the two middle values: of 120, the 61st smallest.
double medianOf(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

long peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kibibytes.
    return usage.ru_maxrss / 1024;
}

struct Circle {
    Costs full;
    Costs empty;
    DrawCounts most;
};

/// Full and empty frames take turns, so that whatever else the machine is doing weighs on both.
Circle turnFullCircle(Studio& studio, PlayedShift& shift, int frames) {
    GlRenderer& renderer = studio.renderer();
    const auto drawNothing = [&] {
        renderer.drawEmptyFrame();
        renderer.finish();
    };
    Circle circle;
    for (int frame = 0; frame < frames; ++frame) {
        // The steps add up to 360 degrees, so the camera ends where it began and the timed round
        // sees the same views as the warm-up.
        Camera::main().transform().rotateWorld(axisY, 360.0f / static_cast<float>(frames));
        // The shift's own step is timed along with the drawing.
        circle.full.add([&] {
            shift.step();
            studio.engine().draw();
            renderer.finish();
        });
        // The counts are read while the full frame is still the last one drawn.
        circle.most.drawCalls = std::max(circle.most.drawCalls, renderer.counts().drawCalls);
        circle.most.triangles = std::max(circle.most.triangles, renderer.counts().triangles);
        // The first one after a full frame would be charged for refilling the processor's caches.
        drawNothing();
        circle.empty.add(drawNothing);
    }
    return circle;
}

bool bench(const Arguments& arguments) {
    const Airport airport = arguments.parsed("airport", parseAirport);
    Studio studio{arguments.size("size")};
    saveBusySettings();
    // Being optional, the shift can be built inside the timed block and still live on after it.
    std::optional<PlayedShift> shift;
    // Loading is over when the first frame has been drawn.
    const double loadMs = millisecondsOf([&] {
        shift.emplace(studio, ShiftChoices{.airport = airport});
        studio.engine().draw();
        studio.renderer().finish();
    });
    shift->play(secondsUntilBusy);

    turnFullCircle(studio, *shift, warmUpFrames);
    const Circle circle = turnFullCircle(studio, *shift, timedFrames);
    fmt::print("{{\"frameMs\": {:.2f}, \"emptyFrameMs\": {:.2f}, \"drawCalls\": {}, \"triangles\": {}, "
               "\"loadMs\": {:.0f}, \"peakMiB\": {}, \"ownThreadMs\": {:.2f}, \"otherThreadsMs\": {:.2f}, "
               "\"brokenSteps\": {}}}\n",
               medianOf(circle.full.wallMs), medianOf(circle.empty.wallMs), circle.most.drawCalls,
               circle.most.triangles, loadMs, peakMebibytes(), medianOf(circle.full.ownThreadMs),
               medianOf(circle.full.otherThreadsMs), studio.brokenSteps());
    // Broken steps make the command fail, though the figures have been printed by then.
    return studio.brokenSteps() == 0;
}

} // namespace

const Command benchCommand{"bench",
                           "Times the drawing of a busy shift while the tower view turns a full circle",
                           {{"airport", "An airport's name"}, {"size", "Such as 1920x1080"}},
                           bench};

} // namespace zv::lab
