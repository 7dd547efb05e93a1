/*
 * Runs the main menu: it marks the first run, starts two web checks side by side, and leads to the
 * other scenes. Each check is a routine that suspends on its request and turns on its own notice
 * when the answer calls for it. The marks in the store carry state from one run to the next: when
 * play began, which notice was last tapped, and whether the tutorial is still due. The first-run
 * mark must be made before the new-game check, which counts its week from that stamp.
 */
#include "frontend/menus/intro.h"

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/shell.h"
#include "engine/store.h"
#include "engine/strings.h"
#include "engine/web.h"
#include "frontend/menus/lessons.h"
#include "state/game_manager.h"

namespace zv {
namespace {

constexpr std::string_view firstPlayKey = "ZV3DfirstPlay";
constexpr std::string_view firstPlayTimeKey = "timeZV3DFirstPlayed";
constexpr std::string_view lastNoticeKey = "LastNewGameNotificationNumber";
constexpr std::string_view tappedNoticeKey = "ZV3D2_ad_clicked";

constexpr std::uint32_t secondsBeforeNotices = 7 * 24 * 60 * 60;
constexpr float secondsToHideNotice = 0.5f;

std::int64_t wholeSecondsNow() {
    return static_cast<std::int64_t>(application().utcSeconds());
}

// The mark guards the stamp: without the early return each opening would restart the week and
// clear the last notice number.
void markFirstRun() {
    if (store().getInt(firstPlayKey) == 1)
        return;
    store().setInt(firstPlayKey, 1);
    store().setInt(lastNoticeKey, 0);
    store().setInt(firstPlayTimeKey, static_cast<int>(wholeSecondsNow()));
}

bool noticesAreDue() {
    // The stamp is the low 32 bits of the time. Read without a sign, it is good beyond 2038.
    const std::int64_t firstPlay = static_cast<std::uint32_t>(store().getInt(firstPlayTimeKey));
    // With a first play at 1,000,000, the sum is 1,604,800. At that very second nothing is left
    // but the answer is still no; one second later it is yes.
    const std::int64_t left = firstPlay + secondsBeforeNotices - wholeSecondsNow();
    if (left >= 0)
        log::debug("too soon to bug the customer, {} left.", left);
    return left < 0;
}

// A number must exceed both stored ones. If the last was 3, then 3 is refused and 4 goes on to the
// second test. Both are raised by a tap, so a notice left untapped comes back at the next opening.
bool isFreshNotice(int number) {
    const int last = store().getInt(lastNoticeKey);
    log::debug("new {} prev {}", number, last);
    if (last >= number) {
        log::debug("No new game: {}", number);
        return false;
    }
    log::debug("A new game is available, continue to check if clicked already: {}", number);
    if (store().getInt(tappedNoticeKey) >= number) {
        log::debug("This notice was tapped already");
        return false;
    }
    return true;
}

} // namespace

void UIControl_Intro::start() {
    markFirstRun();
    // Hidden before its routine starts, so that this line cannot undo what the routine shows. The
    // same holds for the pair below.
    newVersionNotification->setActive(false);
    run(checkForUpdate());
    newGameNotification->setActive(false);
    run(checkForNewGame());
    // 1607 gives "Version 1.607"; three decimals keep the last digit of the number.
    versionText->text = fmt::format("Version {:.3f}", static_cast<float>(installedGameVersion) / 1000);
}

void UIControl_Intro::selectChooseLevel() {
    const int shown = store().getInt(tutorialShownKey);
    const int takeoff = store().getInt("takeoff");
    // Either mark is enough to skip the tutorial, which sets the first one itself as it opens.
    const bool taught = shown == 1 || takeoff == 1;
    log::debug("tutorial_shown{}takeoff {}, so {} tutorial", shown, takeoff, taught ? "no" : "show");
    scenes().loadInBackground(taught ? "ChooseLevel" : "Tutorial");
}

void UIControl_Intro::selectLocalHighScores() {
    scenes().load("LocalHighScores");
}

void UIControl_Intro::selectInstructions() {
    scenes().load("Instructions");
}

void UIControl_Intro::selectSettings() {
    scenes().load("Settings");
}

void UIControl_Intro::quitGame() {
    store().save();
    application().quit();
}

Routine UIControl_Intro::checkForUpdate() {
    const WebRequest request = web().get(addressOn(noticeServer_, "/tmp/zv3d_updateAvailable.php"));
    co_await request.finished();
    log::debug("available: {}", request.response().body);
    log::debug("installed: {}", installedGameVersion);

    const std::optional<int> latest = parseInt(request.response().body);
    // An answer that is not a number leaves the flag and the notice as they were.
    if (!latest)
        co_return;
    // An installed 1607 against an answer of 1608 sets the flag; an equal or lower answer clears
    // it.
    GameManager::newVersionAvailable = installedGameVersion < *latest;
    log::debug("{}", GameManager::newVersionAvailable ? "A new version is available"
                                                      : "You have the current version");
    setNewVersionNotification();
}

void UIControl_Intro::setNewVersionNotification() {
    if (!GameManager::newVersionAvailable || GameManager::hideDirectDownloadUpdates)
        return;
    newVersionNotification->setActive(true);
    newVersionNotification->child("Text").require<Text>().text = "Update Available";
}

void UIControl_Intro::openDirectDownloadVersionUpdate() {
    application().openInBrowser(addressOn(noticeServer_, "/zudurazuvidudi3zadoror.ori"));
}

Routine UIControl_Intro::checkForNewGame() {
    if (!noticesAreDue())
        co_return;
    log::debug("enough time has elapsed.  Continue to check for new game");
    const WebRequest notice =
        web().get(addressOn(noticeServer_, "/tmp/zv3d2_available/android_available.php"));
    co_await notice.finished();

    const std::optional<int> number = parseInt(notice.response().body);
    if (!number)
        co_return;
    // Kept for the tap, which stores this number to silence the notice.
    currentNewGameNotificationNumber_ = *number;
    if (!isFreshNotice(*number))
        co_return;

    newGameNotification->setActive(true);
    const WebRequest link = web().get(addressOn(noticeServer_, "/tmp/zv3d2_available/android_link.php"));
    co_await link.finished();
    zv3d2_link_ = trimmed(link.response().body);
}

void UIControl_Intro::buyNewGameInBrowser() {
    // If the browser does not open, nothing is stored and the notice stays up for another try.
    if (zv3d2_link_.empty() || !application().openInBrowser(zv3d2_link_))
        return;
    after(secondsToHideNotice, &UIControl_Intro::hideAdAfterBrowserOpens);
    store().setInt(tappedNoticeKey, currentNewGameNotificationNumber_);
    store().setInt(lastNoticeKey, currentNewGameNotificationNumber_);
}

void UIControl_Intro::hideAdAfterBrowserOpens() {
    newGameNotification->setActive(false);
}

} // namespace zv
