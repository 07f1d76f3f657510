#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;

// The configuration step of a folder import: the point's recording-configuration frame stored
// unchanged as "config", the averaging mode (byte 404 of a longer frame) handed to the context's
// aggregation flags, and the imported range stored as "metaConfig". The analyzers that keep their
// points in one of the point layouts instead of a frame (the R43 line's second layout) hold the
// same mode in the point's configuration flags, where byte 404 is part of the groups. Importer
// thread only.
class Vtl15CeimR26PQCConfiguration
{
public:
    static constexpr int kAveragingModeOffset = 404;

    // The averaging mode of a configuration file (with its 2-byte CRC): byte 404 of a frame;
    // for a point image of one of the point layouts (1223, 1278, 1520, 1986 or 2000 bytes) the
    // registration mode of its configuration flags, 0 when the image does not read; -1 for a
    // file of 404 bytes or fewer.
    static int averagingMode(const QByteArray& bytes);

    explicit Vtl15CeimR26PQCConfiguration(Vtl15CmimArchiveImportContex* context);
    virtual ~Vtl15CeimR26PQCConfiguration() = default;

    // Status_NoResources, with the warning "Configuratioin file" <name> "not found", for a
    // missing or empty file; else the archive's status.
    Status import();

    // The frame's path within the recording: "POINT<p+1>/POINT<p+1>.PQC" for the point of the
    // context; the layout's configuration file for the models with recording folders; empty
    // without a layout.
    QString configurationFilePath() const;

    // Adds the entry and writes the bytes into it.
    static Status writeEntry(Vtl15CmimArchiveImportContex* context, const QString& name,
                             const QByteArray& bytes);

private:
    Vtl15CmimArchiveImportContex* m_context = nullptr;
};

} // namespace Vtl15
