/// Fetches the new-game notice's picture into its own object's `Image`, when that is first shown. An answer
/// that is no picture, or a huge one, leaves the image as it was.
#pragma once

#include "engine/component.h"

#include <string>

namespace zv {

class DownloadNewProductImage : public Component {
public:
    explicit DownloadNewProductImage(std::string url) : url_(std::move(url)) {}

private:
    void start() override { run(LoadImage()); }
    Routine LoadImage();

    std::string url_;
};

} // namespace zv
