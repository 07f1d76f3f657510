/*
 * Turns the numbers an analyzer reports into a status record that can be compared and logged. The
 * state setter passes a reported code through a lookup table and the signal setter caps its value,
 * so those two fields hold normalised values, while the setters written in the header store what
 * they are given. A second table supplies the modem state's name, which the stream operator asks
 * for while it prints the record. Both tables are built on first use and only read afterwards.
 */
#include "Vtl15CmsR35AnalyzerStatus.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

using S = AnalyzerStateSpace::AnalyzerState;

// Reported state -> stored state. The combined card-and-run states collapse onto the plain ones;
// a state missing from the table is stored as unknown.
const Vtl15CmgMap<int, S>& storedStates()
{
    using namespace AnalyzerStateSpace;
    // Several reported codes share one stored state, so the original code cannot be recovered from
    // a record: 1 and 14 both end as stopped. Codes 3, 6 and 10 have no row. Row 9 passes the
    // number through with a cast, so readers of the state may meet 9 besides the states named
    // here.
    static const Vtl15CmgMap<int, S> table = Vtl15CmgMap<int, S>()
        << qMakePair(0, AnalyzerState_Unknown) << qMakePair(1, AnalyzerState_Stopped)
        << qMakePair(2, AnalyzerState_InProgress) << qMakePair(4, AnalyzerState_NoCard)
        << qMakePair(5, AnalyzerState_CardFailure) << qMakePair(7, AnalyzerState_Update)
        << qMakePair(8, AnalyzerState_Error) << qMakePair(9, S(9))
        << qMakePair(11, AnalyzerState_NoCard) << qMakePair(12, AnalyzerState_NoCard)
        << qMakePair(13, AnalyzerState_InProgress) << qMakePair(14, AnalyzerState_Stopped);
    return table;
}

using G = Vtl15CmsR35AnalyzerStatus::GsmModemState;

const Vtl15CmgMap<int, QString>& gsmModemStateNames()
{
    // The keys follow the enumerators, which jump from 6 to 11, so 7 to 10 have no name. A new
    // enumerator needs a row here as well, or it is logged as unknown.
    static const Vtl15CmgMap<int, QString> names = Vtl15CmgMap<int, QString>()
        << qMakePair(int(G::GsmModemState_Off), QStringLiteral("GsmModemState_Off"))
        << qMakePair(int(G::GsmModemState_TurningOn), QStringLiteral("GsmModemState_TurningOn"))
        << qMakePair(int(G::GsmModemState_ConnectingToNetwork),
                     QStringLiteral("GsmModemState_ConnectingToNetwork"))
        << qMakePair(int(G::GsmModemState_ConnectingToInternet),
                     QStringLiteral("GsmModemState_ConnectingToInternet"))
        << qMakePair(int(G::GsmModemState_AwaitingClient),
                     QStringLiteral("GsmModemState_AwaitingClient"))
        << qMakePair(int(G::GsmModemState_Connected), QStringLiteral("GsmModemState_Connected"))
        << qMakePair(int(G::GsmModemState_TurningOff), QStringLiteral("GsmModemState_TurningOff"))
        << qMakePair(int(G::GsmModemState_NoCoverage), QStringLiteral("GsmModemState_NoCoverage"))
        << qMakePair(int(G::GsmModemState_InvalidPIN), QStringLiteral("GsmModemState_InvalidPIN"))
        << qMakePair(int(G::GsmModemState_PUKRequired), QStringLiteral("GsmModemState_PUKRequired"))
        << qMakePair(int(G::GsmModemState_SIMCardMissing),
                     QStringLiteral("GsmModemState_SIMCardMissing"))
        << qMakePair(int(G::GsmModemState_CMEError), QStringLiteral("GsmModemState_CMEError"))
        << qMakePair(int(G::GsmModemState_IPError), QStringLiteral("GsmModemState_IPError"))
        << qMakePair(int(G::GsmModemState_APNError), QStringLiteral("GsmModemState_APNError"))
        << qMakePair(int(G::GsmModemState_NoNetworkConnection),
                     QStringLiteral("GsmModemState_NoNetworkConnection"))
        << qMakePair(int(G::GsmModemState_SIMCardError),
                     QStringLiteral("GsmModemState_SIMCardError"));
    return names;
}

} // namespace

Vtl15CmsR35AnalyzerStatus::~Vtl15CmsR35AnalyzerStatus() = default;

QString Vtl15CmsR35AnalyzerStatus::gsmModemStateToString(int state)
{
    const auto found = gsmModemStateNames().constFind(state);
    // Both calls return the same static map, so the two iterators may be compared; a table
    // returned by value would give iterators of two different maps.
    if (found != gsmModemStateNames().constEnd())
        return found.value();
    qWarning() << "Unknown GSM modem state identifier: " << state;
    return QStringLiteral("??? [%1]").arg(state);
}

Vtl15CmsR35ValueRange Vtl15CmsR35AnalyzerStatus::batteryVoltageRange()
{
    return Vtl15CmsR35ValueRange(kBatteryMinimumV, kBatteryMaximumV);
}

void Vtl15CmsR35AnalyzerStatus::setAnalyzerState(int state)
{
    // The table is const, so looking up an unlisted code adds no row. Reported 13 is stored as in
    // progress, which makes isInProgress() true; reported 3 falls back to unknown.
    m_analyzerState = storedStates().value(state, AnalyzerStateSpace::AnalyzerState_Unknown);
}

void Vtl15CmsR35AnalyzerStatus::setGpsSignalLevel(quint8 value)
{
    // std::min needs both arguments to have one type, which is why the limit is a quint8 constant
    // and not a plain 4. A reported 3 stays 3, and 9 becomes 4.
    m_gpsSignalLevel = std::min(value, kGpsSignalLevelMax);
}

bool operator==(const Vtl15CmsR35AnalyzerStatus& a, const Vtl15CmsR35AnalyzerStatus& b)
{
    // The list is kept by hand, so a new field must be added here or changes to it go unnoticed. A
    // record whose temperature is NaN does not even equal itself, so a check for changes reports
    // one each time. States are compared after normalising: reports 4 and 12 count as equal.
    return a.m_analyzerState == b.m_analyzerState
        && a.m_activePoint.index() == b.m_activePoint.index()
        && a.m_pointFreeSpace == b.m_pointFreeSpace && a.m_eventsCount == b.m_eventsCount
        && a.m_batteryVoltage == b.m_batteryVoltage && a.m_batteryLevel == b.m_batteryLevel
        && a.m_powerSource == b.m_powerSource && a.m_chargingState == b.m_chargingState
        && a.m_heaterOn == b.m_heaterOn && a.m_gpsTimeSynchronized == b.m_gpsTimeSynchronized
        && a.m_pllSynchronized == b.m_pllSynchronized
        && a.m_regIntervalNumber == b.m_regIntervalNumber
        && a.m_gpsPositionValid == b.m_gpsPositionValid && a.m_gpsSignalLevel == b.m_gpsSignalLevel
        && a.m_temperature == b.m_temperature && a.m_gsmModemState == b.m_gsmModemState
        && a.m_cmeError == b.m_cmeError && a.m_serialNumber == b.m_serialNumber
        && a.m_regInterval == b.m_regInterval && a.m_regTime == b.m_regTime
        && a.m_gpsPosition == b.m_gpsPosition && a.m_gpsTimeValid == b.m_gpsTimeValid;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35AnalyzerStatus& record)
{
    const bool positionValid = record.gpsPositionValid();
    QDebugStateSaver saver(debug);
    // The saver above has already noted the caller's quoting and spacing, and puts them back on
    // return. The position is printed even when its valid flag is false, so read the two together.
    // Battery level, GPS signal level and GPS time validity are not printed, so unequal records
    // can give the same text. A registration time that was not set shows as 4294967295.
    debug.noquote().nospace()
        << "[Vtl15::Vtl15CmsR35AnalyzerStatus]"
        << "\n\tanalyzer state:          "
        << AnalyzerStateSpace::analyzerStateToString(record.analyzerState())
        << "\n\tactive point:            " << record.activePoint().index()
        << "\n\tpoint free space:        " << record.pointFreeSpace()
        << "\n\tevents count:            " << record.eventsCount()
        << "\n\tbattery voltage:         " << record.batteryVoltage()
        << "\n\tpower source:            " << powerSourceToString(record.powerSource())
        << "\n\tcharging state:          " << chargingStateToString(record.chargingState())
        << "\n\theater on:               " << record.heaterOn()
        << "\n\tgps time synchronized:   " << record.gpsTimeSynchronized()
        << "\n\tpll synchronized:        " << record.pllSynchronized()
        << "\n\tgps position valid:      " << (positionValid ? "true" : "false")
        << "\n\treg interval number:     "
        << Vtl15CmgR35Consts::regIntervalNumberToString(record.regIntervalNumber())
        << "\n\ttemperature:             " << record.temperature()
        << "\n\tgsm modem state:         "
        << Vtl15CmsR35AnalyzerStatus::gsmModemStateToString(record.gsmModemState())
        << "\n\tcme error:               " << record.cmeError()
        << "\n\tserial number:           " << record.serialNumber()
        << "\n\treg interval:            " << record.regInterval()
        << "\n\treg time:                " << record.regTime()
        << "\n\tgps position:            " << record.gpsPosition();
    return debug;
}

} // namespace Vtl15
