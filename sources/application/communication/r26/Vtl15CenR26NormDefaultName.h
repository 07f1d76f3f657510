#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsR26Analyzer;
class Vtl15IenNormDocuments;

// Gives the points an R26-family analyzer keeps no norm file for the default norm: those whose
// configuration records with EN 50160 get "en50160_lv_pl.xml" in the documents named; the others
// keep the norm they have.
class Vtl15CenR26NormDefaultName
{
public:
    virtual ~Vtl15CenR26NormDefaultName() = default;

    static QString defaultNormName();
    // sources: 0 the edited document, 1 the analyzer's, in the order given.
    static void apply(const QList<int>& sources,
                      const QList<Vtl15CmgMeasurementPointNumber>& points,
                      const Vtl15CmsR26Analyzer& analyzer, Vtl15IenNormDocuments& documents);
};

} // namespace Vtl15
