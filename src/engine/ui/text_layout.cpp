/*
 * Fits a text into a box by trying ever smaller sizes. `layOutText` cleans the text, then has
 * `Typesetter` break it anew at each size, until the rows fit or the least size is reached, where
 * `cutToFit` drops what is left over. Measuring is done in ems, so the box is divided by the size
 * for each try, and the widths become layout units only at the end.
 */
#include "engine/ui/text_layout.h"

#include "engine/strings.h"

namespace zv {
namespace {

/// More than any label can show; it bounds the work that a stranger's text can cause.
constexpr std::size_t mostBytes = 4000;
constexpr float shrinkStep = 0.96f;
/// Layout units by which a text may seem too large through rounding alone.
constexpr float slack = 0.05f;
constexpr char32_t ellipsis = U'…';

/// Measures in ems.
class Typesetter {
public:
    explicit Typesetter(const TextStyle& style) : style_(style) {}

    float width(std::u32string_view letters) const {
        // Tracking follows each letter but the last, so one is taken off in advance.
        float total = letters.empty() ? 0 : -style_.tracking;
        for (std::size_t index = 0; index < letters.size(); ++index)
            total += pitch(letters, index);
        return total;
    }

    // The first row takes one em and each further one `lineSpacing`: three rows at 1.25 make 3.5.
    // `rows` must not be 0, since the subtraction is unsigned.
    float height(std::size_t rows) const { return 1 + style_.lineSpacing * static_cast<float>(rows - 1); }

    /// A word that is longer than `room` gets a row to itself.
    std::vector<TextLayout::Row> breakRows(std::u32string_view text, float room) const {
        std::vector<TextLayout::Row> rows;
        // Even an empty text yields one row, which `widest` and `rows.back()` depend on. A final
        // line break adds an empty row.
        while (true) {
            std::size_t end = std::min(text.find(U'\n'), text.size());
            if (style_.wrap)
                end = wrapPoint(text.substr(0, end), room);
            rows.push_back({std::u32string{text.substr(0, end)}, width(text.substr(0, end))});
            if (end == text.size())
                return rows;
            // A line break is consumed alone, so that blank lines survive, while a wrap swallows
            // the whole run of spaces.
            text.remove_prefix(text[end] == U'\n' ? end + 1
                                                  : std::min(text.find_first_not_of(U' ', end), text.size()));
        }
    }

    void endWithEllipsis(TextLayout::Row& row, float room) const {
        // Space for the ellipsis is set aside first. If even that does not fit, no letters stay
        // and the ellipsis stands alone.
        row.letters.resize(lettersThatFit(row.letters, room - pitch({&ellipsis, 1}, 0)));
        row.letters += ellipsis;
        row.width = width(row.letters);
    }

private:
    float pitch(std::u32string_view letters, std::size_t index) const {
        return fonts().advance(style_.font, letters, index) + style_.tracking;
    }

    std::size_t lettersThatFit(std::u32string_view letters, float room) const {
        std::size_t count = 0;
        // The last letter's tracking does not count towards the width, so the room is widened by
        // it.
        for (room += style_.tracking; count < letters.size(); ++count) {
            room -= pitch(letters, count);
            if (room < 0)
                break;
        }
        return count;
    }

    std::size_t wrapPoint(std::u32string_view paragraph, float room) const {
        const std::size_t fitting = lettersThatFit(paragraph, room);
        if (fitting == paragraph.size())
            return fitting;
        // The search includes the letter just past the fitting ones, so a word that ends exactly
        // at the edge stays: with 3 letters fitting, "one two" breaks at index 3.
        std::size_t space = paragraph.rfind(U' ', fitting);
        if (space == std::u32string_view::npos)
            space = std::min(paragraph.find(U' '), paragraph.size());
        while (space > 0 && paragraph[space - 1] == U' ')
            --space;
        return space;
    }

    const TextStyle& style_;
};

std::u32string printable(std::string_view text) {
    std::u32string letters = decodeUtf8(text.substr(0, mostBytes));
    std::ranges::replace_if(
        letters, [](char32_t c) { return (c < U' ' && c != U'\n') || (c >= 0x7f && c < 0xa0); }, U' ');
    return letters;
}

float widest(const std::vector<TextLayout::Row>& rows) {
    return std::ranges::max_element(rows, {}, &TextLayout::Row::width)->width;
}

void cutToFit(TextLayout& layout, const Typesetter& setter, Vec2 room) {
    std::vector<TextLayout::Row>& rows = layout.rows;
    // Rows go from the end, but the first stays even if it is too tall by itself.
    while (rows.size() > 1 && setter.height(rows.size()) > room.y) {
        rows.pop_back();
        layout.cut = true;
    }
    // The last row kept gets the ellipsis even where it would fit, to show that more followed.
    if (layout.cut)
        setter.endWithEllipsis(rows.back(), room.x);
    for (TextLayout::Row& row : rows) {
        if (row.width > room.x) {
            setter.endWithEllipsis(row, room.x);
            layout.cut = true;
        }
    }
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const Typesetter setter{style};
    const std::u32string letters = printable(text);
    // The outer `min` keeps a `leastSize` above `size` from enlarging the text.
    const float least = std::min(style.leastSize > 0 ? style.leastSize : style.size * 2 / 3, style.size);

    TextLayout layout;
    // Clamping makes the last try land on `least` exactly, which ends the loop. From 20 with the
    // default floor it goes 20, 19.2, 18.43 and so on, and the eleventh try is at 13.33.
    for (layout.size = style.size;; layout.size = std::max(layout.size * shrinkStep, least)) {
        const Vec2 room = (box + slack) / layout.size;
        layout.rows = setter.breakRows(letters, room.x);
        if (widest(layout.rows) <= room.x && setter.height(layout.rows.size()) <= room.y)
            break;
        if (layout.size <= least) {
            cutToFit(layout, setter, room);
            break;
        }
    }

    for (TextLayout::Row& row : layout.rows)
        row.width *= layout.size;
    // The rows are in layout units by now, but `height` still answers in ems.
    layout.extent = {widest(layout.rows), setter.height(layout.rows.size()) * layout.size};
    return layout;
}

} // namespace zv
