#include "Vtl15CefR35FileOperationsTransport.h"

#include "R35AnswerWalk.h"
#include "R35DriversLogging.h"
#include "R35FamilyTables.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CegMacAddressFormatter.h"
#include "Vtl15CmpSeekInfo.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35FileClose.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtfR35Remove.h"
#include "Vtl15IefFileOperations.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

template <typename T>
Status take(const Vtl15CmoR35TelegramList& list, int& index, T*& out, bool removal = false)
{
    QList<Consts::TelegramErrorCode> tolerated{Consts::TelegramErrorCode_Ok};
    if (removal)
        tolerated.append(Consts::TelegramErrorCode_OperationError);
    const Status status = verifyTelegram(list, index, out, tolerated);
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to get telegram. status:" << statusToString(status);
        return status;
    }
    ++index;
    return Status_Ok;
}

Vtl15CtfR35FileRead readTelegram(const Vtl15CmsR26FileName& name, qint64 offset, qint64 size)
{
    Vtl15CmfR35FileRead record;
    record.setFileName(name);
    record.seekInfo().setOffsetAndSize(quint32(offset), quint32(size));
    Vtl15CtfR35FileRead telegram;
    telegram.setRecord(record);
    return telegram;
}

Vtl15CtfR35FileWrite writeTelegram(const Vtl15CmsR26FileName& name, const QByteArray& data,
                                   qint64 offset, qint64 size)
{
    Vtl15CmfR35FileWrite record;
    record.setFileName(name);
    record.setData(data.mid(int(offset), int(size)));
    record.seekInfo().setOffsetAndSize(quint32(offset), quint32(size));
    Vtl15CtfR35FileWrite telegram;
    telegram.setRecord(record);
    return telegram;
}

// The offsets of the 32-bit seek records.
constexpr qint64 kLargestFileBytes = 0xFFFFFFFFll;

} // namespace

int Vtl15CefR35FileOperationsTransport::writesPerPacket(const Vtl15ImtcCapabilities& capabilities)
{
    // A write carries its block, so the container's payload bounds the writes of one list as it
    // bounds the answers of the reads: the batch link's 128 records a packet would make a
    // container of half a megabyte, which no frame holds and no analyzer takes.
    return telegramsPerPacket(capabilities.fileBlockSize(), capabilities.maxTelegramsPerPacket());
}

int Vtl15CefR35FileOperationsTransport::telegramsPerPacket(int blockSize, int limit)
{
    if (blockSize <= 0)
        return qMax(1, limit);
    return qMax(
        1,
        qMin(limit,
             Vtl15CcfR35::kContainerPayloadBytes / (blockSize + Vtl15CcfR35::kBlockOverheadBytes)));
}

void Vtl15CefR35FileOperationsTransport::appendDirectoryList(Vtl15CmoR35TelegramList& list) const
{
    list.append(Vtl15CtfR35CurrentDirectoryList());
}

void Vtl15CefR35FileOperationsTransport::appendDirectoryPrint(Vtl15CmoR35TelegramList& list) const
{
    list.append(Vtl15CtfR35CurrentDirectoryPrint());
}

void Vtl15CefR35FileOperationsTransport::appendDirectoryChange(
    Vtl15CmoR35TelegramList& list, const Vtl15CmfR35CurrentDirectoryChange& record) const
{
    Vtl15CtfR35CurrentDirectoryChange telegram;
    telegram.setRecord(record);
    list.append(telegram);
}

void Vtl15CefR35FileOperationsTransport::appendDirectoryChange(Vtl15CmoR35TelegramList& list,
                                                               const QString& name) const
{
    Vtl15CmfR35CurrentDirectoryChange record;
    record.setName(name);
    appendDirectoryChange(list, record);
}

void Vtl15CefR35FileOperationsTransport::appendDirectoryChange(Vtl15CmoR35TelegramList& list,
                                                               int identifier) const
{
    Vtl15CmfR35CurrentDirectoryChange record;
    record.setSpecial(identifier);
    appendDirectoryChange(list, record);
}

Status Vtl15CefR35FileOperationsTransport::appendFileWrite(Vtl15CmoR35TelegramList& list,
                                                           const QString& path,
                                                           const QByteArray& data,
                                                           quint32 blockSize) const
{
    if (blockSize == 0)
        return Status_ArgumentInvalid;
    const Vtl15CmsR26FileName name = Vtl15IefFileOperations::fileNameOf(path);
    Vtl15CtfR35Remove remove;
    remove.setRecord(name);
    list.append(remove);
    Vtl15CtfR35Create create;
    create.setRecord(name);
    list.append(create);
    Vtl15CmpSeekInfo seek(data.size());
    while (seek.remaining() > 0) {
        const qint64 chunk = qMin<qint64>(seek.remaining(), blockSize);
        list.append(writeTelegram(name, data, seek.position(), chunk));
        seek.move(chunk);
    }
    Vtl15CtfR35FileClose close;
    close.setRecord(name);
    list.append(close);
    return Status_Ok;
}

Status Vtl15CefR35FileOperationsTransport::appendFileRead(Vtl15CmoR35TelegramList& list,
                                                          const Vtl15CmgFileInfo& file,
                                                          quint32 blockSize) const
{
    if (blockSize == 0 || file.size() < 0 || file.size() > kLargestFileBytes)
        return Status_ArgumentInvalid;
    const Vtl15CmsR26FileName name = Vtl15IefFileOperations::fileNameOf(file.path());
    Vtl15CmpSeekInfo seek(file.size());
    while (seek.remaining() > 0) {
        const qint64 chunk = qMin<qint64>(seek.remaining(), blockSize);
        list.append(readTelegram(name, seek.position(), chunk));
        seek.move(chunk);
    }
    // The requests go out as soon as they are built.
    startTransferRate(TransferRateKind::FileContainers);
    return Status_Ok;
}

Status Vtl15CefR35FileOperationsTransport::appendFileReadPackets(
    Packets& packets, const Vtl15CmgFileInfo& file, const Vtl15ImtcCapabilities* capabilities) const
{
    packets.clear();
    if (!capabilities) {
        qWarning() << "unable to obtain device capabilities";
        return Status_NotFound;
    }
    const int blockSize = capabilities->fileBlockSize();
    if (blockSize <= 0 || file.size() < 0 || file.size() > kLargestFileBytes)
        return Status_ArgumentInvalid;
    const int capacity = telegramsPerPacket(blockSize, capabilities->maxTelegramsPerPacket());
    const Vtl15CmsR26FileName name = Vtl15IefFileOperations::fileNameOf(file.path());
    packets.emplace_back();
    int inList = 0;
    Vtl15CmpSeekInfo seek(file.size());
    while (seek.remaining() > 0) {
        if (inList == capacity) {
            packets.emplace_back();
            inList = 0;
        }
        const qint64 chunk = qMin<qint64>(seek.remaining(), blockSize);
        packets.back().append(readTelegram(name, seek.position(), chunk));
        seek.move(chunk);
        ++inList;
    }
    startTransferRate(TransferRateKind::FileContainers);
    return Status_Ok;
}

Status Vtl15CefR35FileOperationsTransport::appendFileWritePackets(
    Packets& packets, const QString& path, const QByteArray& data,
    const Vtl15ImtcCapabilities* capabilities) const
{
    packets.clear();
    if (!capabilities) {
        qWarning() << "unable to obtain device capabilities";
        return Status_NotFound;
    }
    const int blockSize = capabilities->fileBlockSize();
    if (blockSize <= 0)
        return Status_ArgumentInvalid;
    const int capacity = writesPerPacket(*capabilities);
    const Vtl15CmsR26FileName name = Vtl15IefFileOperations::fileNameOf(path);
    packets.emplace_back();
    Vtl15CtfR35Remove remove;
    remove.setRecord(name);
    packets.back().append(remove);
    Vtl15CtfR35Create create;
    create.setRecord(name);
    packets.back().append(create);
    int writes = 0;
    Vtl15CmpSeekInfo seek(data.size());
    while (seek.remaining() > 0) {
        if (writes == capacity) {
            packets.emplace_back();
            writes = 0;
        }
        const qint64 chunk = qMin<qint64>(seek.remaining(), blockSize);
        packets.back().append(writeTelegram(name, data, seek.position(), chunk));
        seek.move(chunk);
        ++writes;
    }
    Vtl15CtfR35FileClose close;
    close.setRecord(name);
    packets.back().append(close);
    return Status_Ok;
}

Status Vtl15CefR35FileOperationsTransport::takeDirectoryList(
    const Vtl15CmoR35TelegramList& list, int& index,
    QList<Vtl15CmsR26FileNameSizeDateTime>& entries) const
{
    Vtl15CtfR35CurrentDirectoryList* answer = nullptr;
    const Status taken = take(list, index, answer);
    if (taken == Status_Ok)
        entries = answer->record().entries();
    return taken;
}

Status Vtl15CefR35FileOperationsTransport::takeDirectoryPrint(const Vtl15CmoR35TelegramList& list,
                                                              int& index, QString& path) const
{
    Vtl15CtfR35CurrentDirectoryPrint* answer = nullptr;
    const Status taken = take(list, index, answer);
    if (taken == Status_Ok)
        path = answer->record().path();
    return taken;
}

Status Vtl15CefR35FileOperationsTransport::takeDirectoryChange(const Vtl15CmoR35TelegramList& list,
                                                               int& index) const
{
    Vtl15CtfR35CurrentDirectoryChange* answer = nullptr;
    return take(list, index, answer);
}

Status Vtl15CefR35FileOperationsTransport::takeFileWrite(const Vtl15CmoR35TelegramList& list,
                                                         int& index, qint64 dataSize) const
{
    Vtl15CtfR35Remove* remove = nullptr;
    Status taken = take(list, index, remove, true);
    Vtl15CtfR35Create* create = nullptr;
    if (taken == Status_Ok)
        taken = take(list, index, create);
    Vtl15CmpSeekInfo seek(dataSize);
    while (taken == Status_Ok && seek.remaining() > 0) {
        Vtl15CtfR35FileWrite* write = nullptr;
        taken = take(list, index, write);
        if (taken != Status_Ok)
            break;
        // An answer that moves nothing, or past the end, would never end the walk right.
        const qint64 size = write->record().seekInfo().size();
        if (size <= 0 || size > seek.remaining())
            return Status_ArgumentInvalid;
        seek.move(size);
    }
    Vtl15CtfR35FileClose* close = nullptr;
    if (taken == Status_Ok)
        taken = take(list, index, close);
    return taken;
}

Status Vtl15CefR35FileOperationsTransport::takeFileRead(const Vtl15CmoR35TelegramList& list,
                                                        int& index, const Vtl15CmgFileInfo& file,
                                                        QByteArray& data) const
{
    data.clear();
    Vtl15CmpSeekInfo seek(file.size());
    // A short block leaves bytes that no request asked for: the walk ends with the reads.
    while (seek.remaining() > 0 && dynamic_cast<const Vtl15CtfR35FileRead*>(list.at(index))) {
        Vtl15CtfR35FileRead* read = nullptr;
        const Status taken = take(list, index, read);
        if (taken != Status_Ok)
            return taken;
        const QByteArray& bytes = read->record().data();
        if (bytes.isEmpty() || bytes.size() > seek.remaining())
            break;
        data.append(bytes);
        seek.move(bytes.size());
    }
    if (data.size() != file.size()) {
        qWarning() << "invalid file data size";
        return Status_ReadError;
    }
    qCDebug(lcCommunicationR35).noquote()
        << transferRateText(TransferRateKind::FileContainers, data.size());
    return Status_Ok;
}

Status Vtl15CefR35FileOperationsTransport::takeFileReadPackets(
    const Packets& packets, const Vtl15CmgFileInfo& file, const Vtl15ImtcCapabilities* capabilities,
    QByteArray& data) const
{
    data.clear();
    if (packets.empty()) {
        qWarning() << "model list is emtpy";
        return Status_ArgumentInvalid;
    }
    if (!capabilities) {
        qWarning() << "unable to obtain device capabilities";
        return Status_NotFound;
    }
    // The same block size as the requests were built with.
    const int capacity =
        telegramsPerPacket(capabilities->fileBlockSize(), capabilities->maxTelegramsPerPacket());
    std::size_t packet = 0;
    int index = 0;
    Vtl15CmpSeekInfo seek(file.size());
    while (seek.remaining() > 0) {
        if (index == capacity) {
            ++packet;
            index = 0;
            if (packet >= packets.size()) {
                qWarning() << "model list to short";
                return Status_ArgumentInvalid;
            }
        }
        if (!dynamic_cast<const Vtl15CtfR35FileRead*>(packets[packet].at(index)))
            break;
        Vtl15CtfR35FileRead* read = nullptr;
        const Status taken = take(packets[packet], index, read);
        if (taken != Status_Ok)
            return taken;
        const QByteArray& bytes = read->record().data();
        if (bytes.isEmpty() || bytes.size() > seek.remaining())
            break;
        data.append(bytes);
        seek.move(bytes.size());
    }
    if (data.size() != file.size()) {
        qWarning() << "invalid file data size";
        return Status_ReadError;
    }
    qCDebug(lcCommunicationR35).noquote()
        << transferRateText(TransferRateKind::FileContainers, data.size());
    return Status_Ok;
}

Status Vtl15CefR35FileOperationsTransport::takeFileWritePackets(
    const Packets& packets, qint64 dataSize, const Vtl15ImtcCapabilities* capabilities) const
{
    if (packets.empty()) {
        qWarning() << "model list is emtpy";
        return Status_ArgumentInvalid;
    }
    if (!capabilities) {
        qWarning() << "unable to obtain device capabilities";
        return Status_NotFound;
    }
    const int capacity = writesPerPacket(*capabilities);
    std::size_t packet = 0;
    int index = 0;
    Vtl15CtfR35Remove* remove = nullptr;
    Status taken = take(packets[0], index, remove, true);
    Vtl15CtfR35Create* create = nullptr;
    if (taken == Status_Ok)
        taken = take(packets[0], index, create);
    int writes = 0;
    Vtl15CmpSeekInfo seek(dataSize);
    while (taken == Status_Ok && seek.remaining() > 0) {
        if (writes == capacity) {
            ++packet;
            index = 0;
            writes = 0;
            if (packet >= packets.size()) {
                qWarning() << "model list to short";
                return Status_ArgumentInvalid;
            }
        }
        Vtl15CtfR35FileWrite* write = nullptr;
        taken = take(packets[packet], index, write);
        if (taken != Status_Ok)
            break;
        const qint64 size = write->record().seekInfo().size();
        if (size <= 0 || size > seek.remaining())
            return Status_ArgumentInvalid;
        seek.move(size);
        ++writes;
    }
    Vtl15CtfR35FileClose* close = nullptr;
    if (taken == Status_Ok)
        taken = take(packets[packet], index, close);
    return taken;
}

Status Vtl15CefR35FileOperationsTransport::appendFileReadPackets(Packets& packets,
                                                                 const Vtl15CmgFileInfo& file) const
{
    return appendFileReadPackets(packets, file,
                                 Vtl15CegMacAddressFormatter::presentTransferCapabilities());
}

Status Vtl15CefR35FileOperationsTransport::appendFileWritePackets(Packets& packets,
                                                                  const QString& path,
                                                                  const QByteArray& data) const
{
    return appendFileWritePackets(packets, path, data,
                                  Vtl15CegMacAddressFormatter::presentTransferCapabilities());
}

Status Vtl15CefR35FileOperationsTransport::takeFileReadPackets(const Packets& packets,
                                                               const Vtl15CmgFileInfo& file,
                                                               QByteArray& data) const
{
    return takeFileReadPackets(packets, file,
                               Vtl15CegMacAddressFormatter::presentTransferCapabilities(), data);
}

Status Vtl15CefR35FileOperationsTransport::takeFileWritePackets(const Packets& packets,
                                                                qint64 dataSize) const
{
    return takeFileWritePackets(packets, dataSize,
                                Vtl15CegMacAddressFormatter::presentTransferCapabilities());
}

} // namespace Vtl15
