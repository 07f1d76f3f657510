/*
 * Opens a recording through the first of three archive kinds that fits and answers later questions
 * from what has been learned so far. The names are listed once, in the constructor; sizes and date
 * ranges are read on demand and kept in hashes. Within a SharedListing scope the names and those
 * hashes pass to the next archive opened on the same path, by way of a thread-local pointer to the
 * innermost scope. The contents of entries are not kept: each request goes to the inner archive.
 */
#include "Vtl15CeimRawArchive.h"

#include "Vtl15CeaArchiverDirReader.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeaR26Archiver.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QDate>
#include <QtCore/QtDebug>

#include <iterator>

namespace Vtl15 {

namespace {

// The three openers share one signature so that they fit into a table, and a null pointer tells
// the constructor to try the next.
QSharedPointer<Vtl15IeaArchiver> openApplicationArchive(const QString& path)
{
    QSharedPointer<Vtl15CeaArchiverTRVAR20> archive(new Vtl15CeaArchiverTRVAR20);
    if (archive->open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return {};
    return archive;
}

QSharedPointer<Vtl15IeaArchiver> openR26Archive(const QString& path)
{
    QSharedPointer<Vtl15CeaR26Archiver> archive(new Vtl15CeaR26Archiver);
    if (archive->open(path) != Status_Ok)
        return {};
    return archive;
}

QSharedPointer<Vtl15IeaArchiver> openFolder(const QString& path)
{
    QSharedPointer<Vtl15CeaArchiverDirReader> archive(new Vtl15CeaArchiverDirReader);
    if (archive->open(path) != Status_Ok)
        return {};
    return archive;
}

// The scope of shared listings of this thread, if any.
thread_local Vtl15CeimRawArchive::SharedListing* t_sharedListing = nullptr;

} // namespace

// The new scope starts empty and hides the outer one, whose listings are not searched while this
// one lives.
Vtl15CeimRawArchive::SharedListing::SharedListing()
    : m_outer(t_sharedListing)
{
    t_sharedListing = this;
}

Vtl15CeimRawArchive::SharedListing::~SharedListing()
{
    // Puts the outer scope back, so scopes must end in the reverse order of their creation and on
    // the thread that made them; a local variable does both.
    t_sharedListing = m_outer;
}

Vtl15CeimRawArchive::Vtl15CeimRawArchive(const QString& path)
{
    using Opener = QSharedPointer<Vtl15IeaArchiver> (*)(const QString&);
    // The order is the order of trial, and the index is what a listing remembers as its opener.
    static const Opener kOpeners[] = {openApplicationArchive, openR26Archive, openFolder};
    SharedListing* shared = t_sharedListing;
    if (shared) {
        const auto listed = shared->m_listings.constFind(path);
        if (listed != shared->m_listings.constEnd()) {
            // Opened again by the opener that listed it, without walking it again.
            QSharedPointer<Vtl15IeaArchiver> archive = kOpeners[listed->opener](path);
            // If the source no longer opens this way, the full trial below runs and its result
            // replaces the listing.
            if (archive) {
                m_inner = archive;
                m_entryNames = listed->names;
                m_sortedNames = listed->sortedNames;
                // These are shared pointers, so a size or range read by one archive is known at
                // once to the others of the scope.
                m_entrySizes = listed->sizes;
                m_dateRanges = listed->dateRanges;
                return;
            }
        }
    }
    for (int opener = 0; opener < int(std::size(kOpeners)); ++opener) {
        QSharedPointer<Vtl15IeaArchiver> archive = kOpeners[opener](path);
        if (!archive)
            continue;
        m_entryNames = archive->entryNames();
        // An archive that opens but lists nothing does not count, and the next opener gets its
        // turn.
        if (!m_entryNames.isEmpty()) {
            m_inner = archive;
            m_sortedNames = m_entryNames;
            m_sortedNames.sort();
            if (shared)
                shared->m_listings.insert(
                    path, {opener, m_entryNames, m_sortedNames, m_entrySizes, m_dateRanges});
            return;
        }
    }
    qWarning() << path << "not opened.";
}

Vtl15CeimRawArchive::~Vtl15CeimRawArchive() = default;

QStringList Vtl15CeimRawArchive::entryNames() const
{
    return m_entryNames;
}

Status Vtl15CeimRawArchive::openEntry(const QString& name, IedDataStoragePtr& storage) const
{
    // Cleared first, so the caller does not keep an earlier entry's storage when there is no inner
    // archive.
    storage.clear();
    if (!m_inner)
        return Status_ReadError;
    return m_inner->entry(name, storage);
}

quint64 Vtl15CeimRawArchive::entrySize(const QString& name) const
{
    const auto known = m_entrySizes->constFind(name);
    if (known != m_entrySizes->constEnd())
        return known.value();
    quint64 size = 0;
    if (m_inner && m_inner->entrySize(name, size) != Status_Ok)
        size = 0;
    // A size that could not be read is kept as 0 too, so the archive is not asked for it again.
    // The hash can change in a const method because only the pointer to it is const.
    m_entrySizes->insert(name, size);
    return size;
}

QByteArray Vtl15CeimRawArchive::readEntry(const QString& name) const
{
    if (!m_inner) {
        qWarning() << "no archiver";
        return QByteArray();
    }
    return m_inner->readEntry(name);
}

Vtl15CmtDateTimeRange Vtl15CeimRawArchive::dateRange(const QString& format) const
{
    const auto known = m_dateRanges->constFind(format);
    if (known != m_dateRanges->constEnd())
        return known.value();
    const Vtl15CmtDateTimeRange range = readDateRange(format);
    // An invalid range is kept as well; a source without dates for this format is searched once.
    m_dateRanges->insert(format, range);
    return range;
}

Vtl15CmtDateTimeRange Vtl15CeimRawArchive::readDateRange(const QString& format) const
{
    // The apostrophes quote text in the format but do not occur in the names: "'D'yyyyMMdd" has 11
    // characters and reads the first 9 of a name, such as "D20200131".
    const int length = QString(format).remove(QLatin1Char('\'')).size();
    QDate first;
    QDate last;
    // In name order the files of one folder follow each other: their leading characters, and so
    // their date, are read once.
    QString previous;
    bool hasPrevious = false;
    for (const QString& name : qAsConst(m_sortedNames)) {
        const QStringRef lead = name.leftRef(length);
        if (hasPrevious && lead == previous)
            continue;
        previous = lead.toString();
        hasPrevious = true;
        const QDate date = QDate::fromString(previous, format);
        if (!date.isValid())
            continue;
        // Name order need not be date order, for instance when the format puts the day before the
        // year, so both ends are compared for each date.
        if (!first.isValid() || date < first)
            first = date;
        if (!last.isValid() || date > last)
            last = date;
    }
    if (!first.isValid())
        return Vtl15CmtDateTimeRange();
    // The end is the midnight after the last day, so that day is covered in full: files of 3 to 5
    // March give 3 March 00:00 to 6 March 00:00.
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime::fromQDate(first),
                                 Vtl15CmtDateTime::fromQDate(last)
                                     + Vtl15CmtDateTimeSpan::fromDays(1));
}

} // namespace Vtl15
