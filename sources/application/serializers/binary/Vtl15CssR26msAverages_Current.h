#pragma once

#include "Vtl15CmsR26Averages.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the current-value flag of an R26 group in two bytes: bit 4 of the first byte; the
// other bits are 0 and ignored when read, and reading keeps the other three flags.
class Vtl15CssR26msAverages_Current final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 2;

    // averages must outlive the codec.
    explicit Vtl15CssR26msAverages_Current(Vtl15CmsR26Averages* averages);
    ~Vtl15CssR26msAverages_Current() override;

    Status serialize(QByteArray& output) override;
    // Exactly two bytes, else Status_SizeInvalid and no change.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26Averages* m_averages = nullptr;
};

} // namespace Vtl15
