#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QBuffer;

namespace Vtl15 {

// What an import step reads from the recording and writes into the archive being built, by name:
// used by the importers that do not handle the analyzer's files or archive entries themselves.
// One storage serves one import step on one thread.
class Vtl15IeaArchiveStorage
{
public:
    virtual ~Vtl15IeaArchiveStorage() = default;

    // Fills the device with the bytes of the named source file; a missing file is logged and leaves
    // the device as it was.
    virtual void sourceBuffer(QBuffer& device, const QString& name) = 0;
    // The bytes of the named source file; empty (and logged) when it is missing.
    virtual QByteArray sourceData(const QString& name) = 0;
    // Adds the bytes as a new entry of the destination archive; the archive's status, or
    // Status_OperationError when the entry could not be written.
    virtual Status writeEntry(const QByteArray& bytes, const QString& name) = 0;
};

} // namespace Vtl15
