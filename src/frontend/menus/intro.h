/// The main menu, to which every other screen leads back. Each time it opens it asks the notice server for a
/// newer version and, from a week after the first play, for word of a new game.
#pragma once

#include "engine/ui/text.h"

#include <string>

namespace zv {

class UIControl_Intro : public Component {
public:
    explicit UIControl_Intro(std::string noticeServer) : noticeServer_(std::move(noticeServer)) {}

    /// The version times 1000.
    int installedGameVersion = 1607;

    // Set by the scene.
    Ref<Object> newVersionNotification; ///< Has a label on its child "Text".
    Ref<Object> newGameNotification;
    Ref<Text> versionText;

    /// Through the tutorial, the first time.
    void selectChooseLevel();
    void selectLocalHighScores();
    void selectInstructions();
    void selectSettings();
    void quitGame();

    void setNewVersionNotification();
    void openDirectDownloadVersionUpdate();
    /// Does nothing until an http or https link has arrived.
    void buyNewGameInBrowser();
    void hideAdAfterBrowserOpens();

private:
    void start() override;
    Routine checkForUpdate();
    Routine checkForNewGame();

    std::string noticeServer_;
    std::string zv3d2_link_;
    int currentNewGameNotificationNumber_ = 0;
};

} // namespace zv
