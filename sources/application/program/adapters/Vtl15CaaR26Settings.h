#pragma once

#include "Vtl15IaaSettings.h"

namespace Vtl15 {

class Vtl15CmsR26MeasurementPointNumbered;
class Vtl15IasAnalyzerLookup;

// The settings adapter of the R26 family: checks the XMODEM checksum of an R26 numbered point
// image, decodes it with the R26 point codec and runs the R26 converters. The adapters of the
// family's other models (R26k, R26kx) derive from it and change its versions and module name.
// Stateless apart from the lookup it is given; one object may serve any thread.
class Vtl15CaaR26Settings : public Vtl15IaaSettings
{
public:
    // lookup finds the analyzer model a read general section is meant for (not owned; null
    // leaves read sections without an analyzer).
    explicit Vtl15CaaR26Settings(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CaaR26Settings() override;

    // The image's first byte, as a signed number (0xFF is -1), becomes the point number of the
    // point's additional section; neither checksum nor layout is looked at. An empty image gives
    // Status_SizeInvalid and changes nothing.
    Status readPointNumber(Vtl15CpsMeasurementPoint& point, const QByteArray& image) const override;

    QString generalFlagVersion() const override;
    QString secondMeasuresVersion() const override;
    QString eventFlagVersion() const override;

    // Logs "invalid CRC" on a mismatch; an image shorter than the checksum is a mismatch.
    Status checkCrc(const QByteArray& image) const override;
    QString moduleName() const override;

    // Checks the checksum and decodes the numbered point before it; record changes only on
    // Status_Ok (otherwise Status_CrcInvalid or the codec's status).
    Status decodeNumbered(Vtl15CmsR26MeasurementPointNumbered& record,
                          const QByteArray& image) const;

protected:
    // Each hook changes its section only when the image was checked and decoded.
    Status decodeGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                         const QString& firmware) const override;
    Status decodeAggregate(Vtl15CpsAggregate& aggregate, const QByteArray& image) const override;
    Status decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const override;
    Status decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
                                  const QString& firmware) const override;

    const Vtl15IasAnalyzerLookup* lookup() const { return m_lookup; }

private:
    // Decodes the image (decodeNumbered) and, on success, hands the record to read, one
    // converter's read call; the decoding status.
    template <typename Read>
    Status readNumbered(const QByteArray& image, Read&& read) const;

    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
