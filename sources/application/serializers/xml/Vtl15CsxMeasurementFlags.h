#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

// Element codec of one measure type's aggregation flags ("max", "min", "avg", "inst") under a
// tag its owner gives. Holds the flags itself; one codec serves all children of its owner.
class Vtl15CsxMeasurementFlags final : public Vtl15IsxElementSerializer
{
public:
    explicit Vtl15CsxMeasurementFlags(QDomElement* parent);

    QString tagName() const override { return m_tag; }
    void setTagName(const QString& tag) { m_tag = tag; }
    Status readElement(const QDomElement& element) override;

    bool max() const { return m_max; }
    void setMax(bool on) { m_max = on; }
    bool min() const { return m_min; }
    void setMin(bool on) { m_min = on; }
    bool avg() const { return m_avg; }
    void setAvg(bool on) { m_avg = on; }
    bool inst() const { return m_inst; }
    void setInst(bool on) { m_inst = on; }

protected:
    void writeElement(QDomElement& element) override;

private:
    QString m_tag;
    bool m_max = false;
    bool m_min = false;
    bool m_avg = false;
    bool m_inst = false;
};

} // namespace Vtl15
