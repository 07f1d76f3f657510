#include "R35GroupBytes.h"

#include "BinaryLogging.h"
#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CssR35msParameterConfig_Entire.h"
#include "Vtl15CssmgFloat.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {
namespace R35GroupBytes {

namespace {
bool fits(const QByteArray& input, int offset, int size)
{
    return offset >= 0 && size >= 0 && offset <= input.size() - size;
}
} // namespace

void appendUInt8(QByteArray& output, quint8 value)
{
    output.append(char(value));
}

void appendUInt16(QByteArray& output, quint16 value)
{
    uchar bytes[2];
    qToLittleEndian(value, bytes);
    output.append(reinterpret_cast<const char*>(bytes), 2);
}

void appendUInt32(QByteArray& output, quint32 value)
{
    uchar bytes[4];
    qToLittleEndian(value, bytes);
    output.append(reinterpret_cast<const char*>(bytes), 4);
}

Status appendFloat(QByteArray& output, float value)
{
    return Vtl15CssmgFloat(&value).appendTo(output);
}

Status readUInt8(const QByteArray& input, int offset, quint8& value)
{
    if (!fits(input, offset, 1))
        return Status_SizeInvalid;
    value = quint8(input.at(offset));
    return Status_Ok;
}

Status readUInt16(const QByteArray& input, int offset, quint16& value)
{
    if (!fits(input, offset, 2))
        return Status_SizeInvalid;
    value = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(input.constData()) + offset);
    return Status_Ok;
}

Status readUInt32(const QByteArray& input, int offset, quint32& value)
{
    if (!fits(input, offset, 4))
        return Status_SizeInvalid;
    value = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(input.constData()) + offset);
    return Status_Ok;
}

Status readFloat(const QByteArray& input, int offset, float& value)
{
    if (!fits(input, offset, 4))
        return Status_SizeInvalid;
    float read = 0.0f;
    const Status status = Vtl15CssmgFloat(&read).deserialize(input.mid(offset, 4));
    if (status == Status_Ok)
        value = read;
    return status;
}

Status appendFloatSlots(QByteArray& output, const QVector<float>& values, int slotCount,
                        SlotFill fill)
{
    if (values.size() > slotCount || (fill == SlotFill::Exact && values.size() != slotCount)) {
        qCDebug(lcSerializersBinary) << "a:" << values.size() << "e:" << slotCount;
        return Status_SizeInvalid;
    }
    QByteArray bytes;
    for (int i = 0; i < slotCount; ++i) {
        const Status status = appendFloat(bytes, i < values.size() ? values.at(i) : 0.0f);
        if (status != Status_Ok)
            return status;
    }
    output.append(bytes);
    return Status_Ok;
}

Status readFloatSlots(const QByteArray& input, int slotCount, QVector<float>& values)
{
    Status status = checkSize(input.size(), slotCount * 4);
    if (status != Status_Ok)
        return status;
    if (values.size() > slotCount) {
        qWarning() << "Invalid size:" << input.size() << "not eq" << values.size() * 4;
        return Status_SizeInvalid;
    }
    QVector<float> read = values;
    for (int i = 0; i < read.size(); ++i) {
        status = readFloat(input, i * 4, read[i]);
        if (status != Status_Ok)
            return status;
    }
    values = read;
    return Status_Ok;
}

Status appendConfig(QByteArray& output, const Vtl15CmsR35GroupBase& group)
{
    Vtl15CmsR35ParameterConfig config = group.parameterConfig();
    return Vtl15CssR35msParameterConfig_Entire(&config).appendTo(output);
}

Status readConfig(const QByteArray& input, Vtl15CmsR35GroupBase& group)
{
    Vtl15CmsR35ParameterConfig config;
    const Status status = Vtl15CssR35msParameterConfig_Entire(&config).deserialize(input.left(2));
    if (status == Status_Ok)
        group.setParameterConfig(config);
    return status;
}

Status checkSize(int size, int expected)
{
    if (size == expected)
        return Status_Ok;
    qCDebug(lcSerializersBinary) << "a:" << size << "e:" << expected;
    return Status_SizeInvalid;
}

} // namespace R35GroupBytes
} // namespace Vtl15
