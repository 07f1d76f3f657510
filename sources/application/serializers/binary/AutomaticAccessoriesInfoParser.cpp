#include "AutomaticAccessoriesInfoParser.h"

#include "AutomaticAccessoriesInfoDataContainer.h"
#include "R35GroupBytes.h"

namespace Vtl {

using namespace Vtl15;

AutomaticAccessoriesInfoParser::AutomaticAccessoriesInfoParser(
    AutomaticAccessoriesInfoDataContainer* container)
    : m_container(container)
{
}

AutomaticAccessoriesInfoParser::~AutomaticAccessoriesInfoParser() = default;

Status AutomaticAccessoriesInfoParser::serialize(QByteArray& output)
{
    if (m_container == nullptr)
        return Status_ArgumentInvalid;
    if (m_container->accessoryCount() != m_container->adcValueCount())
        return Status_SizeInvalid;
    QByteArray bytes;
    for (int i = 0; i < m_container->accessoryCount(); ++i)
        R35GroupBytes::appendUInt8(bytes, m_container->accessoryId(i));
    for (int i = 0; i < m_container->adcValueCount(); ++i)
        R35GroupBytes::appendUInt16(bytes, m_container->adcValue(i));
    output = bytes;
    return Status_Ok;
}

Status AutomaticAccessoriesInfoParser::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_container == nullptr)
        return Status_ArgumentInvalid;
    const int identifiers = m_container->accessoryCount();
    const int readings = m_container->adcValueCount();
    // The container keeps eight of each; a container of other counts would not fit the payload.
    if (identifiers + 2 * readings != kSizeBytes)
        return Status_SizeInvalid;
    for (int i = 0; i < identifiers; ++i)
        m_container->setAccessoryId(i, quint8(input.at(i)));
    for (int i = 0; i < readings; ++i) {
        quint16 value = 0;
        R35GroupBytes::readUInt16(input, identifiers + 2 * i, value);
        m_container->setAdcValue(i, value);
    }
    return Status_Ok;
}

} // namespace Vtl
