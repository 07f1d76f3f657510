/*
 * Appends single numbers to a growing image and reads them back from a given offset. Floats and
 * scaled floats go through their field codecs, words are converted here, and the readers share one
 * bounds-aware slice helper.
 */
#include "R26ImageFields.h"

#include "Vtl15CssmgFloat.h"
#include "Vtl15CssmgFloat16.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

// The bytes of one field, or fewer when the image ends before it (the field codecs refuse them).
QByteArray fieldBytes(const QByteArray& image, int offset, int sizeBytes)
{
    // An offset equal to the size passes and yields an empty slice, as does one outside the image.
    if (offset < 0 || offset > image.size())
        return QByteArray();
    return image.mid(offset, sizeBytes);
}

} // namespace

void appendR26Float(QByteArray& image, float value)
{
    Vtl15CssmgFloat(&value).appendTo(image);
}

Status appendR26Float16(QByteArray& image, float value)
{
    // The value 12.34 becomes 123.4 and is stored as 123, which reads back as 12.3.
    return Vtl15CssmgFloat16(&value, kR26Float16Scale, Vtl15CssmgFloat16::Rounding_Nearest)
        .appendTo(image);
}

void appendR26Word(QByteArray& image, quint16 value)
{
    uchar bytes[kR26WordSizeBytes];
    qToLittleEndian(value, bytes);
    image.append(reinterpret_cast<const char*>(bytes), kR26WordSizeBytes);
}

Status readR26Float(const QByteArray& image, int offset, float& value)
{
    return Vtl15CssmgFloat(&value).deserialize(fieldBytes(image, offset, kR26FloatSizeBytes));
}

Status readR26Float16(const QByteArray& image, int offset, float& value)
{
    return Vtl15CssmgFloat16(&value, kR26Float16Scale, Vtl15CssmgFloat16::Rounding_Nearest)
        .deserialize(fieldBytes(image, offset, kR26Float16SizeBytes));
}

Status readR26Word(const QByteArray& image, int offset, quint16& value)
{
    const QByteArray bytes = fieldBytes(image, offset, kR26WordSizeBytes);
    // The conversion below always reads two bytes, so a shorter slice must be turned away first.
    if (bytes.size() != kR26WordSizeBytes)
        return Status_SizeInvalid;
    value = qFromLittleEndian<quint16>(bytes.constData());
    return Status_Ok;
}

} // namespace Vtl15
