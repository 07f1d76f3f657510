#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35AnalyzerLanguage;

// Codec of the language of an R35-family analyzer's own screens: one code byte (Poland 0,
// United Kingdom 1, Russia 2, Germany 3, China 4, Macau 5, United States 6, Ukraine 7).
class Vtl15CssR35msAnalyzerLanguage_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 1;

    // record must outlive the codec.
    explicit Vtl15CssR35msAnalyzerLanguage_Entire(Vtl15CmsR35AnalyzerLanguage* record);
    ~Vtl15CssR35msAnalyzerLanguage_Entire() override;

    // A country outside the table gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // An empty input gives Status_SizeInvalid, a code outside the table Status_ArgumentInvalid;
    // bytes after the first are ignored.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35AnalyzerLanguage* m_record = nullptr;
};

} // namespace Vtl15
