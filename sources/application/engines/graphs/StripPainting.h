#pragma once

#include <cstddef>

class QPainter;

namespace Vtl15 {

class LineRecording;

// Lines recorded from a paint drawn again in parallel, to the pixels the painter would have drawn
// itself: the device area the lines' clips cover is cut into vertical strips, each strip painted
// by one thread into an image of its own at the painter's own device coordinates (every line
// that reaches the strip, with its pen and clip, in the recorded order), and the strips' parts of
// those images are then drawn by the painter, one beside the other. A line is rasterized in a
// strip exactly as on the painter's device, since the image has the same coordinates and the
// line the same clip; the lines are opaque and unblended (the recording keeps no other), so the
// last line over a pixel gives its colour in both. The threads are the graph engine's own; the
// caller's thread paints strips as well, so that a paint never waits for a thread that is busy
// elsewhere: it waits only for strips under way, and for at most kStripWaitMs. GUI thread.
namespace StripPainting {

// The longest wait for strips under way on other threads; after it the lines are drawn on the
// painter instead.
constexpr int kStripWaitMs = 5000;
// A strip is at least this wide, in device pixels.
constexpr int kStripMinimumWidthPx = 96;
// Fewer lines are drawn on the painter itself: strips would cost more than they save.
constexpr std::size_t kStripMinimumLines = 8192;

// Starts the graph engine's painting threads, so that the first paint in strips does not wait
// for them to start; returns at once. Later calls do nothing.
void warmUp();

// The painter draws recorded lines in strips to the pixels it draws them itself: a raster
// painter of an image of 32-bit colours, moved by whole pixels at most, without a clip of its
// own, unblended and opaque.
bool canTake(QPainter* painter);

// Draws the recording's lines on the painter as it would draw them itself, pixel for pixel: the
// lines still to be made are made on the graph engine's threads, then drawn in strips where
// canTake holds, there are kStripMinimumLines lines at least, the device's own clip (a widget's
// paint region) holds their area and it has room for two strips; on the painter itself
// otherwise (as after a strip failed or its wait ran out). The recording must be complete; its
// calls are taken. False, and nothing drawn, when their lines could not be made in time.
bool draw(QPainter* painter, LineRecording& recording);

} // namespace StripPainting

} // namespace Vtl15
