#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IpsRecordingCapabilities;

// What a measurement point's general section needs to know of the analyzer model its settings
// are meant for: the model's type and the answers of its analyzer features. The model
// catalogue implements it per model; the section holds one without owning it. Read-only; lists
// are returned by value and asked anew on each call.
class Vtl15IpsAnalyzerCapabilities
{
public:
    virtual ~Vtl15IpsAnalyzerCapabilities() = default;

    // The model's analyzer type code (0 R18, 2 R26 family, 5 R35, others as the catalogue defines).
    virtual int analyzerType() const = 0;
    virtual bool isNpeVoltageMeasurable() const = 0;
    virtual bool isNCurrentCalculationSelectable() const = 0;
    virtual bool isNCurrentAlwaysCalculated() const = 0;
    // True when the model always records the norm measure set.
    virtual bool isNormSetSupported() const = 0;
    // Lowest firmware that records the norm measure set ("1.30" style text).
    virtual QString normSetVersion() const = 0;
    // Clamps type codes usable at a nominal frequency code (0 50 Hz, 1 60 Hz, 2 DC).
    virtual QList<quint8> clampsTypes(quint8 nominalFrequencyCode) const = 0;
    // Whether clampsTypes(nominalFrequencyCode) holds type; a model may answer without building
    // the list.
    virtual bool allowsClampsType(quint8 nominalFrequencyCode, quint8 type) const
    {
        return clampsTypes(nominalFrequencyCode).contains(type);
    }
    virtual QSet<quint8> supportedMeasures() const = 0;
    // Permitted main averaging codes, ascending.
    virtual QList<quint8> averagingCodes() const = 0;
    virtual bool isMinimumCurrentSupported() const = 0;
    virtual QString requiredFirmwareVersion() const = 0;
    virtual QString currentFirmwareVersion() const = 0;
    // The same model's answers for the recording sections; null where the model gives none. A
    // point's sections that were given no recording capabilities of their own use these.
    virtual const Vtl15IpsRecordingCapabilities* recordingCapabilities() const { return nullptr; }
};

} // namespace Vtl15
