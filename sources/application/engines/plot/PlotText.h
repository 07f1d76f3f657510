#pragma once

#include "PlotGeometry.h"

#include <QtGui/QFont>

#include <string>

class QPainter;

// The fonts of the plot library (family "Roboto"; Qt substitutes another family where it is
// missing) and the drawing of its HTML texts.

// Axis titles: 16 point, normal weight.
QFont titleFont();
// Tick labels: 10 point, normal weight.
QFont labelFont();
// Legend entries: 14 point, normal weight.
QFont legendFont();

// Draws the UTF-8 text as HTML in the font, centred on the point, in the colour of the painter's
// current pen. The painter's state is restored afterwards.
void drawHtmlText(QPainter& painter, const DeviceCoordinates& centre, const std::string& text,
                  const QFont& font);
