#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;
class Vtl15CmsR26MeasurementPointNumbered;
class Vtl15CpsMeasurementPoint;
class Vtl15IasAnalyzerLookup;

// Moves a whole measurement point of the document to and from an R26 point record by running
// the section converters in turn: general, aggregation, events, additional settings, waveform
// logging and recording periods. Stateless apart from the model it reads for; made on the stack
// where it is used.
class Vtl15CasR26MeasurementPoint
{
public:
    // moduleName and lookup as for the general converter.
    explicit Vtl15CasR26MeasurementPoint(const QString& moduleName,
                                         const Vtl15IasAnalyzerLookup* lookup = nullptr);
    virtual ~Vtl15CasR26MeasurementPoint() = default;

    void write(Vtl15CmsR26MeasurementPoint& record, const Vtl15CpsMeasurementPoint& point) const;
    void read(Vtl15CpsMeasurementPoint& point, const Vtl15CmsR26MeasurementPoint& record) const;
    // read, then the record's point number into the additional section.
    void readNumbered(Vtl15CpsMeasurementPoint& point,
                      const Vtl15CmsR26MeasurementPointNumbered& record) const;

private:
    QString m_moduleName;
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
