#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15ImlR26Entry;

// Codec of an R26 log entry's time stamp as the analyzer log writes it: the local date-time as
// "yyyy-MM-dd hh:mm:ss" in Latin-1. Writing only.
class Vtl15IssR26mlEntry_TimeStamp : public Vtl15IssR26Serializer
{
public:
    // entry must outlive the codec.
    explicit Vtl15IssR26mlEntry_TimeStamp(const Vtl15ImlR26Entry* entry);
    ~Vtl15IssR26mlEntry_TimeStamp() override;

    // An invalid time stamp leaves output unchanged; Status_Ok either way.
    Status serialize(QByteArray& output) override;
    // Status_NotSupported.
    Status deserialize(const QByteArray& input) override;

private:
    const Vtl15ImlR26Entry* m_entry = nullptr;
};

} // namespace Vtl15
