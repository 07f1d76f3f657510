#pragma once

#include "Vtl15IeimRawArchive.h"
#include "Vtl15IesVolumeQuery.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15ImgDirTreeLayout;

// Tells the time-line selector whether the target volume has room for the raw recording files it
// is about to copy: the sizes of the files of the requested data kind plus a fixed reserve must
// stay below the space the volume offers. A volume that cannot be queried does not stop the
// copy (there is no known lack of room to report): the copies write beside their targets and put
// them in place only when complete, so one that then runs out of room leaves every earlier file
// as it was.
class Vtl15CagFreeDiskSpaceValidator
{
public:
    // Kept free beyond the files themselves.
    static constexpr quint64 kReserveBytes = 104857600;

    // The file-name text of a data kind in a model's card layout; empty counts every file.
    using KindMark = std::function<QString(const Vtl15ImgDirTreeLayout& layout, int dataKind)>;

    // source: the raw archive whose files are copied (owned). volumes: null takes the platform's
    // query (QStorageInfo); not owned otherwise. kindMark: null counts every file of the archive,
    // which can only ask for more room than needed.
    explicit Vtl15CagFreeDiskSpaceValidator(std::unique_ptr<Vtl15IeimRawArchive> source,
                                            const Vtl15IesVolumeQuery* volumes = nullptr,
                                            KindMark kindMark = nullptr);
    virtual ~Vtl15CagFreeDiskSpaceValidator();

    // True when the files of the data kind of that module fit into the folder's volume.
    virtual bool validate(const QString& moduleName, int dataKind, const QDir& folder) const;

    // The entries that contain the text (case-sensitive), in list order.
    static QStringList filesContaining(const QStringList& names, const QString& text);
    // needed + kReserveBytes < available, without overflow; true (with a warning) when the volume
    // cannot be queried.
    bool hasFreeSpaceFor(const QDir& folder, quint64 neededBytes) const;

private:
    std::unique_ptr<Vtl15IeimRawArchive> m_source;
    std::unique_ptr<Vtl15IesVolumeQuery> m_ownQuery;
    const Vtl15IesVolumeQuery* m_volumes = nullptr;
    KindMark m_kindMark;
};

} // namespace Vtl15
