#pragma once

#include "IedDataStorage.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IeimRawDataFeeder.h"

#include <QtCore/QObject>
#include <QtCore/QVector>

#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15IeimRawArchive;
class Vtl15ImimFeedReport;

// Feeds the part files of one data kind of a recording (day folders, parts 00 to 99 of each day)
// as one stream: days in ascending order, the parts of a day in part order. A record never spans
// two files: bytes at the end of a file too few for the next piece are skipped. Pieces stepped
// back over and read again are reported as progress only once. Importer thread only; the
// report's end-of-feed flag is polled at every read.
class Vtl15CeimJoinRawDataFeeder final : public QObject, public Vtl15IeimRawDataFeeder
{
    Q_OBJECT

public:
    static constexpr int kPartCount = 100;

    // format: a QDate format naming a day's part file with "%1" left for the two-digit part
    // number, or without "%1" the day's one whole file. Files are looked for on every day from the day of the range's begin through the day
    // of its end. The raw archive and the report (may be null) must outlive the feeder.
    Vtl15CeimJoinRawDataFeeder(const Vtl15IeimRawArchive* raw, const Vtl15CmtDateTimeRange& days,
                               const QString& format, Vtl15ImimFeedReport* report);
    ~Vtl15CeimJoinRawDataFeeder() override;

    // The files a feeder of the format over the days feeds, as that feeder's construction finds
    // them; the raw archive lists its names and sizes once, so a listing stays what a new one
    // would find for as long as the raw archive lives.
    struct Listing
    {
        struct File
        {
            Vtl15CmtDateTime day;
            QString name;
            quint64 size = 0;
        };
        QVector<File> files;
        QStringList emptyFiles;
        quint64 totalSize = 0;
    };
    static std::shared_ptr<const Listing> listing(const Vtl15IeimRawArchive* raw,
                                                  const Vtl15CmtDateTimeRange& days,
                                                  const QString& format);
    // Feeds the files of a listing made from the raw archive (null: none).
    Vtl15CeimJoinRawDataFeeder(const Vtl15IeimRawArchive* raw, std::shared_ptr<const Listing> files,
                               Vtl15ImimFeedReport* report);

    Status next(quint32 n) override;
    void stepBack(quint32 n) override;
    const uchar* current() const override { return m_mapped; }
    Vtl15CmtDateTime currentDay() const override;
    // The files of the range that exist but are empty.
    QStringList list() const override { return m_listing->emptyFiles; }
    quint64 size() const override { return m_listing->totalSize; }

    // Whether the current file (after moving on from a used-up one) still holds n + 2 bytes.
    bool canRead(quint32 n) override;
    // n, or what is left of the current file when that is less.
    quint32 clip(quint32 n) const override;
    // From the buffer held only: null when it does not cover the n bytes.
    const uchar* peek(quint32 n) const override;
    bool readsByPlace() const override { return true; }
    bool currentPlace(Place& place) const override;
    quint64 progressReported() const override { return m_reported; }
    // Moves on to the place's file when it lies ahead (earlier files are not read again).
    Status readAt(const Place& place, quint32 n) override;
    bool currentFileSize(quint64& size) const override;
    // The names of the files that will be fed, in order.
    QStringList files() const;

private:
    // Bytes read ahead at once when a piece lies outside the buffer held.
    static constexpr quint64 kWindowBytes = 1024 * 1024;

    // Lets go of the bytes held; current() is null after it.
    void release();
    Status openNext();
    // Whether the buffer holds size bytes, grown to them when it is smaller.
    bool reserve(quint64 size);
    // Points current() at the n bytes at the position, from the buffer held or a new one.
    Status mapPiece(quint32 n);

    const Vtl15IeimRawArchive* m_raw = nullptr;
    Vtl15ImimFeedReport* m_report = nullptr;
    // Never null.
    std::shared_ptr<const Listing> m_listing;
    int m_index = -1;
    IedDataStoragePtr m_storage;
    quint64 m_storageSize = 0;
    quint64 m_position = 0;
    // The feeder's own buffer, kept from piece to piece and from file to file: bytes read into
    // memory already in use, not into fresh pages each time.
    std::vector<uchar> m_buffer;
    // The bytes [m_windowBegin, m_windowBegin + m_windowSize) of the current file, in m_buffer.
    const uchar* m_window = nullptr;
    quint64 m_windowBegin = 0;
    quint64 m_windowSize = 0;
    const uchar* m_mapped = nullptr;
    quint64 m_steppedBack = 0;
    quint64 m_reported = 0;
};

} // namespace Vtl15
