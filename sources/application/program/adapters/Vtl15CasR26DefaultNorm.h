#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;
class Vtl15CpsGeneral;

// Names the norm of a measurement point taken over from an R26-family analyzer: the analyzer
// keeps only a flag for recording to EN 50160, no norm file name, so a point with the flag gets
// the built-in EN 50160 norm of low-voltage networks. Made on the stack for one point.
class Vtl15CasR26DefaultNorm
{
public:
    Vtl15CasR26DefaultNorm() = default;
    virtual ~Vtl15CasR26DefaultNorm() = default;

    // "en50160_lv_pl.xml", one of the program's built-in norm files.
    static QString defaultNormName();

    // The flag set: the section's norm name becomes the default one (a change signal only when
    // the name changes). The flag clear: the section keeps the norm it has.
    void write(Vtl15CpsGeneral& general, const Vtl15CmsR26MeasurementPoint& record) const;
};

} // namespace Vtl15
