#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;

// The norm-configuration step of a folder import: the point's "NORM.CFG" stored unchanged as
// "normConfig" when the recording has EN 50160 switched on. Importer thread only.
class Vtl15CeimEN50160Configuration
{
public:
    // enabled: whether the recording's general settings have EN 50160 on (the strategy reads
    // them from the imported configuration).
    Vtl15CeimEN50160Configuration(Vtl15CmimArchiveImportContex* context, bool enabled);
    virtual ~Vtl15CeimEN50160Configuration() = default;

    // Status_Ok without writing when EN 50160 is off; Status_NoResources without a card layout
    // or without the file; else the archive's status.
    Status import();

    QString normConfigurationFilePath() const;

    // The file name of the norm a "normConfig" entry holds ("en50160_lv_pl.xml"), as the
    // recording of modelName stored it: behind a text header on the Linux meters, else a
    // big-endian QDataStream of name and document. Empty for an empty or unreadable entry, one
    // that declares or unpacks to more than 16 MB (nothing larger is inflated), or one without a
    // document. The settings a recording is imported with take their norm from
    // here, so that what the norm forces (events among them) is what the analysis reads back.
    static QString storedNormName(const QByteArray& entry, const QString& modelName);
    // The same entry read whole: the norm's file name and its document, both empty where the
    // entry holds no document. headered: the entry is in the Linux meters' form.
    static void readStoredNorm(const QByteArray& entry, bool headered, QString* name,
                               QByteArray* document);

private:
    Vtl15CmimArchiveImportContex* m_context = nullptr;
    bool m_enabled = false;
};

} // namespace Vtl15
