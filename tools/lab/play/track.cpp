/*
 * Compares forecast tracks, going from coarse to fine so that most pairs are settled cheaply.
 * Boxing a track groups its fixes into stretches and wraps the low ones in a single box. The
 * conflict search tests those low boxes first, then stretch against stretch, and goes to single
 * fixes only where stretches come close. The hold-up test reads the fixes directly and needs no
 * boxes.
 */
#include "lab/play/track.h"

#include "aircraft/aircraft.h"

namespace zv::lab {
namespace {

// In fixes: 16 of them at 0.25 s apart make a box of 4 seconds.
constexpr int stretchLength = 16;

// Allowances for a forecast's own errors.
constexpr float sideMargin = 18;
constexpr float speedMargin = 3;

inline bool mayCollide(const Track::Stretch& a, const Track::Stretch& b, float reach) {
    // The gap on each axis, or 0 where the boxes overlap. If a spans 0 to 10 and b spans 25 to 30,
    // it is max(0 - 30, 25 - 10) = 15.
    const Vec3 gap = glm::max(glm::max(a.least - b.most, b.least - a.most), 0.0f);
    return gap.x * gap.x + gap.z * gap.z < reach * reach &&
           gap.y < TrafficCheck::verticalConflictDistance + Track::heightMargin &&
           std::max(a.topSpeed, b.topSpeed) > TrafficCheck::conflictSpeed - speedMargin &&
           std::max(a.least.y, b.least.y) < Track::ceiling;
}

Track::Stretch boxOf(const Track::Fix& fix) {
    return {fix.position, fix.position, fix.speed};
}

Track::Stretch joined(const Track::Stretch& a, const Track::Stretch& b) {
    return {glm::min(a.least, b.least), glm::max(a.most, b.most), std::max(a.topSpeed, b.topSpeed)};
}

/// The stretch that holds a moment, or the nearest to it.
std::size_t stretchAt(const Track& track, int index) {
    const int last = static_cast<int>(track.stretches.size()) - 1;
    // With a delay of 8, index 40 gives (40 - 8) / 16 = stretch 2. The track must have at least
    // one stretch, or the clamp's bounds would cross.
    return static_cast<std::size_t>(std::clamp((index - track.delay) / stretchLength, 0, last));
}

/// Of the track's stretches between two moments.
bool meetsStretch(const Track::Stretch& box, const Track& track, int from, int to, float reach) {
    const Track::Stretch* first = &track.stretches[stretchAt(track, from)];
    const Track::Stretch* last = &track.stretches[stretchAt(track, to)];
    return std::any_of(first, last + 1, [&](const auto& other) { return mayCollide(box, other, reach); });
}

bool meetsFix(const Track::Stretch& box, const Track& track, int from, int to, float reach) {
    if (!meetsStretch(box, track, from, to, reach))
        return false;
    // Moments at which the track has no fix are passed over, though the stretch test may have
    // counted the nearest stretch for them.
    for (int i = from; i <= to; ++i)
        if (const Track::Fix* fix = track.at(i); fix && mayCollide(box, boxOf(*fix), reach))
            return true;
    return false;
}

int endOf(const Track& track) {
    return track.delay + static_cast<int>(track.fixes.size());
}

} // namespace

const Track::Fix* Track::at(int index) const {
    index -= delay;
    // With a delay of 8 and 20 fixes, indices 8 to 27 have their own fix; from 28 on it is the
    // last fix if the track stays, otherwise null.
    if (index < 0 || (index >= std::ssize(fixes) && !stays))
        return nullptr;
    return &fixes[std::min(static_cast<std::size_t>(index), fixes.size() - 1)];
}

Track boxed(Track track) {
    for (std::size_t i = 0; i < track.fixes.size(); ++i) {
        const Track::Stretch box = boxOf(track.fixes[i]);
        if (i % stretchLength == 0)
            track.stretches.push_back(box);
        track.stretches.back() = joined(track.stretches.back(), box);
    }
    // Starting from the lowest stretch gives a real box even when none is under the ceiling; an
    // empty one would drag the box to the origin. The track needs at least one fix.
    track.lowPart =
        *std::ranges::min_element(track.stretches, {}, [](const auto& box) { return box.least.y; });
    for (const Track::Stretch& box : track.stretches)
        if (box.least.y < Track::ceiling)
            track.lowPart = joined(track.lowPart, box);
    return track;
}

std::optional<float> firstConflict(const Track& a, const Track& b, float slack) {
    const float reach = a.aircraft->conflictDistance + b.aircraft->conflictDistance + sideMargin;
    if (!mayCollide(a.lowPart, b.lowPart, reach))
        return std::nullopt;

    // In intervals, rounded down: a slack of 1 s is 4.
    const int window = static_cast<int>(slack / Track::interval);
    const int latest = std::max(endOf(a), endOf(b));
    // A track that stays matters until the later of the two ends. If b leaves, it still matters
    // for the window after its last fix, as it may be late.
    const int end = std::min(a.stays ? latest : endOf(a), b.stays ? latest : endOf(b) + window);
    // Starting at a's delay keeps each pass in line with one of a's stretches.
    for (int from = a.delay; from < end; from += stretchLength) {
        const Track::Stretch& box = a.stretches[stretchAt(a, from)];
        if (!mayCollide(box, b.lowPart, reach) ||
            !meetsStretch(box, b, from - window, from + stretchLength + window, reach))
            continue;
        for (int i = from; i < std::min(from + stretchLength, end); ++i)
            if (meetsFix(boxOf(*a.at(i)), b, i - window, i + window, reach))
                return static_cast<float>(i) * Track::interval;
    }
    return std::nullopt;
}

bool isHeldUpBy(const Track& taxiing, const Track& other, float seconds) {
    const float reach = taxiing.aircraft->bumpConflictDistance + other.aircraft->bumpConflictDistance;
    // Stops one short of the last fix, because the direction of travel is taken from the fix
    // after. `taxiing` must have no delay, or its first moments would be null.
    const int end =
        std::min(static_cast<int>(seconds / Track::interval), static_cast<int>(taxiing.fixes.size()) - 1);
    for (int i = 0; i < end && taxiing.at(i)->speed < TrafficCheck::conflictSpeed; ++i) {
        const Track::Fix* there = other.at(i);
        if (!there || there->speed > TrafficCheck::conflictSpeed)
            continue;
        const Vec3 here = taxiing.at(i)->position;
        const Vec2 gap = onMap(there->position - here);
        // The other must also lie ahead. Moving by (2, 0), a gap of (5, 3) gives 10 and counts,
        // while (-5, 3) gives -10 and does not. Standing still gives 0, so nothing holds it up.
        if (glm::length(gap) < reach && glm::dot(gap, onMap(taxiing.at(i + 1)->position - here)) > 0)
            return true;
    }
    return false;
}

} // namespace zv::lab
