#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcCurves;

// Codec of "Curves" of the program configuration: the voltage-tolerance curve limits.
class Vtl15CsxpcCurves final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcCurves(Vtl15CpcCurves* curves, QDomElement* parent);

    QString tagName() const override;
    // The curve limits become those of the one "CurveLimits" below. With none or several the
    // user's curves are kept as they are (debug message "invalid nodes count in curves"), as for
    // every other child: a damaged file must not wipe curves the user drew. Limits that refuse
    // their element leave the group unchanged and give their status.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcCurves* m_curves = nullptr;
};

} // namespace Vtl15
