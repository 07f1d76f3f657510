#include "Vtl15CefR35FileOperations.h"

#include "R35DriversLogging.h"
#include "R35FamilyTables.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35FileClose.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtfR35Remove.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

namespace {

// The seek records carry 32-bit values.
bool fitsWindow(qint64 offset, qint64 size)
{
    return offset >= 0 && size >= 0 && offset <= std::numeric_limits<quint32>::max()
        && size <= std::numeric_limits<quint32>::max();
}

} // namespace

Vtl15CefR35FileOperations::Vtl15CefR35FileOperations(Vtl15IetR35Processor* processor,
                                                     TerminationCheck terminated)
    : Vtl15IefFileOperations(std::move(terminated))
    , m_processor(processor ? processor : Vtl15CetR35Processor::standard())
{
}

Status Vtl15CefR35FileOperations::exchange(Vtl15ItgR35& telegram, const char* failure)
{
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning().noquote() << failure << statusToString(sent);
    return sent;
}

Status Vtl15CefR35FileOperations::createFile(const Vtl15CmsR26FileName& name)
{
    Vtl15CtfR35Create telegram;
    telegram.setRecord(name);
    return exchange(telegram, "Unable to create file. Status:");
}

Status Vtl15CefR35FileOperations::removeFile(const Vtl15CmsR26FileName& name)
{
    Vtl15CtfR35Remove telegram;
    telegram.setRecord(name);
    return exchange(telegram, "Unable to remove file. Status:");
}

Status Vtl15CefR35FileOperations::closeFile(const Vtl15CmsR26FileName& name)
{
    Vtl15CtfR35FileClose telegram;
    telegram.setRecord(name);
    return exchange(telegram, "Unable to close file. Status:");
}

Status Vtl15CefR35FileOperations::listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries)
{
    Vtl15CtfR35CurrentDirectoryList telegram;
    const Status sent = exchange(telegram, "Unable to list directory content. Status:");
    if (sent == Status_Ok)
        entries = telegram.record().entries();
    return sent;
}

Status Vtl15CefR35FileOperations::currentDirectoryPrint(QString& path)
{
    Vtl15CtfR35CurrentDirectoryPrint telegram;
    const Status sent = exchange(telegram, "unable to process telegram. status: ");
    if (sent == Status_Ok)
        path = telegram.record().path();
    return sent;
}

Status Vtl15CefR35FileOperations::currentDirectoryChange(const QString& name)
{
    Vtl15CtfR35CurrentDirectoryChange telegram;
    telegram.record().setName(name);
    return exchange(telegram, "unable to process telegram. status: ");
}

Status Vtl15CefR35FileOperations::currentDirectoryChange(int identifier)
{
    Vtl15CtfR35CurrentDirectoryChange telegram;
    if (identifier == Vtl15CmfR35CurrentDirectoryChange::Special_Parent) {
        telegram.record().setSpecial(Vtl15CmfR35CurrentDirectoryChange::Special_Parent);
    } else {
        if (identifier != Vtl15CmfR35CurrentDirectoryChange::Special_Root)
            qWarning() << "identifier not supported:" << identifier;
        telegram.record().setSpecial(Vtl15CmfR35CurrentDirectoryChange::Special_Root);
    }
    return exchange(telegram, "unable to process telegram. status: ");
}

Status Vtl15CefR35FileOperations::writeFileChunk(const QByteArray& data,
                                                 const Vtl15CmsR26FileName& name, qint64 offset,
                                                 qint64 size)
{
    if (!fitsWindow(offset, size) || size > data.size())
        return Status_ArgumentInvalid;
    Vtl15CmfR35FileWrite record;
    record.setFileName(name);
    record.setData(data.left(int(size)));
    // A window the analyzer cannot take is refused here, before anything is sent.
    if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(size)))
        return Status_ArgumentInvalid;
    Vtl15CtfR35FileWrite telegram;
    telegram.setRecord(record);
    return exchange(telegram, "Unable to write to file. Status:");
}

Status Vtl15CefR35FileOperations::readFileChunk(QIODevice& local, const Vtl15CmsR26FileName& name,
                                                qint64 offset, qint64 size)
{
    if (!fitsWindow(offset, size))
        return Status_ArgumentInvalid;
    Vtl15CmfR35FileRead record;
    record.setFileName(name);
    if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(size)))
        return Status_ArgumentInvalid;
    // A transfer begins with its first block.
    if (offset == 0)
        startTransferRate(TransferRateKind::FileBlocks);
    Vtl15CtfR35FileRead telegram;
    telegram.setRecord(record);
    const Status sent = exchange(telegram, "Unable to read file. Status:");
    if (sent != Status_Ok)
        return sent;
    const Status written = writeLocalChunk(local, offset, size, telegram.record().data());
    if (written != Status_Ok) {
        qWarning().noquote() << "Unable to write local file chunk. Status:"
                             << statusToString(written);
        return written;
    }
    qCDebug(lcCommunicationR35).noquote()
        << transferRateText(TransferRateKind::FileBlocks, offset + telegram.record().data().size());
    return written;
}

} // namespace Vtl15
