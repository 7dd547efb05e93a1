/// The game-wide state: what the menus chose and what the settings say. Screens pass nothing else to each
/// other.
#pragma once

#include "engine/component.h"
#include "state/enums.h"

#include <string>

namespace zv {

class AirportScript;
class Announcer;
class AudioSource;

/// A copy re-reads the screen and the music volume whenever its scene loads. The first copy outlives its
/// scene and plays the menu music.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    static inline Ref<AudioSource> musicAudioSource;

    /// The controller of the running shift; empty between shifts.
    static inline Ref<AirportScript> activeAirport;

    // Chosen in the menus.
    static inline Airport airport = Airport::KingstonJamaica;
    static inline TrafficPattern trafficPattern = TrafficPattern::PatternA;
    static inline GameMode gameMode = GameMode::timeTrial;
    static inline int emergencyRate = 0; ///< 0 (none) to 3.
    static inline std::string chooseRunwayButtonA;
    static inline std::string chooseRunwayButtonB;

    // The settings, copied from the store when a shift starts. Volumes and the tower's height run from 0
    // to 1.
    static inline float busyness = 0; ///< The traffic rate.
    static inline AicraftLabelSetting aircraftLabelSetting = AicraftLabelSetting::alwaysOn;
    static inline SwipeDirection swipeDirection = SwipeDirection::normal;
    static inline float towerHeight = 0;
    static inline Weather weather = Weather::sun;
    static inline bool zorTweetsOn = false;
    static inline float musicVol = 0;
    static inline float soundsVol = 0;
    static inline float voicesVol = 0;

    // The device and the screen.
    static inline bool forMobile = false;
    static inline float screenResAdjustment =
        0; ///< Whole multiples of 1440 pixels in the screen's width, at least 1.
    static inline bool fullScreenOn = false;
    static inline bool newVersionAvailable = false;
    static inline bool hideDirectDownloadUpdates = false;

    // Only one emergency runs at a time.
    static inline bool emergencyInEffect = false;
    static inline bool newEmergencyTweet = false;
    static inline std::string newEmergencyTweet_string;

    /// Plays the menu music once from its beginning, unless it is playing. Both do nothing before the first
    /// copy.
    static void startIntroMusic();
    static void stopIntroMusic();

    /// Keeps the shift's result if it is the best yet for the airport and mode, and saves the store.
    static void saveScore();

    /// Call after the movement has been counted. Saves the store.
    static void checkForAndSaveAchievements(Announcer& airportScript, MovementType movementType);
    /// Counts one more crash towards the crash awards.
    static void checkForAndSaveCrashAchievements(Announcer& airportScript);
    static void checkForAndSaveFireAchievement();

private:
    void start() override;
};

/// What `GameManager::screenResAdjustment` will be on a screen, for a scene that is still being built.
float resAdjustmentFor(int screenWidth);

/// Puts every static of `GameManager` and `Stats` back to its value at program start, for a run that must
/// not depend on the one before it. References need no such help: they empty when their objects go.
void resetGameState();

} // namespace zv
