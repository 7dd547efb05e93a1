/// The screen between a shift and the online tables. It shows the result, asks for a name and sends both to
/// the score server; the tables follow whatever becomes of that.
#pragma once

#include "engine/ui/controls.h"

#include <string>

namespace zv {

class SubmitScore : public Component {
public:
    explicit SubmitScore(std::string server) : server_(std::move(server)) {}

    // Set by the scene.
    Ref<TextField> inputField;
    Ref<Text> youScoredWordsTextField;
    Ref<Text> pointsTextField;
    Ref<Text> pointsWordTextField;

    /// Only the first call sends anything.
    void submit();
    void selectIntro();

private:
    void start() override;
    void showResult();
    void setLevelMode();
    Routine PostData();

    std::string server_;
    int levelMode_ = 99999;
    /// When the screen opened, in milliseconds since 1970.
    std::string timeString_;
    bool submitButtonHasBeenPushed_ = false;
};

} // namespace zv
