/*
 * Decides whether a folder's volume has room for a copy of archive entries. validate turns the
 * module and data kind into a name mark, adds up the sizes of the entries whose names contain it
 * and passes the sum to hasFreeSpaceFor, which compares it with the space the volume query
 * reports.
 */
#include "Vtl15CagFreeDiskSpaceValidator.h"

#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CesStorageVolumeQuery.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CagFreeDiskSpaceValidator::Vtl15CagFreeDiskSpaceValidator(
    std::unique_ptr<Vtl15IeimRawArchive> source, const Vtl15IesVolumeQuery* volumes,
    KindMark kindMark)
    : m_source(std::move(source))
    , m_volumes(volumes)
    , m_kindMark(std::move(kindMark))
{
    // A query passed in is not owned and must outlive this object; without one, an own query is
    // created and kept.
    if (!m_volumes) {
        m_ownQuery = std::make_unique<Vtl15CesStorageVolumeQuery>();
        m_volumes = m_ownQuery.get();
    }
}

Vtl15CagFreeDiskSpaceValidator::~Vtl15CagFreeDiskSpaceValidator() = default;

QStringList Vtl15CagFreeDiskSpaceValidator::filesContaining(const QStringList& names,
                                                            const QString& text)
{
    QStringList kept;
    for (const QString& name : names) {
        if (name.contains(text, Qt::CaseSensitive))
            kept.append(name);
    }
    return kept;
}

bool Vtl15CagFreeDiskSpaceValidator::hasFreeSpaceFor(const QDir& folder, quint64 neededBytes) const
{
    quint64 available = 0;
    if (!m_volumes->availableBytes(folder.absolutePath(), available)) {
        qWarning().noquote() << "unable to query free disk space of" << folder.absolutePath()
                             << "- the copy goes ahead";
        return true;
    }
    // The first test keeps the unsigned subtraction from wrapping around when more is needed than
    // available. What remains must exceed the reserve; exactly kReserveBytes left is refused.
    if (neededBytes > available || available - neededBytes <= kReserveBytes)
        return false;
    return true;
}

bool Vtl15CagFreeDiskSpaceValidator::validate(const QString& moduleName, int dataKind,
                                              const QDir& folder) const
{
    // The mark stays empty without a kindMark function or a known layout, and then every entry
    // name matches and is counted.
    QString mark;
    if (m_kindMark) {
        if (const Vtl15ImgDirTreeLayout* layout =
                Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName))
            mark = m_kindMark(*layout, dataKind);
    }
    quint64 needed = 0;
    if (m_source) {
        for (const QString& name : filesContaining(m_source->entryNames(), mark)) {
            IedDataStoragePtr storage;
            // An entry that cannot be opened adds nothing to the sum.
            if (m_source->openEntry(name, storage) == Status_Ok && storage)
                needed += storage->size();
        }
    }
    return hasFreeSpaceFor(folder, needed);
}

} // namespace Vtl15
