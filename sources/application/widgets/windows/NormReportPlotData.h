#pragma once

#include "ReportPlotSeries.h"

#include <QtCore/QByteArray>

#include <memory>

class QWidget;

namespace OqtCommunication {
class IOqtRecordingConfigurationData;
class OqtRecordingConfigurationData;
} // namespace OqtCommunication

namespace Vtl15 {

class ReportsDataLoader;
class Vtl15CpsGeneral;

// Averaging and value codes of the NEC 220.87 time plot: 15-minute average currents and the four
// reference lines.
constexpr quint8 kNec22087Averaging = 14;
constexpr quint8 kMeasureTypeCurrent = 1;
constexpr quint8 kMeasureTypeCircuitRating = 198;
constexpr quint8 kMeasureTypeCircuitRating80 = 199;
constexpr quint8 kMeasureTypeContinuousLoad = 200;
constexpr quint8 kMeasureTypeContinuousLoad125 = 201;

// The recording configuration (frame revision 8 with its defaults) of the opened recording's
// first measurement point: its mains type, norm kind and clamps, the N clamps only where N current
// is recorded. GUI thread (reads the settings presenter).
std::unique_ptr<OqtCommunication::OqtRecordingConfigurationData>
recordingConfigurationFromSettings();
// The same from a general settings section.
std::unique_ptr<OqtCommunication::OqtRecordingConfigurationData>
recordingConfigurationFromSettings(const Vtl15CpsGeneral& general);

// The curves of the NEC 220.87 time plot: the 15-minute currents of every current channel and
// four two-sample reference lines from the first to the last time stamp of the last non-empty
// current series (both 0 without any): the circuit-breaker rating, 80 % of it, the maximum
// continuous load of the currents and 125 % of that.
PlotSeries nec22087Series(const OqtCommunication::IOqtRecordingConfigurationData& configuration,
                          const ReportsDataLoader& loader, double circuitBreakerRating);

// The widget drawn at its present size with its background and children, as PNG bytes; the
// widget need not be shown.
QByteArray renderWidgetToPng(QWidget* widget);

} // namespace Vtl15
