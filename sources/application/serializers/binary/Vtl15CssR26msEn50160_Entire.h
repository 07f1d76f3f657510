#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26En50160;

// Codec of the R26 EN 50160 limits (142 bytes): seven of the eight tolerances (the seventh,
// index 6, has no place), the harmonics time limit and the 49 harmonic limits as float16 x10,
// the three voltage event tolerances, the long/short interruption threshold and the oscillogram
// flags.
class Vtl15CssR26msEn50160_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 142;

    // record must outlive the codec.
    explicit Vtl15CssR26msEn50160_Entire(Vtl15CmsR26En50160* record);
    ~Vtl15CssR26msEn50160_Entire() override;

    // Limits not exactly 49 log "invalid vector size:" and give Status_ArgumentInvalid; a value
    // whose tenfold has no 16-bit form gives Status_ArgumentInvalid. Output unchanged on failure.
    Status serialize(QByteArray& output) override;
    // Exactly 142 bytes, else Status_SizeInvalid. Each tolerance of the image is read into a new
    // tolerance (0, 0, 0), so the values its form does not carry become 0; tolerance 6 is kept.
    // The record changes only when the whole image was read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26En50160* m_record = nullptr;
};

} // namespace Vtl15
