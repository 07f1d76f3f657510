#pragma once

#include "Vtl15ImgXr9Serializer.h"

namespace Vtl15 {

class Vtl15CmsXr9DeviceList;

// Codec of the XR-9 device list record: 1 byte (none in range) or 7 bytes per analyzer, up to 8.
class Vtl15CmrXr9DeviceList_Entire final : public Vtl15ImgXr9Serializer
{
public:
    static constexpr int kEntryBytes = 7;
    // record must outlive the codec.
    explicit Vtl15CmrXr9DeviceList_Entire(Vtl15CmsXr9DeviceList* record);
    ~Vtl15CmrXr9DeviceList_Entire() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
    bool isSizeValid(const QByteArray& bytes) const override;

private:
    Vtl15CmsXr9DeviceList* m_record = nullptr;
};

} // namespace Vtl15
