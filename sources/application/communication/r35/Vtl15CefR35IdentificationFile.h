#pragma once

#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// Reader of the identification file of an R35-family card ("ID.OQT"): 48 bytes coded with the
// analyzers' identification key (the setting Security/IdentificationKey), naming the model, the
// serial number, the access PIN and the card's geometry and point quotas. Stateless; any thread.
class Vtl15CefR35IdentificationFile
{
public:
    // The file's whole size on the card.
    static constexpr int kFileSizeBytes = 48;

    virtual ~Vtl15CefR35IdentificationFile() = default;

    // Reads and decodes the file at relativePath below drivePath. Status_NotFound without the
    // file, Status_ReadError when it cannot be read, Status_SizeInvalid for another size,
    // Status_NotSet without a key, Status_ArgumentInvalid when it does not decode.
    Status read(const QString& drivePath, const QString& relativePath,
                Vtl15CmsR35IdentificationFile& record) const;
    // True when the file exists, decodes and names the model tag (such as "OQT-R35") in front.
    bool belongsTo(const QString& drivePath, const QString& relativePath,
                   const QString& modelTag) const;
    // The decoded 48 bytes; empty on any failure (status tells which).
    QByteArray decodedBytes(const QString& drivePath, const QString& relativePath,
                            Status& status) const;
};

} // namespace Vtl15
