#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl {

class AutomaticAccessoriesInfoDataContainer;

// Codec of the accessories an R35-family analyzer detected (24 bytes): the eight accessory
// identifiers, one byte each, then the eight ADC readings, 16-bit little-endian.
class AutomaticAccessoriesInfoParser final : public Vtl15::Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 24;

    // container must outlive the codec.
    explicit AutomaticAccessoriesInfoParser(AutomaticAccessoriesInfoDataContainer* container);
    ~AutomaticAccessoriesInfoParser() override;

    // Unequal counts of identifiers and readings give Status_SizeInvalid.
    Vtl15::Status serialize(QByteArray& output) override;
    // Exactly 24 bytes, else Status_SizeInvalid and the container is unchanged.
    Vtl15::Status deserialize(const QByteArray& input) override;

private:
    AutomaticAccessoriesInfoDataContainer* m_container = nullptr;
};

} // namespace Vtl
