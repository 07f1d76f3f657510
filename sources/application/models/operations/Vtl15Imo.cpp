#include "Vtl15Imo.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Names = Vtl15CmgMap<qint32, QString>;

#define VTL_OPERATION_ROW(name) qMakePair(qint32(Vtl15Imo::name), QStringLiteral(#name))

// Operation_ScreenDownload has no row: its name is the fallback text.
const Names& operationNames()
{
    static const Names kNames = Names()
        << VTL_OPERATION_ROW(Operation_Undefined) << VTL_OPERATION_ROW(Operation_Connect)
        << VTL_OPERATION_ROW(Operation_Reconnect) << VTL_OPERATION_ROW(Operation_Disconnect)
        << VTL_OPERATION_ROW(Operation_Waveforms) << VTL_OPERATION_ROW(Operation_Timeplot)
        << VTL_OPERATION_ROW(Operation_Measurements) << VTL_OPERATION_ROW(Operation_Phasor)
        << VTL_OPERATION_ROW(Operation_Harmonics) << VTL_OPERATION_ROW(Operation_Interharmonics)
        << VTL_OPERATION_ROW(Operation_AnalyzerStatus) << VTL_OPERATION_ROW(Operation_SettingsRead)
        << VTL_OPERATION_ROW(Operation_SettingsReadRemote)
        << VTL_OPERATION_ROW(Operation_SettingsWrite)
        << VTL_OPERATION_ROW(Operation_SettingsWriteSelected)
        << VTL_OPERATION_ROW(Operation_DateTimeGet) << VTL_OPERATION_ROW(Operation_DateTimeSet)
        << VTL_OPERATION_ROW(Operation_AnalyzerSettingsRead)
        << VTL_OPERATION_ROW(Operation_AnalyzerSettingsWrite)
        << VTL_OPERATION_ROW(Operation_AnalyzerControl)
        << VTL_OPERATION_ROW(Operation_ClampsOrientationGet)
        << VTL_OPERATION_ROW(Operation_ClampsOrientationSet)
        << VTL_OPERATION_ROW(Operation_AnalyzerCodeWrite)
        << VTL_OPERATION_ROW(Operation_KeyboardCodeWrite)
        << VTL_OPERATION_ROW(Operation_AutomaticAccessoriesGet)
        << VTL_OPERATION_ROW(Operation_FileRead) << VTL_OPERATION_ROW(Operation_FileRemove)
        << VTL_OPERATION_ROW(Operation_DirectoryChange)
        << VTL_OPERATION_ROW(Operation_DirectoryList) << VTL_OPERATION_ROW(Operation_DiskFormat)
        << VTL_OPERATION_ROW(Operation_DiskSize) << VTL_OPERATION_ROW(Operation_LogUpdate)
        << VTL_OPERATION_ROW(Operation_PointSize) << VTL_OPERATION_ROW(Operation_PointDownload)
        << VTL_OPERATION_ROW(Operation_PointRemove) << VTL_OPERATION_ROW(Operation_LogImport)
        << VTL_OPERATION_ROW(Operation_LogRecover) << VTL_OPERATION_ROW(Operation_PortSettingsGet)
        << VTL_OPERATION_ROW(Operation_PortSettingsSet) << VTL_OPERATION_ROW(Operation_SMSAlarmRead)
        << VTL_OPERATION_ROW(Operation_SMSAlarmWrite)
        << VTL_OPERATION_ROW(Operation_AnalyzerLanguageRead)
        << VTL_OPERATION_ROW(Operation_AnalyzerLanguageWrite)
        << VTL_OPERATION_ROW(Operation_SimCardPinChange)
        << VTL_OPERATION_ROW(Operation_SimCardPinEnter)
        << VTL_OPERATION_ROW(Operation_SimCardUnlock)
        << VTL_OPERATION_ROW(Operation_GsmApnConfigRead)
        << VTL_OPERATION_ROW(Operation_GsmApnConfigWrite)
        << VTL_OPERATION_ROW(Operation_WiFiConfigRead)
        << VTL_OPERATION_ROW(Operation_WiFiConfigWrite)
        << VTL_OPERATION_ROW(Operation_MassStorageEnter)
        << VTL_OPERATION_ROW(Operation_MassStorageExit) << VTL_OPERATION_ROW(Operation_Batch)
        << VTL_OPERATION_ROW(Operation_GsmStatusRead);
    return kNames;
}

#undef VTL_OPERATION_ROW

} // namespace

Vtl15CmgMeasurementPointNumber Vtl15Imo::measurementPoint() const
{
    return Vtl15CmgMeasurementPointNumber(0);
}

QString Vtl15Imo::operationName(qint32 operation)
{
    const auto found = operationNames().constFind(operation);
    if (found != operationNames().constEnd())
        return found.value();
    qWarning() << "invalid operation identifier:" << operation;
    return QStringLiteral("??? [%1]").arg(operation);
}

} // namespace Vtl15
