/*
 * Turns the codes of an analyzer's status answer into log texts. State codes are looked up in a
 * table built here, while power source and charging codes are passed on to powerSourceName and
 * chargingStateName.
 */
#include "Vtl15R35AnalyzerStates.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using NameTable = Vtl15CmgMap<int, QString>;

const NameTable& analyzerStateNames()
{
    using namespace AnalyzerStateSpace;
    // Built on the first call and shared afterwards; the language runs this initialisation once
    // even when threads race for it. The keys are cast to int because the lookup takes a plain
    // int, which may match no enumerator. A new enumerator needs a row here, or its text falls
    // back to the unknown form.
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
    return powerSourceName(source);
}

QString chargingStateToString(int state)
{
    return chargingStateName(state);
}

} // namespace Vtl15
