#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15ImgrCurve;

// Base of the codecs of one tolerance curve ("CurveANSI", "CurveCBEMA"): the band as the
// attributes "lastymin" and "lastymax" and the points as "CurvePoint" children. Reading builds a
// new curve and replaces the bound one as a whole only when every part was accepted.
class Vtl15IsxmgrCurve : public Vtl15IsxElementSerializer
{
public:
    ~Vtl15IsxmgrCurve() override = default;

protected:
    explicit Vtl15IsxmgrCurve(QDomElement* parent);

    static void writeBandAndPoints(QDomElement& element, const Vtl15ImgrCurve& curve);
    // Fills a new curve's band and points; a band or coordinate that is not a finite number
    // reads as 0. Status_Ok.
    static Status readBandAndPoints(const QDomElement& element, Vtl15ImgrCurve* curve);
};

} // namespace Vtl15
