/// What aircraft and the shift need of the sound player, `Sounds`, on the scene's object "TowerCam".
#pragma once

#include "engine/component.h"

#include <string_view>

namespace zv {

class SoundPlayer : public Component {
public:
    /// Queues a pilot's read-back in voice 1 to 3: callsign, phrase key and runway, any of which may be
    /// empty.
    virtual void transmissionQueue(int voice, std::string_view csign, std::string_view rep,
                                   std::string_view rwy) = 0;

    virtual void playTouchdown() = 0;
    virtual void playReverser() = 0;
    virtual void playExplosion() = 0;
    virtual void playSuccess() = 0;
    virtual void playFailure() = 0;
    virtual void playNotification() = 0;
    virtual void playAchievement() = 0;
};

} // namespace zv
