#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Patterns and captions of the time-axis labels, by level 0-8 (0: milliseconds and
// microseconds ... 8: year), shared by the horizontal scale painter of the graphs and the tick
// generator of the history views. Texts follow the default QLocale; names are translated in the
// context "Vtl15::Vtl15CegrHorizontalScalePainter".
namespace DateTimeLabelFormats {

constexpr int kLevelCount = 9;

// "%1" and "%2" joined by the level's separator (the decimal point for 0-2, ":" for 3 and 4, a
// blank for 5, the locale's date order for 6 and 7; "%1" alone for 8); empty for other levels.
QString pattern(int iLevel);

// "[" + the pattern filled with the names of the level's two fields + "]", e.g. "[MINUTE:SECOND]";
// empty, with the debug message "Unknown format!", for other levels.
QString formatName(int iLevel);

} // namespace DateTimeLabelFormats

} // namespace Vtl15
