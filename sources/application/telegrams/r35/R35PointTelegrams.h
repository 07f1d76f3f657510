#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Vtl15 {

class Vtl15ItsR35MeasurementPoint;

// Which measurement-point telegram an R35-family analyzer expects, by its firmware. The chain of
// six classes per direction: 0 the frame with the layout-1 fallback, 1 layout 2, 2 layout 3,
// 3 layout 6, 4 layout 7, 5 the frame alone.
namespace R35PointTelegrams {

constexpr int kFrameWithFallback = 0;
constexpr int kFrameOnly = 5;

// The firmware versions at which the layouts change, for a session of the given module:
// "1.01", "1.10", "1.17", "1.25", "1.34" for "OQT-R35", "1.04" alone for "OQT-R18", "0.00",
// "1.01", "1.17", "1.25", "1.34" for any other.
QStringList settingsFormatVersions(const QString& sessionModule);

// The first index i at which the analyzer's firmware is below versions[i] while its module is the
// session's; versions.size() (the frame alone) otherwise. Versions compare as numbers, part by
// part ("1.9" is below "1.10"); a firmware text that is no version is below none.
int chainIndex(const QString& firmware, const QString& analyzerModule, const QString& sessionModule,
               const QStringList& versions);

// The telegram at a chain index; null outside 0 to 5.
std::unique_ptr<Vtl15ItsR35MeasurementPoint> createRead(int index);
std::unique_ptr<Vtl15ItsR35MeasurementPoint> createWrite(int index);

} // namespace R35PointTelegrams
} // namespace Vtl15
