#include "Vtl15CssR35mfFileRead_Answer.h"

#include "BinaryLogging.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

Vtl15CssR35mfFileRead_Answer::Vtl15CssR35mfFileRead_Answer(Vtl15CmfR35FileRead* record)
    : Vtl15IssR35mfFileRead(record)
{
}

Vtl15CssR35mfFileRead_Answer::~Vtl15CssR35mfFileRead_Answer() = default;

Status Vtl15CssR35mfFileRead_Answer::serialize(QByteArray& output)
{
    if (record() == nullptr || record()->data().size() > kLargestDataBytes)
        return Status_ArgumentInvalid;
    uchar count[kCountBytes];
    qToLittleEndian(quint16(record()->data().size()), count);
    output = QByteArray(reinterpret_cast<const char*>(count), kCountBytes) + record()->data();
    return Status_Ok;
}

Status Vtl15CssR35mfFileRead_Answer::deserialize(const QByteArray& input)
{
    if (input.size() < kCountBytes)
        return Status_SizeInvalid;
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    const int count = qFromLittleEndian<quint16>(input.constData());
    if (count > kLargestDataBytes || input.size() != kCountBytes + count) {
        qCDebug(lcSerializersBinary);
        return Status_ArgumentInvalid;
    }
    record()->setData(input.mid(kCountBytes));
    return Status_Ok;
}

} // namespace Vtl15
