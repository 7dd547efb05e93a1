/*
 * Plays clips as offsets from an object's rest pose. `start` records that pose, `crossFade` picks
 * a clip, and each `update` advances the time, samples the clip, eases towards the sample and
 * writes the transform. `pose_` holds what was last shown, which is where the next fade begins.
 * `Animator` only maps a trigger to a clip name and passes it on.
 */
#include "engine/animation.h"

#include "engine/clock.h"
#include "engine/object.h"

namespace zv {
namespace {

using Pose = AnimationClip::Pose;

constexpr float fadeSeconds = 0.3f;

// Angles are mixed as plain numbers, not by the shortest way round: halfway from 350 to 10 is 180.
Pose blend(const Pose& from, const Pose& to, float t) {
    return {glm::mix(from.offset, to.offset, t), glm::mix(from.eulerAngles, to.eulerAngles, t)};
}

} // namespace

void Animation::crossFade(std::string_view name) {
    // A clip without poses is refused here because `sample` relies on there being at least one.
    const auto clip = std::ranges::find(clips_, name, &AnimationClip::name);
    if (clip == clips_.end() || clip->poses.empty())
        throwMissing("animation " + std::string{name});
    // Points into `clips_`, which must therefore not be changed while a clip is playing.
    playing_ = &*clip;
    // Taking the pose as shown, even in the middle of another fade, avoids a jump.
    fadingFrom_ = pose_;
    time = fade_ = 0;
}

void Animation::start() {
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
}

void Animation::update() {
    if (!playing_)
        return;
    const float dt = gameClock().deltaTime();
    // With a length of 2, a step from 1.9 to 2.1 wraps to 0.1 in a loop, but otherwise holds at 2,
    // the last pose.
    time = wrapMode == WrapMode::loop ? std::fmod(time + dt, playing_->length)
                                      : std::min(time + dt, playing_->length);
    fade_ = std::min(fade_ + dt / fadeSeconds, 1.0f);
    pose_ = blend(fadingFrom_, sample(), fade_);
    transform().setLocalPosition(restPosition_ + pose_.offset);
    // The clip's turn is applied within the rest rotation, while the offset above is along the
    // parent's axes.
    transform().setLocalRotation(restRotation_ * fromEuler(pose_.eulerAngles));
}

Pose Animation::sample() const {
    const std::vector<Pose>& poses = playing_->poses;
    // Five poses have four gaps: at 0.75 s of a 2 s clip, `place` is 1.5, halfway between poses 1
    // and 2. At the very end `before` is already the last pose, hence the `min` below.
    const float place = clamp01(time / playing_->length) * static_cast<float>(poses.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return blend(poses[before], poses[std::min(before + 1, poses.size() - 1)], place - std::floor(place));
}

void Animator::setTrigger(std::string_view trigger) {
    if (const auto entry = triggers.find(trigger); entry != triggers.end())
        object().require<Animation>().crossFade(entry->second);
}

} // namespace zv
