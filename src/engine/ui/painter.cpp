/*
 * Turns polygons, lines and atlas pieces into vertices and indices of the overlay. `enter` sets
 * the frame for the shapes that follow. Fills, strokes and glows go through `rails`, which lays
 * strips of vertices beside an outline and fades them by opacity; `stamp` adds a plain rectangle.
 * Their triangles pass through `triangle`, which cuts them to the clips on the stack, and end in
 * `emit`, which adds them to the last batch. So a batch must be chosen with `use` before a
 * triangle is made.
 */
#include "engine/ui/painter.h"

#include "engine/ui/fonts.h"

#include <array>

namespace zv {
namespace {

/// Edges fade over one pixel, half of it either side.
constexpr float feather = 0.5f;
/// In pixels. A plain shape this large is worth a batch of its own, which need not look up the atlas.
constexpr float largeArea = 20000;

Overlay::Vertex between(const Overlay::Vertex& a, const Overlay::Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
            lerp(a.colour.colour(), b.colour.colour(), t)};
}

/// Keeps what lies to the left of the line from `from` to `to`.
void trim(const std::vector<Overlay::Vertex>& piece, Vec2 from, Vec2 to, std::vector<Overlay::Vertex>& kept) {
    // `kept` is emptied first, so it must not be the same vector as `piece`.
    kept.clear();
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Overlay::Vertex& a = piece[i];
        const Overlay::Vertex& b = piece[(i + 1) % piece.size()];
        const float sideOfA = cross(to - from, a.position - from);
        const float sideOfB = cross(to - from, b.position - from);
        if (sideOfA >= 0)
            kept.push_back(a);
        // The edge crosses the line here. With sides 3 and -1 the crossing lies 3 / 4 of the way
        // from `a` to `b`. The signs differ, so the divisor is not 0.
        if ((sideOfA >= 0) != (sideOfB >= 0))
            kept.push_back(between(a, b, sideOfA / (sideOfA - sideOfB)));
    }
}

} // namespace

Painter::Painter(Overlay& overlay, float windowPixelsPerScreenPixel)
    : overlay_(overlay), pixelRatio_(windowPixelsPerScreenPixel), atlas_(fonts().atlas()),
      solidUv_(fonts().solidUv()) {
    overlay_.vertices.clear();
    overlay_.indices.clear();
    overlay_.batches.clear();
}

void Painter::enter(const Transform& widget) {
    origin_ = Vec2{widget.position()} * pixelRatio_;
    // Keeps the sign of the scale, so a mirrored widget has a negative stretch.
    stretch_ = Vec2{widget.scale()} * pixelRatio_;
    axis_ = directionOf(Vec2{widget.right()});
    // An axis that is level but for rounding errors is made exactly level, since `upright`
    // compares for equality. The origin then moves to a whole pixel, so that whole coordinates in
    // the frame are whole in the window.
    if (axis_.x > 0 && std::abs(axis_.y) < 1e-4f) {
        axis_ = {1, 0};
        origin_ = glm::round(origin_);
    }
}

Area Painter::framed(Area local) const {
    Vec2 from = local.origin * stretch_;
    Vec2 to = local.end() * stretch_;
    if (upright()) {
        // The size is rounded by itself, so that a disc stays round and a hairline stays there.
        const Vec2 size = glm::max(glm::round(glm::abs(to - from)), glm::sign(glm::abs(to - from)));
        from = glm::round(glm::min(from, to));
        to = from + size;
    }
    return {glm::min(from, to), glm::abs(to - from)};
}

void Painter::fill(std::span<const Vec2> polygon, const Fill& with,
                   std::span<const std::uint32_t> triangles) {
    if (polygon.size() < 3)
        return;
    const float area = signedArea(polygon);
    // `rails` keeps this batch for a plain colour, because it has no picture.
    if (!with.picture && std::abs(area) > largeArea)
        use(nullptr);
    // A clockwise polygon has a negative area, and its offsets are flipped so that the transparent
    // rail still lies outside.
    const float outward = area < 0 ? -feather : feather;
    const std::array across{Rail{-outward, 1}, Rail{outward, 0}};
    const std::uint32_t first = rails(polygon, true, across, with);
    // Each corner has two vertices, the opaque one first. The interior is built from those alone,
    // and the strip between the rails makes the soft edge.
    const auto inner = [&](std::uint32_t corner) { return first + 2 * corner; };

    // Corners are cut off in rounds. A fan's long slivers would cost a software renderer twice as much.
    const auto corners = static_cast<std::uint32_t>(triangles.empty() ? polygon.size() : 0);
    // With 8 corners, the first round cuts off 1, 3, 5 and 7, and the second joins 0, 2, 4 and 4,
    // 6, 0. That makes 6 triangles. An index past the end wraps to corner 0.
    for (std::uint32_t stride = 1; 2 * stride < corners; stride *= 2)
        for (std::uint32_t i = 0; i + stride < corners; i += 2 * stride)
            triangle(inner(i), inner(i + stride), inner(i + 2 * stride < corners ? i + 2 * stride : 0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        triangle(inner(triangles[i]), inner(triangles[i + 1]), inner(triangles[i + 2]));
}

void Painter::stroke(std::span<const Vec2> line, float width, Colour colour, bool closed) {
    if (line.size() < 2)
        return;
    // A thin line keeps a fixed spread of a pixel to each side and peaks at an opacity equal to
    // its width, so 0.4 is painted as a faint line rather than a broken one.
    if (width <= 1) {
        rails(line, closed, std::array{Rail{-1, 0}, Rail{0, width}, Rail{1, 0}}, {colour});
        return;
    }
    // A width of 4 gives a core of 1.5: opaque from -1.5 to 1.5, clear at 2.5 either side, and
    // half faded at the true edge, 2.
    const float core = width / 2 - feather;
    rails(line, closed, std::array{Rail{-core - 1, 0}, Rail{-core, 1}, Rail{core, 1}, Rail{core + 1, 0}},
          {colour});
}

// For a size of 10 the opacity falls to 0.5 at 2.5 pixels, 0.14 at 6 and 0 at 10. It starts half a
// pixel inside, under the soft edge of a fill.
void Painter::glow(std::span<const Vec2> polygon, float size, Colour colour) {
    rails(polygon, true,
          std::array{Rail{-feather, 1}, Rail{size * 0.25f, 0.5f}, Rail{size * 0.6f, 0.14f}, Rail{size, 0}},
          {colour});
}

void Painter::stamp(Area area, Vec2 uvTopLeft, Vec2 uvBottomRight, Colour colour) {
    use(atlas_);
    // The frame's y points up, so the lower corners take the lower edge of the atlas piece. The
    // corners run anticlockwise from the bottom left.
    const std::uint32_t first = vertex(area.origin, {uvTopLeft.x, uvBottomRight.y}, colour);
    vertex({area.end().x, area.origin.y}, uvBottomRight, colour);
    vertex(area.end(), {uvBottomRight.x, uvTopLeft.y}, colour);
    vertex({area.origin.x, area.end().y}, uvTopLeft, colour);
    triangle(first, first + 1, first + 2);
    triangle(first, first + 2, first + 3);
}

std::uint32_t Painter::rails(std::span<const Vec2> line, bool closed, std::span<const Rail> across,
                             const Fill& with) {
    // A plain colour can join a batch that has no picture as well as one of text.
    if (with.picture || overlay_.batches.empty() || overlay_.batches.back().picture)
        use(with.picture ? with.picture : atlas_);
    const auto first = static_cast<std::uint32_t>(overlay_.vertices.size());
    const Outline sideways = mitres(line, closed);
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (const Rail& rail : across) {
            const Vec2 point = line[i] + sideways[i] * rail.offset;
            // Runs from 0 at the bottom of the area to 1 at the top, so `shade` applies in full at
            // the bottom, and the picture's vertical coordinate is turned over.
            const Vec2 share = (point - with.area.origin) / with.area.size;
            const Colour colour = with.colour * lerp(with.shade, colours::white, share.y);
            vertex(point, with.picture ? Vec2{share.x, 1 - share.y} : solidUv_,
                   colour.withAlpha(colour.a * rail.opacity));
        }
    }

    const auto width = static_cast<std::uint32_t>(across.size());
    const auto corners = static_cast<std::uint32_t>(line.size());
    // An open line has one segment fewer than it has points, so it must not be empty; `stroke`
    // sees to that.
    for (std::uint32_t i = 0; i < (closed ? corners : corners - 1); ++i) {
        const std::uint32_t here = first + i * width;
        // The remainder leads from the last corner back to the first in a closed outline.
        const std::uint32_t next = first + (i + 1) % corners * width;
        for (std::uint32_t rail = 0; rail + 1 < width; ++rail) {
            triangle(here + rail, next + rail, next + rail + 1);
            triangle(here + rail, next + rail + 1, here + rail + 1);
        }
    }
    return first;
}

void Painter::use(const Sprite& picture) {
    // Shapes in a row with the same picture share a batch. A new one starts at the present end of
    // the indices, and `emit` raises its count.
    if (overlay_.batches.empty() || overlay_.batches.back().picture != picture)
        overlay_.batches.push_back({picture, static_cast<std::uint32_t>(overlay_.indices.size()), 0});
}

std::uint32_t Painter::vertex(Vec2 point, Vec2 uv, Colour colour) {
    overlay_.vertices.push_back({toWindow(point), uv, colour * tint});
    return static_cast<std::uint32_t>(overlay_.vertices.size() - 1);
}

void Painter::pushClip(std::span<const Vec2> polygon) {
    Clip clip{{}, Vec2{0}, 0};
    // Corners are kept in window coordinates, so the clip still holds after `enter` moves on to
    // another widget. The mean of the corners lies inside, as the polygon is convex.
    for (const Vec2 corner : polygon)
        clip.centre += clip.polygon.emplace_back(toWindow(corner)) / static_cast<float>(polygon.size());
    // A box of 10 by 4 gets a safe radius of 2 and an outer one of about 5.4.
    clip.safeRadius = -signedDistance(clip.centre, clip.polygon);
    for (const Vec2 corner : clip.polygon)
        clip.outerRadius = std::max(clip.outerRadius, glm::distance(corner, clip.centre));
    clips_.push_back(std::move(clip));
}

bool Painter::Clip::holds(Vec2 point) const {
    // Cheapest test first: the inner disc accepts, the outer one rejects, and only points between
    // them are tested against the polygon.
    return glm::distance(point, centre) < safeRadius || (!misses(point, point) && inside(point, polygon));
}

bool Painter::Clip::misses(Vec2 least, Vec2 most) const {
    // The clamp finds the point of the box nearest the centre. If even that is beyond the outer
    // disc, the box cannot touch the polygon.
    return glm::distance(glm::clamp(centre, least, most), centre) > outerRadius;
}

void Painter::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto holdsAll = [&](const Clip& clip) {
        return clip.holds(overlay_.vertices[a].position) && clip.holds(overlay_.vertices[b].position) &&
               clip.holds(overlay_.vertices[c].position);
    };
    // A convex clip that holds three corners holds the whole triangle. With no clips this is true
    // at once.
    if (std::ranges::all_of(clips_, holdsAll))
        emit(a, b, c);
    else
        clipTriangle(a, b, c);
}

void Painter::clipTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Works on copies, because the original vertices may be shared with neighbouring triangles.
    piece_ = {overlay_.vertices[a], overlay_.vertices[b], overlay_.vertices[c]};
    const Vec2 least = glm::min(piece_[0].position, glm::min(piece_[1].position, piece_[2].position));
    const Vec2 most = glm::max(piece_[0].position, glm::max(piece_[1].position, piece_[2].position));
    for (const Clip& clip : clips_) {
        if (clip.misses(least, most))
            return;
        // Starting from the last corner makes the closing edge the first to be tested.
        Vec2 from = clip.polygon.back();
        for (const Vec2 to : clip.polygon) {
            const auto outside = [&](const Overlay::Vertex& v) {
                return cross(to - from, v.position - from) < 0;
            };
            // Edges with nothing outside them are skipped, which saves a copy of the piece.
            if (std::ranges::any_of(piece_, outside)) {
                trim(piece_, from, to, trimmed_);
                piece_.swap(trimmed_);
                if (piece_.empty())
                    return;
            }
            from = to;
        }
    }
    const auto first = static_cast<std::uint32_t>(overlay_.vertices.size());
    overlay_.vertices.insert(overlay_.vertices.end(), piece_.begin(), piece_.end());
    // What is left is convex, so a fan covers it: 5 corners make 3 triangles, and fewer than 3
    // make none.
    for (std::uint32_t i = 2; i < piece_.size(); ++i)
        emit(first, first + i - 1, first + i);
}

void Painter::emit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    overlay_.indices.insert(overlay_.indices.end(), {a, b, c});
    overlay_.batches.back().count += 3;
}

Outline roundedRectangle(Area pixels, float radius) {
    const Vec2 low = pixels.origin;
    const Vec2 high = pixels.end();
    Outline corners{low, {high.x, low.y}, high, {low.x, high.y}};
    radius = std::min({radius, pixels.size.x / 2, pixels.size.y / 2});
    // Radii below a pixel, negative ones included, give the plain four corners.
    if (radius < 1)
        return corners;
    // Each chord then strays less than a fifth of a pixel from its arc.
    return roundCorners(corners, radius, true, std::min(70 / std::sqrt(radius), 30.0f));
}

} // namespace zv
