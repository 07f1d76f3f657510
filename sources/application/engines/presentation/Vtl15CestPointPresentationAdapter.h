#pragma once

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15CestAnalyzerIdProvider;
class Vtl15CpsMeasurementPoint;

// Fills a measurement point from the settings image an archive stores, through the settings
// adapter of the analyzer model the archive's identity names. Stateless; on the caller's thread.
class Vtl15CestPointPresentationAdapter
{
public:
    virtual ~Vtl15CestPointPresentationAdapter() = default;

    // False with a warning when no installed model has the identity's name ("no main module"),
    // the model has no settings adapter ("no settings adapter") or the image does not convert
    // ("point adapt failed"). A point number that does not convert only gives the warning
    // "point number adapt failed".
    bool adapt(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
               const Vtl15CestAnalyzerIdProvider& identity) const;
};

} // namespace Vtl15
