#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Norm;
class Vtl15CmsR26En50160;

// Turns the EN 50160 limits an R26 analyzer kept for a recorded point into a norm of the
// program; what the analyzer does not keep (the key-13 time interval and the control-signal
// limits) comes from a built-in norm. Stateless; made on the stack where it is used.
class Vtl15CasR26En50160
{
public:
    static constexpr int kUsedHarmonicLimitCount = 24;

    Vtl15CasR26En50160() = default;
    virtual ~Vtl15CasR26En50160() = default;

    // Fills the norm and answers Status_Ok. The built-in norm is loaded first: when it cannot be
    // (its status is returned), or when the record holds fewer than 24 harmonic limits
    // (Status_SizeInvalid), the norm is left as it was.
    Status read(Norm& norm, const Vtl15CmsR26En50160& record,
                const QString& defaultNormFileName) const;
};

} // namespace Vtl15
