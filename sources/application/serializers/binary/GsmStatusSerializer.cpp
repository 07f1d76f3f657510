#include "GsmStatusSerializer.h"

#include "GsmStatus.h"
#include "R35GroupBytes.h"

using namespace Vtl15;

namespace {
constexpr int kOperatorOffset = 1;
constexpr int kOperatorBytes = 6;
constexpr int kLevelOffset = 7;
constexpr int kFlagsOffset = 8;
} // namespace

GsmStatusSerializer::GsmStatusSerializer(GsmStatus* record)
    : m_record(record)
{
}

GsmStatusSerializer::~GsmStatusSerializer() = default;

Status GsmStatusSerializer::serialize(QByteArray& output)
{
    output.clear();
    return Status_Ok;
}

Status GsmStatusSerializer::deserialize(const QByteArray& input)
{
    if (input.size() < kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray name = input.mid(kOperatorOffset, kOperatorBytes);
    const int end = name.indexOf('\0');
    if (end >= 0)
        name.truncate(end);
    quint32 flags = 0;
    R35GroupBytes::readUInt32(input, kFlagsOffset, flags);
    m_record->setState(quint8(input.at(0)));
    m_record->setNetworkOperator(name.toStdString());
    m_record->setLevel(quint8(input.at(kLevelOffset)));
    m_record->setFlags(flags);
    return Status_Ok;
}
