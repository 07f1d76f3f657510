#pragma once

#include "PlotGeometry.h"

#include <optional>
#include <string>
#include <vector>

// One plotted data set of a plot: world points in the given order, an optional UTF-8 name (the
// legend lists only named series; an empty name counts as a name) and the bounding box of the
// points. Immutable after construction.
class Series
{
public:
    Series(std::vector<WorldPoint> points, std::optional<std::string> name = std::nullopt);

    const std::vector<WorldPoint>& points() const { return m_points; }
    std::optional<std::string> name() const { return m_name; }
    // xmin, xmax, ymin, ymax as xFrom, xTo, yFrom, yTo; all NaN without points. A direction whose
    // values are (fuzzily) all equal is widened by 5 % of the value on each side.
    const WorldRect& boundingBox() const { return m_boundingBox; }

private:
    std::vector<WorldPoint> m_points;
    std::optional<std::string> m_name;
    WorldRect m_boundingBox;
};
