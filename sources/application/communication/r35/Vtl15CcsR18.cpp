#include "Vtl15CcsR18.h"

#include "R18RecordingMemory.h"
#include "R35AnswerWalk.h"
#include "Vtl15CasR18.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35DiskInfo.h"
#include "Vtl15CtsR35MeasurementPointRead.h"
#include "Vtl15CtsR35MeasurementPointWrite.h"
#include "Vtl15IegProgress.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

// The flags of the analyzer-settings operations the R18 has: heater, auto-off, key lock, sleep.
const QList<int> kR18FlagKeys = {4, 5, 6, 7};

// The plain point read of the one point (default point number).
Vtl15CtsR35MeasurementPointRead pointRead()
{
    Vtl15CmsR35MeasurementPoint request;
    request.setPointNumber(Vtl15CmgMeasurementPointNumber());
    Vtl15CtsR35MeasurementPointRead telegram;
    telegram.setRecord(request);
    return telegram;
}

// The plain point write of the state's configuration of the one point.
Vtl15CtsR35MeasurementPointWrite pointWrite(const Vtl15CmsR35Analyzer& state)
{
    const Vtl15CmgMeasurementPointNumber point;
    Vtl15CmsR35MeasurementPoint request;
    request.setPointNumber(point);
    request.setPointConfiguration(state.pointConfiguration(point));
    Vtl15CtsR35MeasurementPointWrite telegram;
    telegram.setRecord(request);
    return telegram;
}

} // namespace

Vtl15CcsR18::Vtl15CcsR18(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR35(moduleName, processor, parent)
{
}

Vtl15CcsR18::~Vtl15CcsR18() = default;

QSet<Vtl15Imo::Operation> Vtl15CcsR18::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> operations = Vtl15CcsR35::supportedOperations();
    operations.remove(Vtl15Imo::Operation_KeyboardCodeWrite);
    return operations;
}

Status Vtl15CcsR18::keyboardCodeWrite(Vtl15Imo&)
{
    return Status_NotSupported;
}

QStringList Vtl15CcsR18::settingsFormatVersions() const
{
    return {QStringLiteral("1.04")};
}

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR18::createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                                     const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasR18>(moduleName(), documents, lookup, &m_points);
}

Status Vtl15CcsR18::readAnalyzerState(Vtl15CmsR35Analyzer& state)
{
    Vtl15CtsR35MeasurementPointRead point = pointRead();
    Status sent = processTelegram(point);
    if (sent != Status_Ok)
        return sent;
    state.setMeasurementPoint(Vtl15CmgMeasurementPointNumber(),
                              point.record().pointConfiguration());
    Vtl15CtsR35DiskInfo disk;
    sent = processTelegram(disk);
    if (sent != Status_Ok)
        return sent;
    state.setDiskInfo(disk.record());
    return Status_Ok;
}

Status Vtl15CcsR18::readAnalyzerStateTransport(Vtl15CmsR35Analyzer& state)
{
    Vtl15CtoR35Transport container;
    container.telegramList().append(pointRead());
    container.telegramList().append(Vtl15CtsR35DiskInfo());
    const Status sent = processTelegram(container);
    if (sent != Status_Ok)
        return sent;

    const Vtl15CmoR35TelegramList& answers = container.telegramList();
    int index = 0;
    Vtl15CtsR35MeasurementPointRead* point = nullptr;
    Status taken = takeAnswer(answers, index, point);
    if (taken != Status_Ok)
        return taken;
    if (point->record().pointNumber().index() != Vtl15CmgMeasurementPointNumber().index()) {
        qWarning() << "invalid measurement point number";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35DiskInfo* disk = nullptr;
    taken = takeAnswer(answers, index, disk);
    if (taken != Status_Ok)
        return taken;
    // The state changes only once both answers are good.
    state.setMeasurementPoint(Vtl15CmgMeasurementPointNumber(),
                              point->record().pointConfiguration());
    state.setDiskInfo(disk->record());
    return Status_Ok;
}

Status Vtl15CcsR18::writeAnalyzerState(const Vtl15CmsR35Analyzer& state,
                                       const QList<Vtl15CmgMeasurementPointNumber>& points,
                                       bool whole, Vtl15IegProgress& progress)
{
    // A selected point goes through the family's point telegrams, in the firmware's layout.
    if (!whole)
        return Vtl15CcsR35::writeAnalyzerState(state, points, whole, progress);
    Vtl15CtsR35MeasurementPointWrite telegram = pointWrite(state);
    const Status sent = processTelegram(telegram);
    if (sent == Status_Ok)
        advanceProgress(progress);
    return sent;
}

Status Vtl15CcsR18::writeAnalyzerStateTransport(const Vtl15CmsR35Analyzer& state,
                                                const QList<Vtl15CmgMeasurementPointNumber>& points,
                                                bool whole, Vtl15IegProgress& progress)
{
    if (!whole)
        return Vtl15CcsR35::writeAnalyzerStateTransport(state, points, whole, progress);
    Vtl15CtoR35Transport container;
    container.telegramList().append(pointWrite(state));
    const Status sent = processTelegram(container);
    if (sent != Status_Ok)
        return sent;
    advanceProgress(progress);
    int index = 0;
    Vtl15CtsR35MeasurementPointWrite* answer = nullptr;
    return takeAnswer(container.telegramList(), index, answer);
}

QList<int> Vtl15CcsR18::analyzerFlagKeys() const
{
    return kR18FlagKeys;
}

Status Vtl15CcsR18::prepareRegistrationControl(Vtl15CmsR35RegistrationControl& record,
                                               const Vtl15CmotAnalyzerControl& control)
{
    if (control.changePoint())
        return Status_NotSupported;
    return Vtl15CcsR35::prepareRegistrationControl(record, control);
}

double Vtl15CcsR18::estimateMemoryUsage(int documentIndex, int pointNumber)
{
    return estimateR18RecordingMemory(documentIndex, pointNumber);
}

} // namespace Vtl15
