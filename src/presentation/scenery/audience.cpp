/*
 * Starts one and the same clip on every animation below the object, each at a random time, so they
 * fall out of step.
 */
#include "presentation/scenery/audience.h"

#include "engine/animation.h"
#include "engine/chance.h"
#include "engine/object.h"

namespace zv {

void Audience::start() {
    constexpr float latestStart = 3;
    Random random;
    for (Animation* member : object().getAllBelow<Animation>()) {
        member->wrapMode = Animation::WrapMode::loop;
        // `names` must not be empty here.
        member->crossFade(names.front());
        member->time = random.range(0.0f, latestStart);
    }
}

} // namespace zv
