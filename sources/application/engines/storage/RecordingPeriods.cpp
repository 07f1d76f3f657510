#include "RecordingPeriods.h"

#include "ArchiveEntryNames.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kTimeStampBytes = 8;
constexpr int kPeriodBytes = 2 * kTimeStampBytes;

} // namespace

QVector<Vtl15CmtDateTimeRange> readRecordingPeriods(const Vtl15IeaArchiver& archive, int setCode)
{
    const QString name = a1PeriodsEntryName(setCode);
    QVector<Vtl15CmtDateTimeRange> periods;
    if (archive.entryNames().contains(name)) {
        const QByteArray bytes = archive.readEntry(name);
        const int count = bytes.size() / kPeriodBytes;
        periods.reserve(count);
        const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
        for (int i = 0; i < count; ++i) {
            const uchar* pair = data + i * kPeriodBytes;
            const Vtl15CmtDateTime begin(qFromLittleEndian<quint64>(pair));
            const Vtl15CmtDateTime end(qFromLittleEndian<quint64>(pair + kTimeStampBytes));
            // The range logs a reversed pair (" rFrom:" ... " rTo:") and keeps its end.
            periods.append(Vtl15CmtDateTimeRange(begin, end));
        }
    }
    // Callers take the first period without checking: always give at least the default one.
    if (periods.isEmpty())
        periods.append(Vtl15CmtDateTimeRange());
    return periods;
}

} // namespace Vtl15
