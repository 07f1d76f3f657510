#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

// Element codec of one event record's times in seconds ("time", "pre") under a tag its owner
// gives. Holds the times itself; one codec serves all children of its owner.
class Vtl15CsxEventPeriodItem final : public Vtl15IsxElementSerializer
{
public:
    explicit Vtl15CsxEventPeriodItem(QDomElement* parent);

    QString tagName() const override { return m_tag; }
    void setTagName(const QString& tag) { m_tag = tag; }
    Status readElement(const QDomElement& element) override;

    // Recorded length and the part of it before the trigger.
    double timeS() const { return m_timeS; }
    void setTimeS(double seconds) { m_timeS = seconds; }
    double preS() const { return m_preS; }
    void setPreS(double seconds) { m_preS = seconds; }

protected:
    void writeElement(QDomElement& element) override;

private:
    QString m_tag;
    double m_timeS = 0.0;
    double m_preS = 0.0;
};

} // namespace Vtl15
