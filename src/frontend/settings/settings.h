/// The settings panel of a shift. Changes show at once, but for the tags and the cab, which the shift
/// controller switches when the panel closes.
///
/// It lives on "TowerCam", with that object's four sound channels and its `CameraScript`. It must start after
/// `Main`, which finds the sun and the rain, and before the shift controller, which has the last word on the
/// traffic rate.
#pragma once

#include "frontend/settings/settings_screen.h"

namespace zv {

class Settings : public SettingsScreen {
public:
    /// Set by the scene.
    Ref<Object> towerCab;

    // One for each slider's change event.
    void trafficRate();
    void aircraftTags();
    void swipeDirection() { apply(Setting::swipeDirection); }
    void towerHeightAdjust();
    void weather();
    void controlRoom() { apply(Setting::controlRoom); }
    void comments() { apply(Setting::tweetComments); }
    void musicVolume() { setVolume(Setting::musicVolume); }
    void soundsVolume() { setVolume(Setting::soundsVolume); }
    void voicesVolume() { setVolume(Setting::voicesVolume); }

    void close();

private:
    void setVolume(Setting volume);
};

} // namespace zv
