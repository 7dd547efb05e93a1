/// What is said of each emergency: in the passenger feed, in the notification window and on the radio.
#pragma once

#include "state/enums.h"

#include <string_view>

namespace zv {

/// "{}" stands for the callsign. Any of the three may be empty.
struct EmergencyStory {
    std::string_view emrTweet;
    std::string_view emrNotification;
    /// The key of the pilot's phrase.
    std::string_view emrTransmission1;
    bool callNamesRunway = false;
    float callDelay = 2;
};

/// Trouble in the cabin has several stories, and draws one by chance.
EmergencyStory storyOf(EmergencyType type, ArrivalOrDeparture flight);

} // namespace zv
