#pragma once

#include "Vtl15IpsNormSource.h"

namespace Vtl15 {

// Norm source over the process's norm tracker: its loaded norms and its catalogue of countries.
class Vtl15CpsTrackerNormSource final : public Vtl15IpsNormSource
{
public:
    // The one shared source (stateless, lives until the process ends).
    static const Vtl15CpsTrackerNormSource& instance();

    // The tracker's norm of the file; its placeholder norm (with the tracker's warning) when it
    // has none loaded.
    const Norm* norm(const QString& fileName) const override;
    QString countryOfNorm(const QString& fileName) const override;
};

} // namespace Vtl15
