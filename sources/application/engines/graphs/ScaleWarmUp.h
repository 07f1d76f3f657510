#pragma once

namespace Vtl15 {

// The scales of a time plot painted once out of sight, as its first paint paints them (a year's
// dates below, a quantity's values with its title on both sides, the grid), so that what that
// first paint loads (the glyphs of the scales' fonts, the rich-text layout of the titles, the
// forms of the labels) is loaded beforehand: where the analysis window opens, before the first
// plot. Text is laid out per thread: GUI thread. Later calls do nothing.
namespace ScaleWarmUp {

void run();

} // namespace ScaleWarmUp

} // namespace Vtl15
