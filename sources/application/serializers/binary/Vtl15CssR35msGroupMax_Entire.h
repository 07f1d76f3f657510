#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GroupMax;

// Codec of an R35 maximum group: parameter word and one value.
class Vtl15CssR35msGroupMax_Entire : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 6;

    // record must outlive the codec.
    explicit Vtl15CssR35msGroupMax_Entire(Vtl15CmsR35GroupMax* record);
    ~Vtl15CssR35msGroupMax_Entire() override;

    // Parameter word and fields; a field that fails leaves output unchanged and gives its status.
    Status serialize(QByteArray& output) override;
    // Exactly kSizeBytes bytes, else Status_SizeInvalid and nothing changes. Fields are read in
    // order and stored one by one; the first failing field ends the read with its status.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35GroupMax* m_record = nullptr;
};

} // namespace Vtl15
