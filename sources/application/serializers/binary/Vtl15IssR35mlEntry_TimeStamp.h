#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15ImlR35Entry;

// Codec of a log entry's time stamp as the analyzer log writes it: "yyyy-MM-dd hh:mm:ss"
// (nothing for an invalid time stamp). Writing only.
class Vtl15IssR35mlEntry_TimeStamp : public Vtl15IssR35Serializer
{
public:
    // entry must outlive the codec.
    explicit Vtl15IssR35mlEntry_TimeStamp(const Vtl15ImlR35Entry* entry);
    ~Vtl15IssR35mlEntry_TimeStamp() override;

    Status serialize(QByteArray& output) override;
    // Status_NotSupported.
    Status deserialize(const QByteArray& input) override;

private:
    const Vtl15ImlR35Entry* m_entry = nullptr;
};

} // namespace Vtl15
