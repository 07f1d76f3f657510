#pragma once

#include "Vtl15IeimRawDataFeeder.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15ImimFeedReport;

// Feeds the day files of a recording as one stream: the files' bytes back to back, each byte
// belonging to the day of its file. A record never needs to span two files, but may (the stream
// is contiguous). Tells the report the bytes it fed and ends with Status_Terminated once the
// report's end-of-feed flag is set.
class Vtl15CeimRawDataFeeder final : public Vtl15IeimRawDataFeeder
{
public:
    // report may be null.
    explicit Vtl15CeimRawDataFeeder(Vtl15ImimFeedReport* report = nullptr);

    // Appends a day file; day is any instant of its UTC day.
    void addDay(Vtl15CmtDateTime day, const QByteArray& bytes);

    Status next(quint32 n) override;
    void stepBack(quint32 n) override;
    const uchar* current() const override;
    Vtl15CmtDateTime currentDay() const override;
    QStringList list() const override { return QStringList(); }
    quint64 size() const override { return quint64(m_bytes.size()); }

private:
    struct Day
    {
        qint64 begin = 0;
        Vtl15CmtDateTime day;
    };

    Vtl15ImimFeedReport* m_report = nullptr;
    QByteArray m_bytes;
    QVector<Day> m_days;
    qint64 m_position = 0;
    qint64 m_current = -1;
};

} // namespace Vtl15
