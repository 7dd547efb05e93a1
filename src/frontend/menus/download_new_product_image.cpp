/*
 * Suspends until the request ends, then decodes the body and hands the sprite a shared picture; an
 * error or a failed decode changes nothing.
 */
#include "frontend/menus/download_new_product_image.h"

#include "engine/ui/image.h"
#include "engine/web.h"

namespace zv {

Routine DownloadNewProductImage::LoadImage() {
    const WebRequest request = web().get(url_);
    co_await request.finished();
    if (!request.response().error.empty())
        co_return;
    if (std::optional<Picture> picture = Picture::decode(request.response().body))
        object().require<Image>().sprite = std::make_shared<const Picture>(*std::move(picture));
}

} // namespace zv
