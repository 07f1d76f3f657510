/*
 * Turns one analyzer status record into the texts and states of the live status data. adapt clears
 * the data, fills the identity, state, temperature, memory and battery fields itself, and leaves
 * GPS, modem and recording times to helpers. The current point it stores is the one other live
 * adapters look up their settings by. The modem state also goes to the present unit of the units
 * presenter, outside the status data. Fields without a valid value stay empty.
 */
#include "Vtl15CalR35AnalyzerStatus.h"

#include "LongDurationText.h"
#include "RecordingUse.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmlR35.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsTimeDateTime.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>

#include <cmath>

namespace Vtl15 {

namespace {

using Field = Vtl15CplStatusData::Field;

const QString kGsmModemStateKey = QStringLiteral("gsmModemState");
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSummerTimeSeconds = 3600;
constexpr qint64 kNanosecondsPerSecond = 1000000000;
// The disk size is counted in MiB and the recording use in bytes, so the time left needs this
// factor.
constexpr double kBytesPerMiB = 1048576.0;
constexpr int kRecordingTimeFormat = 0;

// The reported analyzer state (as the status record keeps it) to the recording state of the
// live status data; the error state shows as unknown.
const Vtl15CmgMap<int, int>& recordingStates()
{
    // States 3 and 6 have no entry, so adapt rejects them; state 8 becomes 0, whose text is
    // "Unknown state". The numbers on the right are the keys of stateTexts.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(0, 0) << qMakePair(1, 1) << qMakePair(2, 2) << qMakePair(4, 4)
        << qMakePair(5, 5) << qMakePair(7, 7) << qMakePair(8, 0)
        << qMakePair(9, int(Vtl15CalR35AnalyzerStatus::kRecordingStateAntiTheft));
    return table;
}

using TextRow = QPair<int, const char*>;

// Keyed by the recording state after translation, not by the state the analyzer reports. The texts
// are only marked for translation here; stateText translates them at each call, so they follow a
// change of language.
const Vtl15CmgMap<int, const char*>& stateTexts()
{
    static const Vtl15CmgMap<int, const char*> table = Vtl15CmgMap<int, const char*>()
        << TextRow(0, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "Unknown state"))
        << TextRow(1, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "Recording stopped"))
        << TextRow(2, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "Logging in progress"))
        << TextRow(3, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "Format"))
        << TextRow(4, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "No memory card"))
        << TextRow(5, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "memory card failure"))
        << TextRow(6, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "Waiting for PIN"))
        << TextRow(7, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "Update in progress"))
        << TextRow(8, QT_TRANSLATE_NOOP("Vtl15::Vtl15CalR35AnalyzerStatus", "AntiTheft Mode"));
    return table;
}

// "N  12.345678°": the hemisphere letter, a space and the absolute degrees in ten places.
QString coordinateText(float value, const QString& positive, const QString& negative)
{
    // The sign is carried by the letter alone: 52.25 gives "N  52.250000°" and a longitude of -8.5
    // gives "W   8.500000°". The number is padded to ten places so that the texts line up.
    return QStringLiteral("%1 %2\u00B0")
        .arg(value > 0.0f ? positive : negative)
        .arg(double(std::fabs(value)), 10, 'f', 6, QLatin1Char(' '));
}

// A temperature to the nearest whole degree; a value just below zero reads "0", not "-0".
QString wholeDegrees(float value)
{
    // Adding zero turns a negative zero into a plain one; halves round as the text would.
    return QString::number(std::nearbyint(double(value)) + 0.0, 'f', 0);
}

Vtl15CplStatusData& statusDataOfProgram()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

} // namespace

QString Vtl15CalR35AnalyzerStatus::stateText(int state)
{
    // Checked first, so an unknown state gives an empty text and a warning.
    if (!stateTexts().contains(state)) {
        qWarning() << "Invalid analyzer state argument: " << state;
        return QString();
    }
    return tr(stateTexts().value(state));
}

Status Vtl15CalR35AnalyzerStatus::adapt(const Vtl15CmlR35& data)
{
    Vtl15CplStatusData& statusData = statusDataOfProgram();
    // Later steps set some fields only under a condition, such as the coordinates, and rely on
    // this clear to remove the old values.
    statusData.clear();
    const Vtl15CmsR35AnalyzerInfo& info = data.analyzerInfo();
    statusData.setText(Field::Field_MeterName, info.meterName());
    statusData.setText(Field::Field_SerialNumber, info.serialNumber());
    statusData.setText(Field::Field_FirmwareVersion, info.firmwareVersionNumber());
    statusData.setText(Field::Field_HardwareVersion, QStringLiteral("HW") + info.hardwareVersion());

    const Vtl15CmsR35AnalyzerStatus& status = data.analyzerStatus();
    const int reported = int(status.analyzerState());
    // Leaving here keeps the four identity texts set above but skips all that follows, including
    // the current point.
    if (!recordingStates().contains(reported)) {
        qWarning() << "Invalid analyzer state argument: " << reported
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    // Has to come before the state text below, which is made from the stored recording state.
    statusData.setRecordingState(quint32(recordingStates().value(reported)));
    statusData.setCurrentPoint(status.activePoint());

    // Each degree value is rounded on its own, in single precision as the analyzer reports it.
    const float celsius = status.temperature();
    // Computed from the unrounded Celsius value: 21.4 gives 70.52 and so "21°C / 71°F", whereas
    // starting from the rounded 21 would give 70.
    const float fahrenheit = celsius * 1.8f + 32.0f;
    statusData.setText(Field::Field_Temperature,
                       QStringLiteral("%1\u00B0%2 / %3\u00B0%4")
                           .arg(wholeDegrees(celsius), tr("C"), wholeDegrees(fahrenheit), tr("F")));
    statusData.setText(Field::Field_State, stateText(int(statusData.recordingState())));
    const QLocale locale;
    // Up to six significant digits without trailing zeros, with the decimal sign of the user's
    // locale.
    statusData.setText(Field::Field_FreeMemory,
                       locale.toString(double(status.pointFreeSpace()), 'g', 6) + QLatin1Char('%'));
    statusData.setText(Field::Field_EventCount, locale.toString(status.eventsCount()));
    statusData.setText(Field::Field_Battery, batteryText(status));

    // An unknown power source leaves this text empty and logs a warning, but unlike an unknown
    // state it does not end the adaptation.
    QString source;
    if (status.powerSource() == PowerSource_Mains)
        source = tr("Mains");
    else if (status.powerSource() == PowerSource_Accumulator)
        source = tr("Battery");
    else
        qWarning() << "Invalid power source argument: " << int(status.powerSource());
    statusData.setText(Field::Field_PowerSource, source);

    adaptGps(statusData, status);
    adaptGsmModemState(statusData, status);
    adaptRecordingInterval(statusData, status);
    return Status_Ok;
}

// On battery power the text is level and voltage, such as "80% (4.10V)". On mains the charging
// state decides: a finished charge shows the same text, the other known states a word instead. An
// unknown source or charging state gives an empty text.
QString Vtl15CalR35AnalyzerStatus::batteryText(const Vtl15CmsR35AnalyzerStatus& data)
{
    const QLocale locale;
    const QString battery =
        tr("%1% (%2%3)")
            .arg(locale.toString(double(data.batteryLevel()), 'f', 0),
                 locale.toString(double(data.batteryVoltage()), 'f', 2), tr("V"));
    if (data.powerSource() == PowerSource_Accumulator)
        return battery;
    if (data.powerSource() != PowerSource_Mains) {
        qWarning() << "invalid power source";
        return QString();
    }
    switch (data.chargingState()) {
    case ChargingState_Done: return battery;
    case ChargingState_Paused: return tr("Charging paused");
    case ChargingState_InProgress: return tr("Charging");
    case ChargingState_Precharging: return tr("Precharging");
    default: qWarning() << "invalid charging state"; return QString();
    }
}

void Vtl15CalR35AnalyzerStatus::adaptGps(Vtl15CplStatusData& statusData,
                                         const Vtl15CmsR35AnalyzerStatus& data)
{
    // The flags and the signal level are set whether or not there is a position; only the
    // coordinates need a valid one.
    statusData.setGpsTimeSynchronized(data.gpsTimeSynchronized());
    statusData.setGpsTimeFix(data.gpsTimeValid());
    statusData.setGps2dFix(data.gpsPositionValid());
    statusData.setGpsSignalLevel(data.gpsSignalLevel());
    if (!data.gpsPositionValid())
        return;
    statusData.setText(
        Field::Field_Latitude,
        coordinateText(data.gpsPosition().latitude(), QStringLiteral("N"), QStringLiteral("S")));
    statusData.setText(
        Field::Field_Longitude,
        coordinateText(data.gpsPosition().longitude(), QStringLiteral("E"), QStringLiteral("W")));
}

void Vtl15CalR35AnalyzerStatus::adaptGsmModemState(Vtl15CplStatusData& statusData,
                                                   const Vtl15CmsR35AnalyzerStatus& data)
{
    const int state = data.gsmModemState();
    const QString name = Vtl15CmsR35AnalyzerStatus::gsmModemStateToString(state);
    Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    // A copy of the present unit: the change below takes effect only once setPresentUnit hands it
    // back.
    Vtl15CmgAnalyzerUnit unit = units->presentUnit();
    // The unit is written back only on a change: every write announces a changed present unit.
    if (unit.additionalInfo().text(kGsmModemStateKey) != name) {
        unit.additionalInfo().setItem(kGsmModemStateKey, name, false);
        // The unit is stored before the change is announced, so whoever reacts to the announcement
        // finds the new modem state.
        units->setPresentUnit(unit);
        units->slotUnitPresentChanged();
    }
    // Only a wrong PIN and a required PUK ask the user for something. Each other modem state
    // counts as ready, so SimCardRequest_Ready does not prove that the modem is connected.
    if (state == Vtl15CmsR35AnalyzerStatus::GsmModemState_InvalidPIN)
        statusData.setSimCardRequest(Vtl15CplStatusData::SimCardRequest_Pin);
    else if (state == Vtl15CmsR35AnalyzerStatus::GsmModemState_PUKRequired)
        statusData.setSimCardRequest(Vtl15CplStatusData::SimCardRequest_Puk);
    else
        statusData.setSimCardRequest(Vtl15CplStatusData::SimCardRequest_Ready);
}

void Vtl15CalR35AnalyzerStatus::adaptRecordingInterval(Vtl15CplStatusData& statusData,
                                                       const Vtl15CmsR35AnalyzerStatus& data)
{
    static const char* const kIntervalNumbers[] = {QT_TR_NOOP("1"), QT_TR_NOOP("2"),
                                                   QT_TR_NOOP("3"), QT_TR_NOOP("4")};
    const int interval = int(data.regIntervalNumber());
    // The range is checked before the table is indexed: interval 1 reads entry 0 and interval 4
    // entry 3, while 0 or 5 gives an empty text.
    statusData.setText(Field::Field_Reserved15,
                       interval >= 1 && interval <= 4 ? tr(kIntervalNumbers[interval - 1])
                                                      : QString());

    // A zero stamp means that there is no time. It is tested before the shift to local time,
    // because with an offset of one hour a zero would become 3600 seconds and show as a real date.
    const auto localText = [this](Vtl15CmtDateTime stamp) {
        return stamp.nanoseconds() != 0
            ? Vtl15CegDateTimeFormater::format(
                toLocalTime(stamp), Vtl15CegDateTimeFormater::DateTimeFormat_OptionalMilliseconds)
            : QString();
    };
    statusData.setText(Field::Field_RecordingBegin, localText(data.regInterval().start()));
    statusData.setText(Field::Field_RecordingEnd, localText(data.regInterval().stop()));
    // A duration, so it gets no time zone shift; the marker value for no registration time gives
    // an empty text.
    statusData.setText(Field::Field_RecordingTime,
                       data.regTime() != Vtl15CmsR35AnalyzerStatus::kNoRegistrationTime
                           ? Vtl15CmtDateTimeSpan::fromSeconds(data.regTime())
                                 .toString(Vtl15CmtDateTimeSpan::SpanFormat(kRecordingTimeFormat))
                           : QString());
    statusData.setText(Field::Field_RecordingTimeLeft, recordingTimeLeft(data));
}

// Estimates how long the free part of the active point's memory lasts at the use that the remote
// settings imply. If remoteRecordingUse gives no result, the text stays empty.
QString Vtl15CalR35AnalyzerStatus::recordingTimeLeft(const Vtl15CmsR35AnalyzerStatus& data)
{
    const Vtl15Cps* remote = nullptr;
    double usage = 0.0;
    if (!remoteRecordingUse(data.activePoint().number(), remote, usage))
        return QString();
    const Vtl15Cps& settings = *remote;
    const double reported = double(data.pointFreeSpace());
    // Cut down to a tenth of a percent and not rounded, so 57.38 counts as 57.3 and the free space
    // is not overstated. The point's share of the disk is rounded to the nearest tenth instead.
    const double free = reported - std::fmod(reported, 0.1);
    const double share = std::round(settings.memory().size(data.activePoint()) * 10.0) / 10.0;
    const double disk = double(quint64(settings.memory().diskSize()));
    // With a disk of 8000 MiB, a share of 25 percent, half of it free and a use of 2000 bytes per
    // second, 1000 MiB are left, which last 524288 seconds.
    const double seconds = disk * share / 100.0 * (free / 100.0) / usage * kBytesPerMiB;
    return longDurationText(quint64(seconds));
}

// Uses the time zone of the program's settings, in minutes, and not that of the computer. A zone
// of 60 with summer time gives 60 * 60 + 3600 = 7200 seconds. The result is a shifted stamp for
// display and must not be converted again.
Vtl15CmtDateTime Vtl15CalR35AnalyzerStatus::toLocalTime(Vtl15CmtDateTime timeStamp) const
{
    const Vtl15CpsTimeDateTime& time = Vtl15CagPresenterSettings::instance()->timeDateTime();
    const qint64 offsetSeconds =
        qint64(time.timeZone()) * kSecondsPerMinute + (time.isDst() ? kSummerTimeSeconds : 0);
    // The sum is made with signed numbers because zones west of Greenwich have a negative offset.
    return Vtl15CmtDateTime::fromNanoseconds(
        quint64(qint64(timeStamp.nanoseconds()) + offsetSeconds * kNanosecondsPerSecond));
}

} // namespace Vtl15
