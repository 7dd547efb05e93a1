/*
 * Applies a layout's rows one by one to the objects they name, when the adjuster starts and the
 * game is set for mobile. Lookups by path serve callers that need a single row.
 */
#include "frontend/phone_layouts/phone_layout.h"

#include "engine/log.h"
#include "engine/ui/text.h"
#include "state/game_manager.h"

namespace zv {
namespace {

void apply(const PhoneLayoutRow& row, Object& target) {
    // Asked for even when the row only scales or sets text.
    Rect& rect = target.require<Rect>();
    if (row.position)
        rect.setAnchoredPosition(*row.position);
    if (row.scale)
        target.transform().setLocalScale(*row.scale);
    if (row.text)
        target.require<Text>().text = *row.text;
}

} // namespace

const PhoneLayoutRow* PhoneLayout::find(std::string_view path) const {
    // A linear search; of two rows with one path, the first is found, though both are applied.
    const auto found = std::ranges::find(rows, path, &PhoneLayoutRow::path);
    return found == rows.end() ? nullptr : &*found;
}

const PhoneLayoutRow& PhoneLayout::row(std::string_view path) const {
    const PhoneLayoutRow* found = find(path);
    if (!found)
        throwMissing(path);
    return *found;
}

void PhoneLayoutAdjuster::start() {
    if (GameManager::forMobile)
        setMobilePositions();
}

void PhoneLayoutAdjuster::setMobilePositions() {
    if (!layout_.note.empty())
        log::debug("{}", layout_.note);
    // An optional row is skipped if its object is absent. When another row ends the pass, those
    // before it stay applied.
    for (const PhoneLayoutRow& row : layout_.rows)
        if (row.path.empty())
            apply(row, object());
        else if (!row.optional || object().findChild(row.path))
            apply(row, object().child(row.path));
}

} // namespace zv
