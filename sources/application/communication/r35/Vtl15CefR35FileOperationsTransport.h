#pragma once

#include "Vtl15CmfR35CurrentDirectoryChange.h"
#include "Vtl15CmgFileInfo.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15CmsR26FileNameSizeDateTime.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <vector>

namespace Vtl15 {

class Vtl15ImtcCapabilities;

// Whole-file operations on an R35-family analyzer as file-system telegrams: appends the requests
// to one telegram list (one container exchange) or to several, and walks the answers in the
// same order with the caller's running index. Sends nothing itself. Created on the stack for one
// operation; no state.
//
// Reads and writes count in the link's file block size on both sides, so the offsets of the
// requests and the blocks the walk expects always agree (also on the radio link).
class Vtl15CefR35FileOperationsTransport
{
public:
    using Packets = std::vector<Vtl15CmoR35TelegramList>;

    // File-read telegrams of blockSize that one container takes, at most limit.
    static int telegramsPerPacket(int blockSize, int limit);
    // File-write telegrams of the link's file block size that one container takes.
    static int writesPerPacket(const Vtl15ImtcCapabilities& capabilities);

    virtual ~Vtl15CefR35FileOperationsTransport() = default;

    void appendDirectoryList(Vtl15CmoR35TelegramList& list) const;
    void appendDirectoryPrint(Vtl15CmoR35TelegramList& list) const;
    void appendDirectoryChange(Vtl15CmoR35TelegramList& list,
                               const Vtl15CmfR35CurrentDirectoryChange& record) const;
    void appendDirectoryChange(Vtl15CmoR35TelegramList& list, const QString& name) const;
    // 0 the root, 1 the parent.
    void appendDirectoryChange(Vtl15CmoR35TelegramList& list, int identifier) const;
    // Remove (an absent file is no failure), create, one write per block, close.
    Status appendFileWrite(Vtl15CmoR35TelegramList& list, const QString& path,
                           const QByteArray& data, quint32 blockSize) const;
    Status appendFileRead(Vtl15CmoR35TelegramList& list, const Vtl15CmgFileInfo& file,
                          quint32 blockSize) const;
    // The same, spread over lists of as many telegrams as the capabilities allow.
    Status appendFileReadPackets(Packets& packets, const Vtl15CmgFileInfo& file,
                                 const Vtl15ImtcCapabilities* capabilities) const;
    Status appendFileWritePackets(Packets& packets, const QString& path, const QByteArray& data,
                                  const Vtl15ImtcCapabilities* capabilities) const;
    // The same over the present analyzer's capabilities (Status_NotFound without them).
    Status appendFileReadPackets(Packets& packets, const Vtl15CmgFileInfo& file) const;
    Status appendFileWritePackets(Packets& packets, const QString& path,
                                  const QByteArray& data) const;

    Status takeDirectoryList(const Vtl15CmoR35TelegramList& list, int& index,
                             QList<Vtl15CmsR26FileNameSizeDateTime>& entries) const;
    Status takeDirectoryPrint(const Vtl15CmoR35TelegramList& list, int& index, QString& path) const;
    Status takeDirectoryChange(const Vtl15CmoR35TelegramList& list, int& index) const;
    Status takeFileWrite(const Vtl15CmoR35TelegramList& list, int& index, qint64 dataSize) const;
    // Status_ReadError ("invalid file data size") when the blocks do not add up to the size.
    Status takeFileRead(const Vtl15CmoR35TelegramList& list, int& index,
                        const Vtl15CmgFileInfo& file, QByteArray& data) const;
    Status takeFileReadPackets(const Packets& packets, const Vtl15CmgFileInfo& file,
                               const Vtl15ImtcCapabilities* capabilities, QByteArray& data) const;
    Status takeFileWritePackets(const Packets& packets, qint64 dataSize,
                                const Vtl15ImtcCapabilities* capabilities) const;
    Status takeFileReadPackets(const Packets& packets, const Vtl15CmgFileInfo& file,
                               QByteArray& data) const;
    Status takeFileWritePackets(const Packets& packets, qint64 dataSize) const;
};

} // namespace Vtl15
