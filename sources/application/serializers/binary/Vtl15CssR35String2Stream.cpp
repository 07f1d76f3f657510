#include "Vtl15CssR35String2Stream.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr ushort kLastLatin1Character = 0x00FF;

// The bytes of [position, position + length) that exist, cut before the first terminator.
QByteArray field(const QByteArray& bytes, int position, int length, char terminator)
{
    if (position < 0 || length <= 0 || position >= bytes.size())
        return QByteArray();
    QByteArray part = bytes.mid(position, length);
    const int end = part.indexOf(terminator);
    if (end >= 0)
        part.truncate(end);
    return part;
}

bool fits(const QByteArray& bytes, int position, int length)
{
    return position >= 0 && length > 0 && position <= bytes.size() - length;
}

quint8 lowByteOf(const QByteArray& bytes, int position, int length)
{
    quint32 value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | quint8(bytes.at(position + i));
    return quint8(value & 0xFF);
}

} // namespace

Vtl15CssR35String2Stream::~Vtl15CssR35String2Stream() = default;

Status Vtl15CssR35String2Stream::writeLatin1(QByteArray& output, const QString& text, int width,
                                             char fill)
{
    // The conversion would put a question mark where a character has no Latin-1 byte: the
    // analyzer would then hold another network name, key or number than the one given. The text
    // is not logged, as it may be a key.
    for (const QChar character : text) {
        if (character.unicode() > kLastLatin1Character) {
            qWarning() << "text holds a character outside Latin-1";
            return Status_ArgumentInvalid;
        }
    }
    const QByteArray bytes = text.toLatin1();
    if (width < 0 || bytes.size() > width) {
        qWarning() << "serialized size" << bytes.size() << "exceeds specified width" << width;
        return Status_ArgumentInvalid;
    }
    output = bytes + QByteArray(width - bytes.size(), fill);
    return Status_Ok;
}

Status Vtl15CssR35String2Stream::readLatin1(QString& text, const QByteArray& bytes, int position,
                                            int length, char terminator)
{
    text = QString::fromLatin1(field(bytes, position, length, terminator));
    return Status_Ok;
}

Status Vtl15CssR35String2Stream::readVersion(QString& text, const QByteArray& bytes,
                                             int majorPosition, int minorPosition, int majorLength,
                                             int minorLength)
{
    if (!fits(bytes, majorPosition, majorLength) || !fits(bytes, minorPosition, minorLength))
        return Status_SizeInvalid;
    text = QStringLiteral("%1.%2")
               .arg(lowByteOf(bytes, majorPosition, majorLength))
               .arg(lowByteOf(bytes, minorPosition, minorLength), 2, 10, QLatin1Char('0'));
    return Status_Ok;
}

Status Vtl15CssR35String2Stream::writeUtf8(QByteArray& output, const QString& text, int width)
{
    if (width < 1) {
        qWarning() << "invalid field width:" << width;
        return Status_ArgumentInvalid;
    }
    QString shortened = text;
    QByteArray bytes = shortened.toUtf8();
    while (bytes.size() >= width) {
        qWarning() << "serialized size" << bytes.size() << "exceeds specified width" << width
                   << ". String will be truncated";
        // Drop a whole character: a surrogate pair goes at once, so no half of it is encoded.
        int cut = 1;
        if (shortened.size() >= 2 && shortened.at(shortened.size() - 1).isLowSurrogate()
            && shortened.at(shortened.size() - 2).isHighSurrogate())
            cut = 2;
        shortened.chop(cut);
        bytes = shortened.toUtf8();
    }
    output = bytes + QByteArray(width - bytes.size(), '\0');
    return Status_Ok;
}

Status Vtl15CssR35String2Stream::readUtf8(QString& text, const QByteArray& bytes, int position,
                                          int length)
{
    text = QString::fromUtf8(field(bytes, position, length, '\0'));
    return Status_Ok;
}

Status Vtl15CssR35String2Stream::readUtf8(QString& text, const QByteArray& bytes)
{
    return readUtf8(text, bytes, 0, bytes.size());
}

} // namespace Vtl15
