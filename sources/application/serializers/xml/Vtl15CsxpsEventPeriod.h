#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsEventPeriod;

// Codec of "EventPeriod" in a measurement point of an analyzer configuration file: the recorded
// length and pre-trigger part of the waveforms, RMS records, transients and control signals of
// an event, in seconds.
class Vtl15CsxpsEventPeriod final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsEventPeriod(Vtl15CpsEventPeriod* eventPeriod, QDomElement* parent);

    QString tagName() const override;
    // A data type missing from the file keeps its times; one given twice keeps them too while
    // the others are read (Status_PartiallyRead). A number that does not read reads as 0.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsEventPeriod* m_eventPeriod = nullptr;
};

} // namespace Vtl15
