/// The road to a shift: three screens, one choice on each, which they leave in `GameManager`. Going back
/// undoes nothing.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "state/enums.h"

#include <array>

namespace zv {

/// A screen that loads the next in the background.
class ChoiceScreen : public Component {
public:
    /// Set by the scene; filled as the load goes on.
    Ref<Image> LoadingBar;

protected:
    void loadBehindBar(std::string_view scene) { run(load(std::string{scene})); }

private:
    Routine load(std::string scene);
};

class UIControl_ChooseLevel : public ChoiceScreen {
public:
    void selectLevel(Airport airport);
    void selectIntro();
    /// Back to the main menu as well.
    void pleaseWait();
    void quitGame();
};

/// Button A stands for `PatternB`, and button B for `PatternA`.
class UIControl_ChooseTrafficPattern : public ChoiceScreen {
public:
    // Set by the scene.
    Ref<Object> LoadingScene;
    Ref<Text> ButtonA;
    Ref<Text> ButtonB;
    /// Two for each `Airport`.
    std::array<std::array<Ref<Object>, 2>, allAirports.size()> diagrams;

    void trafficPatternA();
    void trafficPatternB();
    void selectChooseLevel();

private:
    void start() override;
    void hideAllDiagrams();
    void showCorrectDiagrams();
};

class UIControl_ChooseGameMode : public ChoiceScreen {
public:
    // Set by the scene.
    Ref<Object> emergenciesOption;
    Ref<Slider> emergenciesSlider;
    Ref<Text> emergenciesNoneText;
    Ref<Text> emergenciesRateText;
    Ref<Object> noEmergenciesNotice;
    Ref<Text> noEmergenciesText;
    Ref<Object> LoadingScene;
    Ref<Object> m100Button;
    Ref<Object> ttButton;
    Ref<Object> fireButton;
    Ref<Object> largeFireButton;
    Ref<Object> fireInstructions;

    void EmergenciesAdjust();
    /// Starts the shift.
    void selectMode(GameMode mode);
    void selectChooseTrafficPattern();

private:
    void start() override;
    void setEmergencyRate(int rate);
    void offerEmergencies(Airport airport);
    void offerModes(Airport airport);
};

} // namespace zv
