/*
 * Turns one R26 data cluster into the texts and values of the live status page. Each adaptation
 * clears the status data and fills it again, so nothing from an earlier cluster survives. Most
 * fields are formatted directly from the version and analyzer-state records; the battery text and
 * the recording time left have helpers of their own. The time left also depends on settings read
 * from the analyzer and stays empty until an estimate can be made.
 */
#include "Vtl15CalR26AnalyzerStatus.h"

#include "LongDurationText.h"
#include "RecordingUse.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15ChargingState.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15PowerSource.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>

#include <cmath>
#include <optional>

namespace Vtl15 {

namespace {

using Field = Vtl15CplStatusData::Field;

// States 0 to 7 are accepted; 8 and above are logged and shown as unknown.
constexpr quint32 kStateCount = 8;
constexpr double kBytesPerMiB = 1048576.0;

// A temperature to the nearest whole degree; a value just below zero reads "0", not "-0".
QString wholeDegrees(float value)
{
    // Adding zero turns a negative zero into a plain one; halves round as the text would.
    return QString::number(std::nearbyint(double(value)) + 0.0, 'f', 0);
}

} // namespace

const Vtl15CmsR26ValueRange Vtl15CalR26AnalyzerStatus::s_batteryVoltageRange(kBatteryMinimumV,
                                                                             kBatteryMaximumV);

Status Vtl15CalR26AnalyzerStatus::adapt(const Vtl15CclR26DataCluster& cluster)
{
    Vtl15CplStatusData& statusData =
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
    // Clearing comes first because a field may be skipped below, as the battery is without a
    // voltage, and must not keep its old text.
    statusData.clear();
    const Vtl15CmsR26Version& version = cluster.version();
    statusData.setText(Field::Field_MeterName, version.meterName());
    statusData.setText(Field::Field_SerialNumber, QString::number(version.serialNumber()));
    statusData.setText(Field::Field_FirmwareVersion, version.firmwareVersion());
    statusData.setText(Field::Field_HardwareVersion, version.hardwareVersion());

    const Vtl15CmsR26AnalyzerState& state = cluster.analyzer();
    // As an unsigned number a negative state would become very large, so the one comparison below
    // covers both ends of the range.
    quint32 recordingState = quint32(state.state());
    if (recordingState >= kStateCount) {
        qWarning() << "Invalid state argument: " << recordingState;
        recordingState = Vtl15CplStatusData::AnalyzerState_Unknown;
    }
    statusData.setRecordingState(recordingState);
    statusData.setCurrentPoint(state.activePoint());

    // Each degree value is rounded on its own.
    const float celsius = state.temperature();
    // Fahrenheit is computed from the unrounded Celsius value: 20.5 gives 68.9, shown as 69, while
    // the rounded 20 would give 68. The Celsius text itself reads 20, as halves go to the even
    // number in the default rounding mode.
    const float fahrenheit = celsius * 1.8f + 32.0f;
    statusData.setText(Field::Field_Temperature,
                       QStringLiteral("%1\u00B0%2 / %3\u00B0%4")
                           .arg(wholeDegrees(celsius), tr("C"), wholeDegrees(fahrenheit), tr("F")));
    // The state is read back from the status data, so the text matches the value stored above,
    // including the replacement by unknown.
    statusData.setText(Field::Field_State,
                       Vtl15CplStatusData::stateText(int(statusData.recordingState())));
    const QLocale locale;
    statusData.setText(Field::Field_FreeMemory,
                       locale.toString(state.freeMemoryPercent(), 'g', 6) + QLatin1Char('%'));
    statusData.setText(Field::Field_EventCount, locale.toString(state.eventCount()));
    const std::optional<QString> battery = batteryText(state);
    // No value means the field stays cleared; an empty string is still set as a text. The two
    // cases are kept apart on purpose by the optional.
    if (battery)
        statusData.setText(Field::Field_Battery, *battery);

    QString source;
    if (state.powerSource() == PowerSource_Mains)
        source = tr("Mains");
    else if (state.powerSource() == PowerSource_Accumulator)
        source = tr("Battery");
    else
        qWarning() << "Invalid power source argument: " << state.powerSource();
    statusData.setText(Field::Field_PowerSource, source);
    statusData.setText(Field::Field_RecordingTimeLeft, recordingTimeLeft(state));
    statusData.setText(Field::Field_Reserved15, QString());
    return Status_Ok;
}

// On battery power the charge is shown. On mains the charging state decides, and the charge
// appears only once charging is done. An unknown source or charging state gives an empty text,
// which differs from the missing value returned when a charge is due but there is no voltage.
std::optional<QString> Vtl15CalR26AnalyzerStatus::batteryText(const Vtl15CmsR26AnalyzerState& state)
{
    // Without a voltage there is no charge to show: clamped, a NaN would read as an empty or a
    // full battery.
    std::optional<QString> battery;
    if (!std::isnan(state.batteryVoltage())) {
        const float minimum = s_batteryVoltageRange.minimum();
        const float maximum = s_batteryVoltageRange.maximum();
        // The clamped voltage is used for both numbers. 3.9 V in the span 3.7 to 4.1 gives 50%
        // with 3.90 V, while 4.2 V gives 100% and is shown as 4.10 V.
        const float volts = qBound(minimum, state.batteryVoltage(), maximum);
        const float charge = (volts - minimum) / (maximum - minimum) * 100.0f;
        const QLocale locale;
        battery = tr("%1% (%2%3)")
                      .arg(locale.toString(double(charge), 'f', 0),
                           locale.toString(double(volts), 'f', 2), tr("V"));
    }
    if (state.powerSource() == PowerSource_Accumulator)
        return battery;
    if (state.powerSource() != PowerSource_Mains) {
        qWarning() << "invalid power source";
        return QString();
    }
    switch (state.chargingState()) {
    case ChargingState_Done: return battery;
    case ChargingState_Paused: return tr("Charging paused");
    case ChargingState_InProgress: return tr("Charging");
    case ChargingState_Precharging: return tr("Precharging");
    default: qWarning() << "invalid charging state"; return QString();
    }
}

QString Vtl15CalR26AnalyzerStatus::recordingTimeLeft(const Vtl15CmsR26AnalyzerState& state)
{
    const Vtl15Cps* remote = nullptr;
    double usage = 0.0;
    // The settings pointer is filled only when this succeeds, so it must not be followed before
    // the check.
    if (!remoteRecordingUse(state.activePoint().number(), remote, usage))
        return QString();
    const Vtl15Cps& settings = *remote;
    // The point's share and the free memory are both percentages, and the disk size counts in MiB.
    // A share of 50, a size of 1024 and 50% free leave 256 MiB, or 268435456 bytes; at 1024 bytes
    // a second that lasts 262144 seconds.
    const double available = settings.memory().size(state.activePoint())
        * double(quint64(settings.memory().diskSize())) / 100.0 * state.freeMemoryPercent() / 100.0
        * kBytesPerMiB;
    // Written as the status line writes the same estimate (and as the R35 family's status does):
    // years and months before the span text of the rest.
    return longDurationText(quint64(available / usage));
}

} // namespace Vtl15
