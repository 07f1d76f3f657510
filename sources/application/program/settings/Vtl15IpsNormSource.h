#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Norm;

// Where a measurement point's general section looks up the norm named by its settings and the
// country of the catalogue that lists it. The section uses the process's norm tracker unless
// another source is set (tests set their own). Read-only.
class Vtl15IpsNormSource
{
public:
    virtual ~Vtl15IpsNormSource() = default;

    // The norm of a file name; null when the source has none.
    virtual const Norm* norm(const QString& fileName) const = 0;
    // The locale name ("pl_PL") of the first catalogue country listing the file; empty when none.
    virtual QString countryOfNorm(const QString& fileName) const = 0;
};

} // namespace Vtl15
