#pragma once

#include "Vtl15ImimR35Schema.h"

namespace Vtl15 {

// The aggregate records of an R35-family point that stores its data in separate records (the
// block headers of layouts 4 and 5): kind 0 the user's aggregation, 1 the norm record, 2 the
// fast stream. Another kind holds the leading columns only, with the warning "Unsupported
// aggregaton data:" and the kind once.
class Vtl15CmimR35SchemaSeparate final : public Vtl15ImimR35Schema
{
public:
    Vtl15CmimR35SchemaSeparate(const Vtl15IestA1SchemaSettings& settings, int recordKind);

protected:
    // Kind 0: what the user's aggregation checks, less the norm record's extras; kind 1: what the
    // norm forces and those extras; kind 2: what the norm forces under IEEE 519, else the
    // micro-installation statistics of the fast stream. The archive's schemas of the three row
    // families ask the same, so that every stored column finds its source.
    bool isRecorded(quint8 measureType, quint8 channel, qint32 valueKind) const override;
};

} // namespace Vtl15
