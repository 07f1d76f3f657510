/*
 * Joins the day files of a raw archive into one forward stream of byte pieces. listing() finds the
 * files, next() walks them by m_index, and mapPiece() points current() into a read-ahead buffer
 * that holds bytes of one file at a time. m_position is an offset in the open file and stands
 * behind the last piece read, so stepBack() only moves it. A pointer from current() or peek()
 * holds until a later read refills the buffer or the feeder goes.
 */
#include "Vtl15CeimJoinRawDataFeeder.h"

#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15IeimRawArchive.h"
#include "Vtl15ImimFeedReport.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>

#include <algorithm>
#include <array>
#include <new>

namespace Vtl15 {

std::shared_ptr<const Vtl15CeimJoinRawDataFeeder::Listing>
Vtl15CeimJoinRawDataFeeder::listing(const Vtl15IeimRawArchive* raw,
                                    const Vtl15CmtDateTimeRange& days, const QString& format)
{
    auto made = std::make_shared<Listing>();
    if (!raw || format.isEmpty())
        return made;
    // Sorted, the names of one day's parts lie together behind the text before the part number.
    const QStringList names = raw->sortedEntryNames();
    const QDate last = days.end().toQDateTime().date();
    for (QDate day = days.begin().toQDateTime().date(); day.isValid() && day <= last;
         day = day.addDays(1)) {
        // The recording's names have ASCII digits whatever the system locale.
        const QString dayName = QLocale::c().toString(day, format);
        // A format without a part number names one whole file per day.
        const int partAt = dayName.indexOf(QLatin1String("%1"));
        static_assert(kPartCount <= 100, "a part number has two digits");
        std::array<bool, kPartCount> parts{};
        if (partAt < 0) {
            parts[0] = std::binary_search(names.cbegin(), names.cend(), dayName);
        } else {
            // For POINT1/20240305/240305%1.PQA the head ends before %1 and the tail is .PQA. The
            // placeholder is as long as the two digits it stands for, so a matching name has the
            // same length: POINT1/20240305/24030507.PQA marks part 7.
            const QString head = dayName.left(partAt);
            const QStringRef tail = dayName.midRef(partAt + 2);
            for (auto it = std::lower_bound(names.cbegin(), names.cend(), head);
                 it != names.cend() && it->startsWith(head); ++it) {
                if (it->size() != dayName.size() || it->midRef(partAt + 2) != tail)
                    continue;
                // Only ASCII digits pass, which keeps the index within 0 to 99: '4' and '2' give
                // 42.
                const QChar tens = it->at(partAt);
                const QChar ones = it->at(partAt + 1);
                if (tens >= QLatin1Char('0') && tens <= QLatin1Char('9') && ones >= QLatin1Char('0')
                    && ones <= QLatin1Char('9'))
                    parts[size_t((tens.unicode() - '0') * 10 + (ones.unicode() - '0'))] = true;
            }
        }
        // The part's two digits are written into one name, part after part.
        QString name = dayName;
        for (int part = 0; part < (partAt < 0 ? 1 : kPartCount); ++part) {
            if (!parts[size_t(part)])
                continue;
            if (partAt >= 0) {
                name[partAt] = QLatin1Char(char('0' + part / 10));
                name[partAt + 1] = QLatin1Char(char('0' + part % 10));
            }
            const quint64 size = raw->entrySize(name);
            if (size == 0) {
                made->emptyFiles.append(name);
                continue;
            }
            made->files.append(Listing::File{Vtl15CmtDateTime::fromQDate(day), name, size});
            made->totalSize += size;
        }
    }
    return made;
}

// With a null archive or an empty format the listing is empty, and next() then reports the end
// before it would use the archive.
Vtl15CeimJoinRawDataFeeder::Vtl15CeimJoinRawDataFeeder(const Vtl15IeimRawArchive* raw,
                                                       const Vtl15CmtDateTimeRange& days,
                                                       const QString& format,
                                                       Vtl15ImimFeedReport* report)
    : Vtl15CeimJoinRawDataFeeder(raw, listing(raw, days, format), report)
{
}

Vtl15CeimJoinRawDataFeeder::Vtl15CeimJoinRawDataFeeder(const Vtl15IeimRawArchive* raw,
                                                       std::shared_ptr<const Listing> files,
                                                       Vtl15ImimFeedReport* report)
    : m_raw(raw)
    , m_report(report)
    , m_listing(files ? std::move(files) : std::make_shared<const Listing>())
{
}

Vtl15CeimJoinRawDataFeeder::~Vtl15CeimJoinRawDataFeeder()
{
    release();
}

void Vtl15CeimJoinRawDataFeeder::release()
{
    m_window = nullptr;
    m_windowBegin = 0;
    m_windowSize = 0;
    m_mapped = nullptr;
}

bool Vtl15CeimJoinRawDataFeeder::reserve(quint64 size)
{
    // At least a byte, so that an empty piece has an address too.
    size = std::max<quint64>(size, 1);
    if (size <= m_buffer.size())
        return true;
    if (size > IedDataStorage::kMaxBufferBytes)
        return false;
    try {
        // Growing may move the buffer and leave m_window and m_mapped dangling; mapPiece() has
        // called release() before it gets here.
        m_buffer.resize(size_t(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The callers have checked that the n bytes lie within the open file; otherwise the subtraction
// for the bytes ahead would wrap.
Status Vtl15CeimJoinRawDataFeeder::mapPiece(quint32 n)
{
    const quint64 end = m_position + n;
    if (!m_window || m_position < m_windowBegin || end > m_windowBegin + m_windowSize) {
        release();
        // Most pieces are small: one window over the bytes ahead serves many of them. Where the
        // buffer cannot grow to it, the piece alone is read, as it would be without the window.
        const quint64 ahead = m_storageSize - m_position;
        // With 300 bytes left, a piece of 100 reads 300; with 5 MiB left it reads 1 MiB, and a
        // piece of 2 MiB reads its own 2 MiB.
        quint64 size = std::min<quint64>(std::max<quint64>(n, kWindowBytes), ahead);
        if (!reserve(size)) {
            size = n;
            if (!reserve(size))
                return Status_ReadError;
        }
        if (m_storage->read(m_position, m_buffer.data(), size) != Status_Ok)
            return Status_ReadError;
        m_window = m_buffer.data();
        m_windowBegin = m_position;
        m_windowSize = size;
    }
    m_mapped = m_window + (m_position - m_windowBegin);
    return Status_Ok;
}

Status Vtl15CeimJoinRawDataFeeder::openNext()
{
    // The window is known by offsets alone, so one left from the previous file would pass
    // mapPiece()'s test and give that file's bytes.
    release();
    m_storage.clear();
    m_storageSize = 0;
    // Callers make sure that a further file exists. The index moves before the open, so
    // currentDay() gives this file's day even when the open fails.
    ++m_index;
    m_position = 0;
    const Status status = m_raw->openEntry(m_listing->files.at(m_index).name, m_storage);
    if (status == Status_Ok && !m_storage)
        return Status_ReadError;
    // The raw archive is read only: an entry keeps its size while it is fed.
    if (m_storage)
        m_storageSize = m_storage->size();
    return status;
}

Status Vtl15CeimJoinRawDataFeeder::next(quint32 n)
{
    if (m_report && m_report->isEndOfFeedForced())
        return Status_Terminated;
    m_mapped = nullptr;
    // Files too short for the piece are passed one after another: with n 5 and files of 3 and 10
    // bytes, the piece comes from the second.
    while (!m_storage || m_position + n > m_storageSize) {
        if (m_index + 1 >= m_listing->files.size()) {
            release();
            return Status_EndOfFile;
        }
        const Status opened = openNext();
        if (opened != Status_Ok)
            return opened;
    }
    const Status mapped = mapPiece(n);
    // An empty piece needs no bytes, so a failed read does not stop it; current() is null then.
    if (mapped != Status_Ok && n > 0)
        return mapped;
    m_position += n;
    // After next(102) and stepBack(2), another next(102) counts 2 bytes as read again and reports
    // 100.
    const quint64 again = std::min<quint64>(n, m_steppedBack);
    m_steppedBack -= again;
    m_reported += n - again;
    if (m_report && n > again)
        m_report->reportProgress(quint32(n - again));
    return Status_Ok;
}

// The place is the start of the current piece, not m_position: a window from 4096 with the piece
// 904 bytes in gives 5000. stepBack() does not change it.
bool Vtl15CeimJoinRawDataFeeder::currentPlace(Place& place) const
{
    if (!m_mapped || !m_window)
        return false;
    place.file = m_index;
    place.offset = m_windowBegin + quint64(m_mapped - m_window);
    return true;
}

bool Vtl15CeimJoinRawDataFeeder::currentFileSize(quint64& size) const
{
    if (!m_mapped || !m_storage)
        return false;
    size = m_storageSize;
    return true;
}

// Leaves m_reported and m_steppedBack alone and reports no progress; that is up to the caller.
// Going back is possible within the open file, but not to an earlier one.
Status Vtl15CeimJoinRawDataFeeder::readAt(const Place& place, quint32 n)
{
    if (m_report && m_report->isEndOfFeedForced())
        return Status_Terminated;
    m_mapped = nullptr;
    if (place.file < m_index || place.file >= m_listing->files.size())
        return Status_ArgumentInvalid;
    if (m_index < place.file) {
        // The files between hold nothing the second pass wants.
        m_index = place.file - 1;
        const Status opened = openNext();
        if (opened != Status_Ok)
            return opened;
    }
    if (!m_storage || place.offset + n > m_storageSize)
        return Status_ReadError;
    m_position = place.offset;
    const Status mapped = mapPiece(n);
    if (mapped != Status_Ok)
        return mapped;
    m_position += n;
    return Status_Ok;
}

// Stops at the start of the open file: 5 bytes back from position 3 moves 3. Bytes still in the
// window are then served without another read.
void Vtl15CeimJoinRawDataFeeder::stepBack(quint32 n)
{
    const quint64 back = std::min<quint64>(n, m_position);
    m_position -= back;
    m_steppedBack += back;
}

Vtl15CmtDateTime Vtl15CeimJoinRawDataFeeder::currentDay() const
{
    if (m_index < 0 || m_index >= m_listing->files.size())
        return m_listing->files.isEmpty() ? Vtl15CmtDateTime() : m_listing->files.first().day;
    return m_listing->files.at(m_index).day;
}

bool Vtl15CeimJoinRawDataFeeder::canRead(quint32 n)
{
    if (!m_storage || (m_position >= m_storageSize && m_index + 1 < m_listing->files.size())) {
        if (m_index + 1 >= m_listing->files.size())
            return false;
        if (openNext() != Status_Ok)
            return true;
    }
    // At position 100 with n 100, a file of 202 bytes answers true and one of 201 false.
    return m_storageSize >= m_position + n + 2;
}

quint32 Vtl15CeimJoinRawDataFeeder::clip(quint32 n) const
{
    if (!m_storage)
        return n;
    const quint64 size = m_storageSize;
    if (m_position + n <= size)
        return n;
    if (m_position < size)
        return quint32(size - m_position);
    // At the end of the file n stays whole, so that next() moves on to the following file; 0 would
    // succeed there without moving.
    return n;
}

// Starts at m_position, so after stepBack() it gives the bytes stepped over again. Null means only
// that the bytes are not at hand, not that the file ends.
const uchar* Vtl15CeimJoinRawDataFeeder::peek(quint32 n) const
{
    // The buffer lies inside the current file.
    if (!m_window || m_position < m_windowBegin || m_position + n > m_windowBegin + m_windowSize)
        return nullptr;
    return m_window + (m_position - m_windowBegin);
}

QStringList Vtl15CeimJoinRawDataFeeder::files() const
{
    QStringList names;
    for (const Listing::File& file : m_listing->files)
        names.append(file.name);
    return names;
}

} // namespace Vtl15
