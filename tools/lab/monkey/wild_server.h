/// Stands for all of the game's servers on a bad day. It answers some requests soundly, most with damage, and
/// a few with an error or never.
#pragma once

#include "engine/chance.h"
#include "engine/web.h"
#include "scenes/servers.h"

namespace zv::lab {

class WildServer : public WebClient {
public:
    explicit WildServer(std::uint64_t seed) : random_(seed) {}

    static Servers addresses();

    void begin(const std::shared_ptr<WebTransfer>& transfer) override;

    int scoresReceived() const { return scoresReceived_; }

private:
    std::string soundAnswer(std::string_view address);
    std::string scoreTable();
    std::string damaged(const std::string& answer);

    Random random_;
    int scoresReceived_ = 0;
};

} // namespace zv::lab
