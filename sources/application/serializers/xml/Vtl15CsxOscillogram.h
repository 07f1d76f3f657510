#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

// Element codec of one measure's waveform-logging flags ("aggregate", "event") under a tag its
// owner gives. Holds the flags itself; one codec serves all children of its owner.
class Vtl15CsxOscillogram final : public Vtl15IsxElementSerializer
{
public:
    explicit Vtl15CsxOscillogram(QDomElement* parent);

    QString tagName() const override { return m_tag; }
    void setTagName(const QString& tag) { m_tag = tag; }
    Status readElement(const QDomElement& element) override;

    // Waveforms logged with the aggregated data and at events.
    bool aggregate() const { return m_aggregate; }
    void setAggregate(bool on) { m_aggregate = on; }
    bool event() const { return m_event; }
    void setEvent(bool on) { m_event = on; }

protected:
    void writeElement(QDomElement& element) override;

private:
    QString m_tag;
    bool m_aggregate = false;
    bool m_event = false;
};

} // namespace Vtl15
