#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;
class Vtl15CpsGeneral;
class Vtl15IasAnalyzerLookup;

// Moves the general section of a measurement point (mains system, nominal values, clamps,
// averaging, EN 50160 recording, transducers) to and from an R26 point record. Stateless apart
// from the model it reads for; made on the stack where it is used, on the caller's thread.
class Vtl15CasR26General
{
public:
    // moduleName names the analyzer model read sections are meant for; lookup finds it (not
    // owned; null, or a name it does not know, leaves a read section without an analyzer).
    explicit Vtl15CasR26General(const QString& moduleName = defaultModuleName(),
                                const Vtl15IasAnalyzerLookup* lookup = nullptr);
    virtual ~Vtl15CasR26General() = default;

    static QString defaultModuleName();
    QString moduleName() const { return m_moduleName; }

    // Fills the record's general fields; with EN 50160 on the record's EN 50160 preset follows,
    // which fixes the averaging time at 10 minutes. Other fields stay as they are.
    void write(Vtl15CmsR26MeasurementPoint& record, const Vtl15CpsGeneral& general) const;
    // Fills the section through its setters; firmware version, harmonics order, start mode and
    // registration mode are not touched.
    void read(Vtl15CpsGeneral& general, const Vtl15CmsR26MeasurementPoint& record) const;

private:
    QString m_moduleName;
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
