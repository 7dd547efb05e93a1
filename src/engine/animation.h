/// Named clips that move an object about the pose in which it started, on the game clock.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct AnimationClip {
    struct Pose {
        Vec3 offset{0};
        Vec3 eulerAngles{0};
    };

    std::string name;
    /// In seconds.
    float length = 1;
    /// Evenly spaced from the start to the end, both included.
    std::vector<Pose> poses;
};

class Animation : public Component {
public:
    enum class WrapMode { once, loop };

    explicit Animation(std::vector<AnimationClip> clips) : clips_(std::move(clips)) {}

    WrapMode wrapMode = WrapMode::once;
    /// Seconds into the clip that is playing.
    float time = 0;

    /// Eases from the present pose into the start of a clip. An unknown name throws `MissingObject`.
    void crossFade(std::string_view name);
    /// Null until a clip is faded in.
    const AnimationClip* playing() const { return playing_; }

private:
    void start() override;
    void update() override;
    AnimationClip::Pose sample() const;

    std::vector<AnimationClip> clips_;
    const AnimationClip* playing_ = nullptr;
    AnimationClip::Pose pose_;
    AnimationClip::Pose fadingFrom_;
    float fade_ = 0;
    Vec3 restPosition_{0};
    Quat restRotation_{1, 0, 0, 0};
};

/// Plays clips of its object's `Animation` in answer to named triggers.
class Animator : public Component {
public:
    /// The clip of each trigger.
    std::map<std::string, std::string, std::less<>> triggers;

    /// An unknown trigger does nothing.
    void setTrigger(std::string_view trigger);
};

} // namespace zv
