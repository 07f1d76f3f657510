#pragma once

#include "Vtl15IefFileOperations.h"
#include "Vtl15Imd.h"

namespace Vtl15 {

class Vtl15CmgVersion;
class Vtl15IetR26Processor;
class Vtl15ItgR26;

// The file operations of the R26 family: each step is one file telegram ("FA", "FE", "FQ",
// "FD", "FC", "FW" or "Fw", "FR") exchanged through the processor on the thread of the
// operation. Directory identifier 0 is the root, 1 the parent.
class Vtl15CefR26FileOperations : public Vtl15IefFileOperations
{
public:
    // The firmware from which a radio-linked analyzer takes the long radio write.
    static constexpr quint32 kRadioWriteMajor = 1;
    static constexpr quint32 kRadioWriteMinor = 14;

    // processor: not owned, null takes the standard one.
    explicit Vtl15CefR26FileOperations(Vtl15IetR26Processor* processor = nullptr,
                                       TerminationCheck terminated = {});

    Status createFile(const Vtl15CmsR26FileName& name) override;
    Status removeFile(const Vtl15CmsR26FileName& name) override;
    Status closeFile(const Vtl15CmsR26FileName& name) override;
    Status listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries) override;
    // The root arrives as an empty path and is given as "/".
    Status currentDirectoryPrint(QString& path) override;
    Status currentDirectoryChange(const QString& name) override;
    // Another identifier logs "identifier not supported:" and changes to the root.
    Status currentDirectoryChange(int identifier) override;
    // At most 4096 bytes at an offset that is a multiple of 4096. A window the write record
    // refuses gives Status_ArgumentInvalid and nothing is sent (never a write at offset 0).
    Status writeFileChunk(const QByteArray& data, const Vtl15CmsR26FileName& name, qint64 offset,
                          qint64 size) override;
    // A window the read record refuses gives Status_ArgumentInvalid and nothing is sent; an
    // answer shorter than size fails with Status_NoResources and nothing of it is written.
    Status readFileChunk(QIODevice& local, const Vtl15CmsR26FileName& name, qint64 offset,
                         qint64 size) override;

    // Whether a write goes out as the radio write: over the XR-9 receiver, from firmware
    // 1.14.0 on; a firmware that could not be read counts as older.
    static bool takesRadioWrite(Vtl15Imd::Medium medium, bool firmwareRead,
                                const Vtl15CmgVersion& firmware);

protected:
    // The rule above for the present unit of the transfer registry.
    virtual bool presentUnitTakesRadioWrite() const;

private:
    Status exchange(Vtl15ItgR26& telegram, const char* failure);

    Vtl15IetR26Processor* m_processor = nullptr;
};

} // namespace Vtl15
