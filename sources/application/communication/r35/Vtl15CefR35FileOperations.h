#pragma once

#include "Vtl15IefFileOperations.h"

namespace Vtl15 {

class Vtl15IetR35Processor;
class Vtl15ItgR35;

// The file operations of the R35 family: each step is one file-system telegram, exchanged
// through the processor on the thread of the operation. Directory identifier 0 is the root, 1
// the parent.
class Vtl15CefR35FileOperations final : public Vtl15IefFileOperations
{
public:
    // processor: not owned, null takes the standard one.
    explicit Vtl15CefR35FileOperations(Vtl15IetR35Processor* processor = nullptr,
                                       TerminationCheck terminated = {});

    Status createFile(const Vtl15CmsR26FileName& name) override;
    Status removeFile(const Vtl15CmsR26FileName& name) override;
    Status closeFile(const Vtl15CmsR26FileName& name) override;
    Status listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries) override;
    Status currentDirectoryPrint(QString& path) override;
    Status currentDirectoryChange(const QString& name) override;
    // Another identifier logs "identifier not supported:" and changes to the root.
    Status currentDirectoryChange(int identifier) override;
    // At most 4096 bytes at an offset that is a multiple of 4096.
    Status writeFileChunk(const QByteArray& data, const Vtl15CmsR26FileName& name, qint64 offset,
                          qint64 size) override;
    // An answer shorter than size fails with Status_NoResources; nothing beyond it is written.
    Status readFileChunk(QIODevice& local, const Vtl15CmsR26FileName& name, qint64 offset,
                         qint64 size) override;

private:
    Status exchange(Vtl15ItgR35& telegram, const char* failure);

    Vtl15IetR35Processor* m_processor = nullptr;
};

} // namespace Vtl15
