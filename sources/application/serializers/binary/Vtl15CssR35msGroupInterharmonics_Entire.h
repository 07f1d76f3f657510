#pragma once

#include "Vtl15IssR35Serializer.h"

#include <memory>

namespace Vtl15 {

class Vtl15CmsR35GroupInterharmonics;
class Vtl15CmsR35InterharmonicsThresholds;

// Codec of the R35 interharmonics group: parameter word and the threshold slots (older point
// images).
class Vtl15CssR35msGroupInterharmonics_Entire : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 206;

    // record must outlive the codec.
    explicit Vtl15CssR35msGroupInterharmonics_Entire(Vtl15CmsR35GroupInterharmonics* record);
    ~Vtl15CssR35msGroupInterharmonics_Entire() override;

    // A threshold vector longer than the slots gives Status_SizeInvalid; output is unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly sizeBytes() bytes, else Status_SizeInvalid and nothing changes. The parameter word
    // is stored before the thresholds are read.
    Status deserialize(const QByteArray& input) override;

    int sizeBytes() const { return m_sizeBytes; }

protected:
    Vtl15CssR35msGroupInterharmonics_Entire(Vtl15CmsR35GroupInterharmonics* record, int sizeBytes);
    // The codec of the threshold slots of this layout.
    virtual std::unique_ptr<Vtl15IssR35Serializer>
    thresholdsCodec(Vtl15CmsR35InterharmonicsThresholds* thresholds) const;

private:
    // Binds thresholdsCodec of this object for the shared group reader and writer.
    auto codecFactory() const
    {
        return [this](auto* thresholds) { return thresholdsCodec(thresholds); };
    }

    Vtl15CmsR35GroupInterharmonics* m_record = nullptr;
    int m_sizeBytes = kSizeBytes;
};

} // namespace Vtl15
