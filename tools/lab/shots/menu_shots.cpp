#include "lab/shots/album.h"
#include "lab/shots/menu_tour.h"

namespace zv::lab {

void shootMenus(Album& album) {
    for (const MenuView& view : menuViews())
        album.sitting(view.scene, [&](Studio& studio) {
            view.show(studio);
            album.shoot(view.what);
        });
}

} // namespace zv::lab
