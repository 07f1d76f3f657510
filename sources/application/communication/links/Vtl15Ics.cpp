#include "Vtl15Ics.h"

#include "LogFileParser.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using SessionOperation = Status (Vtl15Ics::*)(Vtl15Imo&);
using Dispatch = Vtl15CmgMap<qint32, SessionOperation>;

QPair<qint32, SessionOperation> row(Vtl15Imo::Operation kind, SessionOperation operation)
{
    return qMakePair(qint32(kind), operation);
}

// The session operation of each kind, in the order of the session's virtual operations.
const Dispatch& dispatch()
{
    static const Dispatch kDispatch = Dispatch()
        << row(Vtl15Imo::Operation_SettingsRead, &Vtl15Ics::settingsRead)
        << row(Vtl15Imo::Operation_SettingsReadRemote, &Vtl15Ics::settingsReadRemote)
        << row(Vtl15Imo::Operation_SettingsWrite, &Vtl15Ics::settingsWrite)
        << row(Vtl15Imo::Operation_SettingsWriteSelected, &Vtl15Ics::settingsWriteSelected)
        << row(Vtl15Imo::Operation_DateTimeGet, &Vtl15Ics::dateTimeGet)
        << row(Vtl15Imo::Operation_DateTimeSet, &Vtl15Ics::dateTimeSet)
        << row(Vtl15Imo::Operation_AnalyzerControl, &Vtl15Ics::analyzerControl)
        << row(Vtl15Imo::Operation_ClampsOrientationGet, &Vtl15Ics::clampsOrientationGet)
        << row(Vtl15Imo::Operation_ClampsOrientationSet, &Vtl15Ics::clampsOrientationSet)
        << row(Vtl15Imo::Operation_AnalyzerCodeWrite, &Vtl15Ics::analyzerCodeWrite)
        << row(Vtl15Imo::Operation_KeyboardCodeWrite, &Vtl15Ics::keyboardCodeWrite)
        << row(Vtl15Imo::Operation_AnalyzerSettingsRead, &Vtl15Ics::analyzerSettingsRead)
        << row(Vtl15Imo::Operation_AnalyzerSettingsWrite, &Vtl15Ics::analyzerSettingsWrite)
        << row(Vtl15Imo::Operation_AutomaticAccessoriesGet, &Vtl15Ics::automaticAccessoriesGet);
    return kDispatch;
}

} // namespace

Vtl15Ics::Vtl15Ics(const QString& moduleName, QObject* parent)
    : Vtl15IcgBase(parent)
    , m_moduleName(moduleName)
{
}

QSet<Vtl15Imo::Operation> Vtl15Ics::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> kinds;
    for (auto it = dispatch().constBegin(); it != dispatch().constEnd(); ++it)
        kinds.insert(Vtl15Imo::Operation(it.key()));
    return kinds;
}

Status Vtl15Ics::process(Vtl15Imo& operation)
{
    const auto found = dispatch().constFind(operation.type());
    if (found == dispatch().constEnd()) {
        qWarning() << "Invalid operation" << int(operation.type());
        return Status_ArgumentInvalid;
    }
    return (this->*found.value())(operation);
}

Status Vtl15Ics::checkDateTimeChange(const Vtl15CmtDateTime& newDateTime, const QByteArray& logFile)
{
    Vtl::LogFileParser parser;
    const Status parsed = parser.parse(logFile);
    if (parsed != Status_Ok)
        return parsed;
    // The latest of the points' last ends; an analyzer that never recorded has none.
    Vtl15CmtDateTime latest;
    for (int list = 0; list < Vtl::LogFileParser::kPointCount; ++list) {
        const Vtl::LogFileParser::Periods periods = parser.periods(list);
        if (!periods.isEmpty() && latest < periods.last().end)
            latest = periods.last().end;
    }
    return newDateTime < latest ? Status_Analyzer_TimeChangeForbidden : Status_Ok;
}

namespace {

// Waveform bytes per channel by nominal-frequency code; codes without a row give 0.
const Vtl15CmgMap<int, int>& waveformBytes(bool r57)
{
    static const Vtl15CmgMap<int, int> family = Vtl15CmgMap<int, int>()
        << qMakePair(0, 614) << qMakePair(1, 512) << qMakePair(2, 0);
    static const Vtl15CmgMap<int, int> r57Table = Vtl15CmgMap<int, int>()
        << qMakePair(0, 614) << qMakePair(1, 512) << qMakePair(2, 614);
    return r57 ? r57Table : family;
}

} // namespace

int Vtl15Ics::waveformBytesPerChannel(int nominalFrequencyCode)
{
    return waveformBytes(false).value(nominalFrequencyCode, 0);
}

int Vtl15Ics::waveformBytesPerChannelR57(int nominalFrequencyCode)
{
    return waveformBytes(true).value(nominalFrequencyCode, 0);
}

} // namespace Vtl15
