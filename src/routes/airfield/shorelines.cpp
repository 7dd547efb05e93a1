/*
 * Makes land outlines from coordinates alone. groundsOf rings each known feature with points and
 * takes their convex hull, while weathered cuts the corners of an outline over several passes and
 * shifts the new points sideways by noise.
 */
#include "routes/airfield/shorelines.h"

#include "engine/noise.h"

namespace zv {

Outline groundsOf(const Airfield& field) {
    Outline points;
    const auto include = [&points](Vec2 point, float margin) {
        for (const Vec2 corner : circleOutline(point, margin, 16))
            points.push_back(corner);
    };
    for (const Runway& runway : field.runways)
        for (const Runway::End& end : runway.ends)
            include(end.frame.at(-60), 200);
    for (const Taxiway& taxiway : field.taxiways)
        for (const Vec2 point : taxiway.centreLine)
            include(point, 150);
    for (const Apron& apron : field.aprons)
        for (const Vec2 point : apron.outline)
            include(point, 90);
    for (const Building& building : field.buildings)
        for (const Vec2 point : building.corners())
            include(point, 130);
    // Added whatever the lists hold, so the hull has points even for a field without runways,
    // aprons or buildings.
    include(field.tower.at, 120);
    return convexHull(std::move(points));
}

Outline weathered(Outline outline, Vec2 centre) {
    constexpr int passes = 4;
    for (int pass = 0; pass < passes; ++pass) {
        Outline finer;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            const Vec2 to = outline[(i + 1) % outline.size()];
            const float length = glm::distance(from, to);
            const float range = distanceToSegment(centre, from, to);
            // At a range of 2000 an edge under 50 + 90 = 140 shrinks to its midpoint. This also
            // catches edges of zero length before the division by length below.
            if (length < 50 + range * 0.045f) {
                finer.push_back((from + to) / 2.0f);
                continue;
            }
            // An edge of 1000 is cut 250 from each end; from 3600 upwards the cut stays at 900.
            const float cut = std::min(length / 4, 900.0f);
            const Vec2 way = (to - from) / length;
            for (const Vec2 point : {from + way * cut, to - way * cut})
                finer.push_back(point + rightOf(way) * cut * 0.3f * noise(point, cut));
        }
        outline = std::move(finer);
    }
    return outline;
}

} // namespace zv
