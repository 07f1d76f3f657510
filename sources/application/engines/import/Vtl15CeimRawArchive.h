#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IeimRawArchive.h"

#include <QtCore/QHash>
#include <QtCore/QSharedPointer>

#include <memory>

namespace Vtl15 {

class Vtl15IeaArchiver;

// The recording an import reads, whatever holds it: an archive file of the application, an
// archive of the R26 family or a plain folder (a card or its copy), tried in that order; the first
// that opens and lists at least one file is kept. Without any, every read fails. One thread.
class Vtl15CeimRawArchive final : public Vtl15IeimRawArchive
{
public:
    // While one lives on a thread, the raw archives opened there over the same source path share
    // the listing of the first and the sizes of the files any of them asked for: the models'
    // probes of an import and the import itself walk a card folder and open its files for their
    // sizes once, not once per model. Scopes nest; a source that opens nowhere is not kept. The
    // archives that share a listing are used on the thread of the scope only.
    class SharedListing final
    {
    public:
        SharedListing();
        ~SharedListing();

        SharedListing(const SharedListing&) = delete;
        SharedListing& operator=(const SharedListing&) = delete;

    private:
        friend class Vtl15CeimRawArchive;

        struct Listing
        {
            // The opener that listed the source.
            int opener = 0;
            QStringList names;
            QStringList sortedNames;
            std::shared_ptr<QHash<QString, quint64>> sizes;
            std::shared_ptr<QHash<QString, Vtl15CmtDateTimeRange>> dateRanges;
        };

        QHash<QString, Listing> m_listings;
        SharedListing* m_outer = nullptr;
    };

    // Opens the source; a source nothing can open gives the warning "<path> not opened.".
    explicit Vtl15CeimRawArchive(const QString& path);
    ~Vtl15CeimRawArchive() override;

    bool isOpen() const { return !m_inner.isNull(); }

    // The names listed when the source was opened: a recording does not change while it is
    // imported, and a folder on a card is slow to walk again for every step and feeder.
    QStringList entryNames() const override;
    // Sorted once, when the source was opened.
    QStringList sortedEntryNames() const override { return m_sortedNames; }
    // Status_ReadError without an inner archive.
    Status openEntry(const QString& name, IedDataStoragePtr& storage) const override;
    // Empty, with the warning "no archiver", without an inner archive.
    QByteArray readEntry(const QString& name) const override;
    // Each file's size is asked of the inner archive once (a folder's without opening the file):
    // every feeder of the import's steps asks for the sizes of its files.
    quint64 entrySize(const QString& name) const override;

    // The days for which entries exist, read from the leading characters of the entry names as a
    // QDate format (quoted text included, as many characters as the format without its
    // apostrophes): [00:00 of the earliest day, 00:00 of the day after the latest]. Invalid when
    // no name holds a date. Read once per format: every feeder of the models' probes and of the
    // import's steps asks for the days of its files.
    Vtl15CmtDateTimeRange dateRange(const QString& format) const;

private:
    Vtl15CmtDateTimeRange readDateRange(const QString& format) const;

    QSharedPointer<Vtl15IeaArchiver> m_inner;
    QStringList m_entryNames;
    QStringList m_sortedNames;
    // Never null; shared with the other archives of a shared listing.
    std::shared_ptr<QHash<QString, quint64>> m_entrySizes =
        std::make_shared<QHash<QString, quint64>>();
    // The date ranges read, by format; shared as the sizes are.
    std::shared_ptr<QHash<QString, Vtl15CmtDateTimeRange>> m_dateRanges =
        std::make_shared<QHash<QString, Vtl15CmtDateTimeRange>>();
};

} // namespace Vtl15
