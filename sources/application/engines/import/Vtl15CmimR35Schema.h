#pragma once

#include "Vtl15ImimR35Schema.h"

namespace Vtl15 {

// The aggregate records of an R35-family point whose data form one record (the block headers of
// layout 2): what the point's aggregation checks for the record kind.
class Vtl15CmimR35Schema final : public Vtl15ImimR35Schema
{
public:
    Vtl15CmimR35Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind);

protected:
    bool isRecorded(quint8 measureType, quint8 channel, qint32 valueKind) const override;
};

} // namespace Vtl15
