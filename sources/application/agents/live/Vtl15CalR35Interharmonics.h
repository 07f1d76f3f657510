#pragma once

#include "Vtl15Status.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CmlR35;

// Fills the live interharmonics data of the wires the interharmonics view shows (their user
// settings active) from the per-wire harmonics records of the R35 live data: the 51 voltage
// groups and, where currents are measured, the current groups, as values, percent of the RMS
// value and percent of the fundamental, and the TID figures. The other wires end with cleared
// data. Stateless; GUI thread. A QObject only so that its texts are translated in its own context.
class Vtl15CalR35Interharmonics : public QObject
{
    Q_OBJECT

public:
    // The groups of a record's interharmonics part, one list of the model.
    static constexpr int kGroupCount = 51;

    Vtl15CalR35Interharmonics() = default;
    ~Vtl15CalR35Interharmonics() override = default;

    // Status_Ok; a variant without interharmonics refuses.
    virtual Status adapt(const Vtl15CmlR35& data);
};

} // namespace Vtl15
