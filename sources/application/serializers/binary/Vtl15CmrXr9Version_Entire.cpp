/*
 * Lays out the version text in fixed columns and cuts it up again: 4 bytes of prefix, a blank, 4
 * bytes of firmware version, two marks of 1 byte and 5 blanks, 16 in all. Writing pads with spaces
 * and reading keeps them, so a shorter text comes back with trailing spaces.
 */
#include "Vtl15CmrXr9Version_Entire.h"

#include "Vtl15CmsXr9Version.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmrXr9Version_Entire::Vtl15CmrXr9Version_Entire(Vtl15CmsXr9Version* record)
    : m_record(record)
{
}

Vtl15CmrXr9Version_Entire::~Vtl15CmrXr9Version_Entire() = default;

bool Vtl15CmrXr9Version_Entire::isSizeValid(const QByteArray& bytes) const
{
    return bytes.size() == kBytes;
}

namespace {

// The text of a field up to its first zero byte, as UTF-8; trailing spaces are kept.
QString fieldText(const QByteArray& bytes, int offset, int length)
{
    QByteArray field = bytes.mid(offset, length);
    const int end = field.indexOf('\0');
    if (end >= 0)
        field.truncate(end);
    return QString::fromUtf8(field);
}

// The last argument cuts longer text to length, so the columns after it keep their offsets: at
// length 4, 1.10.2 becomes 1.10 and 1.2 gets one space.
QByteArray padded(const QString& text, int length)
{
    return text.toLocal8Bit().leftJustified(length, ' ', true);
}

} // namespace

Status Vtl15CmrXr9Version_Entire::serialize(QByteArray& output)
{
    QByteArray bytes;
    bytes.append(padded(m_record->prefixText(), Vtl15CmsXr9Version::kPrefixChars));
    bytes.append(' ');
    bytes.append(padded(m_record->firmwareVersion(), Vtl15CmsXr9Version::kFirmwareChars));
    bytes.append(padded(m_record->firstMark(), Vtl15CmsXr9Version::kMarkChars));
    bytes.append(padded(m_record->secondMark(), Vtl15CmsXr9Version::kMarkChars));
    bytes.append(QByteArray(5, ' '));
    output = bytes;
    return Status_Ok;
}

Status Vtl15CmrXr9Version_Entire::deserialize(const QByteArray& input)
{
    if (!isSizeValid(input)) {
        qWarning() << "invalid size."
                   << "e:" << kBytes << "a:" << input.size();
        return Status_SizeInvalid;
    }
    // A fresh record replaces the old one whole; the blank at byte 4 and the tail from byte 11 are
    // not read.
    Vtl15CmsXr9Version version;
    version.setPrefixText(fieldText(input, 0, 4));
    version.setFirmwareVersion(fieldText(input, 5, 4));
    version.setFirstMark(fieldText(input, 9, 1));
    version.setSecondMark(fieldText(input, 10, 1));
    *m_record = version;
    return Status_Ok;
}

} // namespace Vtl15
