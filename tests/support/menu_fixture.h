/// The real menu scenes, with a calendar, a browser and a network that the test holds in its hand.
#pragma once

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/shell.h"
#include "engine/store.h"
#include "engine/web.h"
#include "lab/rig.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"
#include "support/on_screen.h"

#include <gmock/gmock.h>

namespace zv {

struct FakeShell : Shell {
    double now = 1'700'000'000;
    std::vector<std::string> browsed;

    void browse(const std::string& address) override { browsed.push_back(address); }
    double utcSeconds() const override { return now; }
};

/// Every request waits until the test answers it.
struct HeldWeb : WebClient {
    std::vector<std::shared_ptr<WebTransfer>> transfers;

    void begin(const std::shared_ptr<WebTransfer>& transfer) override { transfers.push_back(transfer); }

    /// The newest unanswered request whose address has this in it, or null.
    WebTransfer* waiting(std::string_view part) const {
        for (const auto& transfer : transfers | std::views::reverse)
            if (!transfer->done && !transfer->cancelled && transfer->address.find(part) != std::string::npos)
                return transfer.get();
        return nullptr;
    }
};

/// Taps a widget that must be within reach, and waits for any scene that it asks for.
inline void press(lab::Rig& rig, std::string_view path) {
    EXPECT_TRUE(rig.tap(path)) << path << " in " << scenes().current();
    EXPECT_TRUE(rig.waitUntil([] { return !scenes().loading(); }, 10));
}

/// All that is logged while `action` runs.
inline std::string logOf(const std::function<void()>& action) {
    const log::Level before = std::exchange(log::threshold, log::Level::debug);
    testing::internal::CaptureStderr();
    action();
    log::threshold = before;
    return testing::internal::GetCapturedStderr();
}

class MenuFixture : public testing::Test {
protected:
    MenuFixture() {
        resetGameState();
        addGameScenes({"http://submit.test", "https://tables.test/", "http://notices.test",
                       "https://pictures.test/new.jpg"});
    }
    ~MenuFixture() override { EXPECT_EQ(rig.brokenSteps(), 0); }

    void press(std::string_view path) { zv::press(rig, path); }

    void answer(std::string_view part, WebResponse response) {
        WebTransfer* transfer = network.waiting(part);
        ASSERT_NE(transfer, nullptr) << "nothing waits for " << part;
        transfer->finish(std::move(response));
        rig.step(2);
    }
    void answer(std::string_view part, std::string body) { answer(part, {"", 200, std::move(body)}); }

    FakeShell shell;
    HeldWeb network;
    StoreBackend disk;
    lab::Rig rig{{.assetsFolder = {}, .webClient = &network, .shell = &shell, .storeBackend = &disk}};
};

} // namespace zv
