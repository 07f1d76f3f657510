/*
 * Turns raw bytes from a meter's card into a caption, a recording head, a time range and a local
 * file name. Fixed-size text fields and log lines are cut at their first zero byte before they are
 * decoded. The log's start and stop lines are matched by two patterns with the same seven
 * captures, which one helper converts to a time.
 */
#include "LinuxMeterCardTexts.h"

#include "Vtl15CmtDateTime.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QRegularExpression>

namespace Vtl {
namespace LinuxMeterCardTexts {

namespace {

using Vtl15::Vtl15CmtDateTime;

const QRegularExpression kStartLine(QStringLiteral(
    "^M0[0-9]{1}1 ([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2}).([0-9]{1,3})"));
const QRegularExpression kStopLine(QStringLiteral(
    "^M1[0-9]{1}1 ([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2}).([0-9]{1,3})"));
// The recording's name and standard flag in its configuration file.
constexpr int kNameOffset = 2;
constexpr int kNameBytes = 256;
constexpr int kStandardOffset = 404;

// The text before the first zero byte.
QByteArray untilZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// Relies on captures 1 to 7 being year, month, day, hour, minute, second and millisecond; both
// patterns must keep that order.
Vtl15CmtDateTime timeOf(const QRegularExpressionMatch& match)
{
    Vtl15CmtDateTime time;
    time.setDateTime(quint16(match.captured(1).toUInt()), quint8(match.captured(2).toUInt()),
                     quint8(match.captured(3).toUInt()), quint8(match.captured(4).toUInt()),
                     quint8(match.captured(5).toUInt()), quint8(match.captured(6).toUInt()),
                     quint16(match.captured(7).toUInt()));
    return time;
}

} // namespace

QString screenshotCaption(const QByteArray& file, qint64 captionSize)
{
    // The bound turns a negative size into 0 and one beyond the bytes read into the file's size.
    const int size = int(qBound<qint64>(0, captionSize, file.size()));
    return QString::fromUtf8(untilZero(file.left(size)));
}

RecordingHead recordingHead(const QByteArray& configuration)
{
    RecordingHead head;
    head.name = QString::fromLatin1(untilZero(configuration.mid(kNameOffset, kNameBytes)));
    const quint8 flag =
        configuration.size() > kStandardOffset ? quint8(configuration.at(kStandardOffset)) : 0;
    // 0x10 becomes "10" and reads as 10, so true; 0x1A becomes "1a", which fails to parse as
    // decimal, gives 0 and so false.
    head.standard = QString::number(flag, 16).toUInt(nullptr, 10) != 0;
    return head;
}

Vtl15::Vtl15CmtDateTimeRange recordingRange(const QByteArray& logHead)
{
    Vtl15CmtDateTime start;
    Vtl15CmtDateTime stop;
    for (const QByteArray& line : logHead.split('\n')) {
        const QString text = QString::fromLatin1(untilZero(line));
        const QRegularExpressionMatch started = kStartLine.match(text);
        // A later start line replaces an earlier one until the first stop line ends the loop, so
        // the range starts at the last start before that stop.
        if (started.hasMatch())
            start = timeOf(started);
        const QRegularExpressionMatch stopped = kStopLine.match(text);
        if (stopped.hasMatch()) {
            stop = timeOf(stopped);
            break;
        }
    }
    if (stop < start) {
        qWarning() << " rFrom:" << start << ">"
                   << " rTo:" << stop;
        return Vtl15::Vtl15CmtDateTimeRange(stop, stop);
    }
    return Vtl15::Vtl15CmtDateTimeRange(start, stop);
}

QString screenshotFileName(const QString& caption, const QString& fallback)
{
    // A caption such as "a/b.png" is reduced to "b.png"; one ending in a slash leaves nothing and
    // leads to the fallback.
    QString name = QFileInfo(caption).fileName();
    name.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")));
    name = name.trimmed();
    // Tested only after the removal and trimming, since a caption like "?.." turns into ".."
    // there.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return fallback;
    return name;
}

} // namespace LinuxMeterCardTexts
} // namespace Vtl
