#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// The fixed-width text fields of the R35 payloads: Latin-1 fields padded with a fill byte and
// refused when too long, UTF-8 fields padded with NUL and shortened character by character. The
// readers never read outside the given bytes.
class Vtl15CssR35String2Stream
{
public:
    virtual ~Vtl15CssR35String2Stream();

    // output becomes text as Latin-1 followed by fill bytes up to exactly width bytes. A text
    // longer than width logs "serialized size n exceeds specified width w", one with a character
    // outside Latin-1 logs "text holds a character outside Latin-1"; both give
    // Status_ArgumentInvalid with output unchanged.
    static Status writeLatin1(QByteArray& output, const QString& text, int width, char fill);
    // The Latin-1 text of the bytes [position, position + length), fewer when the bytes end, cut
    // before the first terminator byte.
    static Status readLatin1(QString& text, const QByteArray& bytes, int position, int length,
                             char terminator);
    // The text "<major>.<minor>", the minor part padded with '0' to two digits (bytes 1 and 5
    // give "1.05"). Each part is its bytes read most significant first, reduced to the low
    // 8 bits. Parts outside the bytes give Status_SizeInvalid and text is unchanged.
    static Status readVersion(QString& text, const QByteArray& bytes, int majorPosition,
                              int minorPosition, int majorLength, int minorLength);
    // output becomes text as UTF-8 in exactly width bytes, NUL padded and always ending with at
    // least one NUL: while the UTF-8 form has width bytes or more, the warning "serialized size
    // n exceeds specified width w . String will be truncated" is logged and the last character
    // is dropped. A width below 1 gives Status_ArgumentInvalid.
    static Status writeUtf8(QByteArray& output, const QString& text, int width);
    // The UTF-8 text of the bytes [position, position + length), fewer when the bytes end, cut
    // before the first NUL.
    static Status readUtf8(QString& text, const QByteArray& bytes, int position, int length);
    // The same over all of bytes.
    static Status readUtf8(QString& text, const QByteArray& bytes);
};

} // namespace Vtl15
