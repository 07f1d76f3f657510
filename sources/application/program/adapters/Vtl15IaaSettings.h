#pragma once

#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <type_traits>

namespace Vtl15 {

class Vtl15CpsAggregate;
class Vtl15CpsEvent;
class Vtl15CpsGeneral;
class Vtl15CpsMeasurementPoint;
class Vtl15IpsAnalyzerCapabilities;

// Turns a measurement-point settings image read from an analyzer into the sections of the
// settings document. The reads decode through the model's hooks and then close the features the
// analyzer's firmware lacks (control signals, data layout, DC measures, firmware levels). Every
// gate compares firmware versions as numbers; a firmware text that is not a version passes none.
// A failed read returns its status and leaves the section as it was, unless a converter stops
// part-way on a record that lacks a group (then the converter's failure status is returned).
// Adapters hold no state; one object may serve any thread.
class Vtl15IaaSettings
{
public:
    static constexpr int kCrcBytes = 2;

    virtual ~Vtl15IaaSettings();

    virtual Status readGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                               const QString& firmware) const;
    // general, when given, is the general section the aggregation section follows; its gates are
    // applied too.
    virtual Status readAggregate(Vtl15CpsAggregate& aggregate, const QByteArray& image,
                                 const QString& firmware, Vtl15CpsGeneral* general = nullptr) const;
    virtual Status readEvent(Vtl15CpsEvent& event, const QByteArray& image, const QString& firmware,
                             Vtl15CpsGeneral* general = nullptr) const;
    // analyzer gives the model's current firmware version for the "firmware current" mark; none
    // leaves the mark cleared.
    virtual Status readMeasurementPoint(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
                                        const QString& firmware,
                                        const Vtl15IpsAnalyzerCapabilities* analyzer) const;
    // Stores the image's point number in the point's additional section, without a signal.
    virtual Status readPointNumber(Vtl15CpsMeasurementPoint& point, const QByteArray& image) const;

    // The lowest firmware of each feature: "9.99" (closed) unless the model says otherwise.
    virtual QString controlSignalsVersion() const;
    virtual QString generalFlagVersion() const;
    virtual QString secondMeasuresVersion() const;
    virtual QString eventFlagVersion() const;
    virtual QString eventGroupVersion() const;
    virtual QString supportedVersion() const;

    // Status_Ok when the image's last two bytes are the model's checksum of the rest, else
    // Status_CrcInvalid.
    virtual Status checkCrc(const QByteArray& image) const = 0;
    // Checks the checksum, then decodes the rest as a recording-configuration frame or, when that
    // is refused, with the point layouts from the newest down; the first decoder that succeeds
    // wins. The record is only changed on Status_Ok; otherwise the oldest layout's status.
    virtual Status decodeMeasurementPointRecord(Vtl15CmsR35MeasurementPoint& record,
                                                const QByteArray& image) const;
    // The analyzer family's module name; empty where the model has none.
    virtual QString moduleName() const;

protected:
    // The model's conversions of a checked and decoded image into one section; each converts
    // only when decoding succeeded.
    virtual Status decodeGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                                 const QString& firmware) const = 0;
    virtual Status decodeAggregate(Vtl15CpsAggregate& aggregate, const QByteArray& image) const = 0;
    virtual Status decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const = 0;
    virtual Status decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
                                          const QString& firmware) const = 0;

    // Decodes the image (decodeMeasurementPointRecord) and hands the decoded point configuration to read, one
    // converter's read call. The decoding status when it failed (read is not called); otherwise
    // read's status, or Status_Ok for a read that gives none.
    template <typename Read>
    Status readDecoded(const QByteArray& image, Read&& read) const
    {
        Vtl15CmsR35MeasurementPoint record;
        const Status status = decodeMeasurementPointRecord(record, image);
        if (status != Status_Ok)
            return status;
        if constexpr (std::is_void_v<decltype(read(record.pointConfiguration()))>) {
            read(record.pointConfiguration());
            return Status_Ok;
        } else {
            return read(record.pointConfiguration());
        }
    }

    // True when firmware is below the feature's version (or is not a version at all).
    static bool isBelow(const QString& firmware, const QString& version);

private:
    void applyGeneralGates(Vtl15CpsGeneral& general, const QString& firmware) const;
    void applyAggregateGates(Vtl15CpsAggregate& aggregate, const QString& firmware) const;
    void applyEventGates(Vtl15CpsEvent& event, const QString& firmware) const;
};

} // namespace Vtl15
