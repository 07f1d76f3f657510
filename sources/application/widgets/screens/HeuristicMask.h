#pragma once

#include <QtGui/QImage>

namespace Vtl15 {

// The mask QImage::createHeuristicMask(true) gives, found in one pass: the pixels of the
// background colour (taken from the corners as Qt takes it) that reach an edge through pixels of
// that colour are cleared, every other pixel is set. Qt sweeps the whole picture again until
// nothing changes, which costs the splash screen several sweeps of its 800 × 400 pixels on
// every start.
QImage heuristicMask(const QImage& image);

} // namespace Vtl15
