#pragma once

#include "Vtl15Status.h"
#include "Vtl15Wire.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CmlR35;
class Vtl15CmmR35TimePlot;

// Appends one voltage and current pair per wire (L1, L2, L3, N) of the latest live time-plot
// record to the live time-plot history; the history is never cleared here. Stateless; GUI
// thread. A QObject only so that its texts are translated in its own context.
class Vtl15CalR35TimePlot : public QObject
{
    Q_OBJECT

public:
    Vtl15CalR35TimePlot() = default;
    ~Vtl15CalR35TimePlot() override = default;

    // Always Status_Ok.
    virtual Status adapt(const Vtl15CmlR35& data);

protected:
    // The voltage of a wire that the history takes from the record.
    virtual float voltage(const Vtl15CmmR35TimePlot& record, Wire wire) const;
};

} // namespace Vtl15
