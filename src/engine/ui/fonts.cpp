/*
 * Opens font files on demand, measures letters in ems and draws them into one shared atlas.
 * Advances and glyphs are cached per typeface, and a glyph is rasterised only when its key is
 * first asked for. A letter that finds no room is cached as a blank glyph and marks the atlas as
 * overflowed. `makeRoom` then empties the atlas and the glyph caches together, after which letters
 * are drawn again as they are asked for.
 */
#include "engine/ui/fonts.h"

#include "engine/ref.h"
#include "engine/resources.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <stb_truetype.h>

#include <array>
#include <unordered_map>

namespace zv {
namespace {

// Indexed by the value of `Font`, so the order must match that enum.
constexpr std::array fontFiles{"fonts/Inter-Medium.otf", "fonts/Inter-Bold.otf", "fonts/B612-Regular.otf",
                               "fonts/B612-Bold.otf", "fonts/MaterialIcons-Regular.ttf"};

constexpr int atlasSide = 2048;
// The block of full coverage in the atlas's corner. `solidUv` points at its middle, two texels
// from its edges, so blending with neighbouring texels still reads solid.
constexpr int solidSide = 4;
/// Sizes within a quarter of a pixel share their letters.
constexpr float sizeSteps = 4;
// 500 * 4 = 2000 steps at most, which fits well within the 24 bits that the glyph key leaves for
// the size.
constexpr float largestLetter = 500;
/// FreeType counts in 64ths of a pixel.
constexpr int subpixels = 64;

/// Packs bitmaps into one picture, row after row.
class Atlas {
public:
    Atlas() { clear(); }

    const std::shared_ptr<Picture>& picture() const { return picture_; }
    bool overflowed() const { return overflowed_; }

    void clear() {
        std::ranges::fill(picture_->bytes, 0);
        for (int y = 0; y < solidSide; ++y)
            std::fill_n(row({0, y}), solidSide, 255);
        // The first row starts beside the solid block and counts as at least that high, so the
        // second row cannot overlap it.
        pen_ = {solidSide + gap, 0};
        rowHeight_ = solidSide;
        overflowed_ = false;
        // Raised at each change of the bytes, here and in `add`.
        ++picture_->revision;
    }

    Glyph add(const FT_BitmapGlyphRec& letter) {
        const Int2 size{letter.bitmap.width, letter.bitmap.rows};
        // A letter that would cross the right edge starts a new row, below the tallest letter of
        // the last one.
        if (pen_.x + size.x + gap > atlasSide) {
            pen_ = {gap, pen_.y + rowHeight_ + gap};
            rowHeight_ = 0;
        }
        // The blank glyph returned here has no size. The flag stays up until `clear`, even if
        // smaller letters still find room.
        if (pen_.y + size.y + gap > atlasSide) {
            overflowed_ = true;
            return {};
        }
        const Int2 corner = pen_;
        // A space has no pixels, hence the test of the width. Rows in the source are `pitch` bytes
        // apart, which may be more than the width.
        for (int y = 0; y < size.y && size.x > 0; ++y)
            std::copy_n(letter.bitmap.buffer + std::ptrdiff_t{y} * letter.bitmap.pitch, size.x,
                        row(corner + Int2{0, y}));
        pen_.x += size.x + gap;
        rowHeight_ = std::max(rowHeight_, size.y);
        ++picture_->revision;
        // `top` is measured up from the baseline to the top row, so the bottom edge is `top` less
        // the height: 10 - 12 = -2 lies two pixels below the baseline.
        return {Vec2{letter.left, letter.top - size.y}, size, Vec2{corner} / float{atlasSide},
                Vec2{corner + size} / float{atlasSide}};
    }

private:
    static constexpr int gap = 1;

    std::uint8_t* row(Int2 from) {
        return &picture_->bytes[static_cast<std::size_t>(from.y) * atlasSide + from.x];
    }

    // Painters hold this pointer, so `clear` rewrites the bytes in place and never replaces the
    // picture.
    std::shared_ptr<Picture> picture_ = std::make_shared<Picture>(Int2{atlasSide}, Picture::Format::coverage);
    Int2 pen_{0};
    int rowHeight_ = 0;
    bool overflowed_ = false;
};

struct Typeface {
    // FreeType and stb_truetype read from these bytes without copying them, so they must stay put
    // for as long as the face is in use.
    std::string file;
    FT_Face face = nullptr;
    /// FreeType does not read the table in which these fonts keep it.
    stbtt_fontinfo kerning{};
    // In ems. It stays 1 for icons, and when 'H' cannot be loaded.
    float capHeight = 1;
    /// By pair of letters.
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

} // namespace

/// Everything is opened on first use: a run that shows no text pays for none of it.
struct Fonts::Library {
    Library() { FT_Init_FreeType(&freeType); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // Closes the faces too, while the file bytes they read from are still alive.
    ~Library() { FT_Done_FreeType(freeType); }

    Typeface& open(Font font) {
        const auto index = static_cast<std::size_t>(font);
        Typeface& typeface = typefaces.at(index);
        if (typeface.face)
            return typeface;
        // A file that cannot be read becomes an empty string, which FreeType refuses, so it ends
        // in `throwMissing` as well.
        typeface.file = readFile(resources().locate(fontFiles.at(index))).value_or("");
        const auto* bytes = reinterpret_cast<const FT_Byte*>(typeface.file.data());
        if (FT_New_Memory_Face(freeType, bytes, std::ssize(typeface.file), 0, &typeface.face) != 0 ||
            stbtt_InitFont(&typeface.kerning, bytes, 0) == 0)
            throwMissing(fontFiles.at(index));
        // An icon fills its em.
        if (font != Font::icons && FT_Load_Char(typeface.face, 'H', FT_LOAD_NO_SCALE) == 0)
            typeface.capHeight =
                static_cast<float>(typeface.face->glyph->metrics.height) / typeface.face->units_per_EM;
        return typeface;
    }

    Atlas& atlas() { return packed ? *packed : packed.emplace(); }

    // Replaces the shape by its outer border, grown by `pixels` on each side. If no stroker can be
    // made, the shape stays as it was.
    void widen(FT_Glyph& shape, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(freeType, &stroker) != 0)
            return;
        FT_Stroker_Set(stroker, std::lround(pixels * subpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    Glyph draw(Font font, char32_t letter, float pixelSize, int phase, bool halo) {
        FT_Face face = open(font).face;
        // Light hinting fits the height of letters to the pixels and leaves their width alone.
        const FT_Int32 hinting = font == Font::icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
        if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * subpixels), 0, 0) != 0 ||
            FT_Load_Char(face, letter, hinting | FT_LOAD_NO_BITMAP) != 0)
            return {};
        // Phase 1 shifts the outline by 64 / 3 = 21 and phase 2 by 42 of 64 parts. This must come
        // before `FT_Get_Glyph`, which takes a copy of the outline.
        FT_Outline_Translate(&face->glyph->outline, phase * subpixels / phases, 0);

        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape) != 0)
            return {};
        // A halo is a twelfth of the size but at least a pixel: 24 pixels give 2, and 12 or fewer
        // give 1.
        if (halo)
            widen(shape, std::max(1.0f, pixelSize / 12));
        Glyph glyph;
        // On success the outline is freed and `shape` becomes the bitmap; on failure it is still
        // the outline. Either way one `FT_Done_Glyph` is due.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
            glyph = atlas().add(*reinterpret_cast<FT_BitmapGlyph>(shape));
        FT_Done_Glyph(shape);
        return glyph;
    }

    FT_Library freeType = nullptr;
    std::array<Typeface, fontFiles.size()> typefaces;
    std::optional<Atlas> packed;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

float Fonts::advance(Font font, std::u32string_view letters, std::size_t index) {
    const char32_t letter = letters[index];
    const char32_t next = index + 1 < letters.size() ? letters[index + 1] : 0;
    Typeface& typeface = library_->open(font);
    // The letter fills the upper 32 bits and its successor the lower ones, with 0 for the end of
    // the text. `index` must lie within `letters`.
    const auto [entry, isNew] = typeface.advances.try_emplace(std::uint64_t{letter} << 32 | next);
    if (isNew) {
        FT_Fixed units = 0;
        // Advance and kerning both come in unscaled font units, so they can be added and then
        // divided by the em.
        FT_Get_Advance(typeface.face, FT_Get_Char_Index(typeface.face, letter), FT_LOAD_NO_SCALE, &units);
        if (next != 0)
            units += stbtt_GetCodepointKernAdvance(&typeface.kerning, static_cast<int>(letter),
                                                   static_cast<int>(next));
        entry->second = static_cast<float>(units) / typeface.face->units_per_EM;
    }
    return entry->second;
}

float Fonts::capHeight(Font font) {
    return library_->open(font).capHeight;
}

const Glyph& Fonts::glyph(Font font, char32_t letter, float pixelSize, int phase, bool halo) {
    // The letter is drawn at the rounded size, not the one asked for: 15.1 * 4 rounds to 60, which
    // draws at 15 pixels.
    const auto size =
        static_cast<std::uint64_t>(std::lround(std::clamp(pixelSize, 1.0f, largestLetter) * sizeSteps));
    // Bit 0 is the halo, the phase starts at bit 1, the size at bit 8 and the letter at bit 32.
    const std::uint64_t key =
        std::uint64_t{letter} << 32 | size << 8 | static_cast<std::uint64_t>(phase) << 1 | (halo ? 1 : 0);
    const auto [entry, isNew] = library_->open(font).glyphs.try_emplace(key);
    if (isNew)
        entry->second = library_->draw(font, letter, static_cast<float>(size) / sizeSteps, phase, halo);
    // The reference holds until `makeRoom` clears the table; adding other letters does not move
    // it.
    return entry->second;
}

Sprite Fonts::atlas() const {
    return library_->atlas().picture();
}

Vec2 Fonts::solidUv() const {
    return Vec2{solidSide / 2.0f / atlasSide};
}

bool Fonts::makeRoom() {
    if (!library_->atlas().overflowed())
        return false;
    library_->atlas().clear();
    // Cached glyphs point at places just wiped, so they must go along with the atlas. Advances do
    // not depend on it and stay.
    for (Typeface& typeface : library_->typefaces)
        typeface.glyphs.clear();
    return true;
}

} // namespace zv
