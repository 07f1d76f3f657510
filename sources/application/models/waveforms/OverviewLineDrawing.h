#pragma once

#include "Vtl15CmstRowOverview.h"

class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;

// A drawer that draws a series' overview line read in place (Vtl15CmstRowOverview::Line) to the
// same pixels as the bounded samples it stands for: the bounded waveform hands it the line where
// its model has one, so that a first screen of many series makes none of their samples. The time
// plots' line drawer is one. GUI thread.
class OverviewLineDrawing
{
public:
    virtual ~OverviewLineDrawing() = default;

    virtual void drawOverviewLine(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                                  const Vtl15CmstRowOverview::Line& line) = 0;
};

} // namespace Vtl15
