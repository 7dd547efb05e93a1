/*
 * Resumes a waiting routine once its time has come and its condition, if it has one, holds, then
 * rethrows what its body threw.
 */
#include "engine/routine.h"

#include "engine/clock.h"

namespace zv {

Wait seconds(float duration) {
    return {.gameTime = gameClock().preciseTime() + duration};
}

void Routine::resumeIfReady() {
    promise_type& promise = handle_.promise();
    if (!gameClock().reached(promise.wait.gameTime) || (promise.wait.condition && !promise.wait.condition()))
        return;
    handle_.resume();
    if (promise.failure)
        std::rethrow_exception(promise.failure);
}

} // namespace zv
