#include "Vtl15R35AnalyzerStates.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using NameTable = Vtl15CmgMap<int, QString>;

const NameTable& analyzerStateNames()
{
    using namespace AnalyzerStateSpace;
    static const NameTable names = NameTable()
        << qMakePair(int(AnalyzerState_Unknown),
                     QStringLiteral("AnalyzerStateSpace::AnalyzerState::AnalyzerState_Unknown"))
        << qMakePair(int(AnalyzerState_Stopped),
                     QStringLiteral("AnalyzerStateSpace::AnalyzerState::AnalyzerState_Stopped"))
        << qMakePair(int(AnalyzerState_InProgress),
                     QStringLiteral("AnalyzerStateSpace::AnalyzerState::AnalyzerState_InProgress"))
        << qMakePair(int(AnalyzerState_NoCard),
                     QStringLiteral("AnalyzerStateSpace::AnalyzerState::AnalyzerState_NoCard"))
        << qMakePair(int(AnalyzerState_CardFailure),
                     QStringLiteral("AnalyzerStateSpace::AnalyzerState::AnalyzerState_CardFailure"))
        << qMakePair(int(AnalyzerState_Update),
                     QStringLiteral("AnalyzerStateSpace::AnalyzerState::AnalyzerState_Update"))
        << qMakePair(int(AnalyzerState_Error),
                     QStringLiteral("AnalyzerStateSpace::AnalyzerState::AnalyzerState_Error"))
        << qMakePair(int(AnalyzerState_NoSdCardAndStart),
                     QStringLiteral(
                         "AnalyzerStateSpace::AnalyzerState::AnalyzerState_NoSdCardAndStart"))
        << qMakePair(int(AnalyzerState_NoSdCardAndStop),
                     QStringLiteral(
                         "AnalyzerStateSpace::AnalyzerState::AnalyzerState_NoSdCardAndStop"))
        << qMakePair(int(AnalyzerState_OkSdCardAndStart),
                     QStringLiteral(
                         "AnalyzerStateSpace::AnalyzerState::AnalyzerState_OkSdCardAndStart"))
        << qMakePair(int(AnalyzerState_OkSdCardAndStop),
                     QStringLiteral(
                         "AnalyzerStateSpace::AnalyzerState::AnalyzerState_OkSdCardAndStop"));
    return names;
}

const NameTable& powerSourceNames()
{
    static const NameTable names = NameTable()
        << qMakePair(int(PowerSource_Mains), QStringLiteral("Vtl15::PowerSource_Mains"))
        << qMakePair(int(PowerSource_Accumulator),
                     QStringLiteral("Vtl15::PowerSource_Accumulator"));
    return names;
}

const NameTable& chargingStateNames()
{
    static const NameTable names = NameTable()
        << qMakePair(int(ChargingState_Done), QStringLiteral("Vtl15::ChargingState_Done"))
        << qMakePair(int(ChargingState_Paused), QStringLiteral("Vtl15::ChargingState_Paused"))
        << qMakePair(int(ChargingState_InProgress),
                     QStringLiteral("Vtl15::ChargingState_InProgress"))
        << qMakePair(int(ChargingState_Precharging),
                     QStringLiteral("Vtl15::ChargingState_Precharging"));
    return names;
}

QString unknownName(int value)
{
    return QStringLiteral("??? [%1]").arg(value);
}

} // namespace

QString AnalyzerStateSpace::analyzerStateToString(int state)
{
    return analyzerStateNames().value(state, unknownName(state));
}

QString powerSourceToString(int source)
{
    const auto found = powerSourceNames().constFind(source);
    if (found != powerSourceNames().constEnd())
        return found.value();
    qWarning() << "Unknown power source identifier: " << source;
    return unknownName(source);
}

QString chargingStateToString(int state)
{
    const auto found = chargingStateNames().constFind(state);
    if (found != chargingStateNames().constEnd())
        return found.value();
    qWarning() << "Unknown charging state identifier: " << state;
    return unknownName(state);
}

} // namespace Vtl15
