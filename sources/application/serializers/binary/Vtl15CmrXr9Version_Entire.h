#pragma once

#include "Vtl15ImgXr9Serializer.h"

namespace Vtl15 {

class Vtl15CmsXr9Version;

// Codec of the XR-9 version record: 16 bytes: prefix 0-3, firmware 5-8, marks 9 and 10.
class Vtl15CmrXr9Version_Entire final : public Vtl15ImgXr9Serializer
{
public:
    static constexpr int kBytes = 16;
    // record must outlive the codec.
    explicit Vtl15CmrXr9Version_Entire(Vtl15CmsXr9Version* record);
    ~Vtl15CmrXr9Version_Entire() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
    bool isSizeValid(const QByteArray& bytes) const override;

private:
    Vtl15CmsXr9Version* m_record = nullptr;
};

} // namespace Vtl15
