/// The phone layout of each screen. A screen's root takes its own: `add<PhoneLayoutAdjuster>(mobile_intro)`.
#pragma once

#include "frontend/phone_layouts/phone_layout.h"

namespace zv {

extern const PhoneLayout mobile_intro;                  ///< "Intro"
extern const PhoneLayout mobile_tutorial;               ///< "Tutorial"
extern const PhoneLayout mobile_instructions1;          ///< "Instructions"
extern const PhoneLayout mobile_instructions2;          ///< "Instructions2"
extern const PhoneLayout mobile_instructions3;          ///< "Instructions3"
extern const PhoneLayout mobile_instructions4;          ///< "Instructions4"
extern const PhoneLayout mobile_ChooseLevel;            ///< "ChooseLevel"
extern const PhoneLayout mobile_choose_traffic_pattern; ///< "ChooseTrafficPattern"
extern const PhoneLayout mobile_choose_game_mode;       ///< "ChooseGameMode"
extern const PhoneLayout mobile_settings_start;         ///< "Settings"
extern const PhoneLayout mobile_localHighScores;        ///< "LocalHighScores"
extern const PhoneLayout mobile_highScores;             ///< "HighScores"
extern const PhoneLayout mobile_scenes_UI;              ///< "UI" of the airport scenes
extern const PhoneLayout mobile_enlarge_single_item;    ///< Any one element

} // namespace zv
