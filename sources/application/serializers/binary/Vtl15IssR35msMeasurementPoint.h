#pragma once

#include "Vtl15IssR35Serializer.h"

#include <memory>

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CmsR35MeasurementPoint;
class Vtl15CssR35msPoint_Entire;

// Shared codec of the whole R35 measurement-point images: an optional layout version byte, the
// point number code and the point body of the layout. Each layout supplies its version byte and
// its body codec; the image length follows from them.
class Vtl15IssR35msMeasurementPoint : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35msMeasurementPoint() override;

    // Writes the body from a copy of the record's configuration. A point without a code or a
    // failing body gives its status (logged as a warning); output is only replaced by a
    // complete image of sizeBytes().
    Status serialize(QByteArray& output) override;
    // Exactly sizeBytes() bytes, else Status_SizeInvalid and the record is unchanged. The version
    // byte is not checked. Where the layout reads the point number back, a point code without a
    // point leaves the record unchanged, and otherwise the point number is set at once; the
    // configuration is set only when the whole body was read.
    Status deserialize(const QByteArray& input) override;

    // The whole image's length in bytes.
    int sizeBytes() const;

protected:
    // versionByte 0 means the layout has no version byte. record must outlive the codec.
    Vtl15IssR35msMeasurementPoint(Vtl15CmsR35MeasurementPoint* record, quint8 versionByte);

    // The layout's body codec bound to configuration.
    virtual std::unique_ptr<Vtl15CssR35msPoint_Entire>
    createBody(OqtMeterRecordingConfiguration* configuration) const = 0;
    // Gives the fresh configuration a body is read into what the layout does not carry and must
    // keep from the record's current one. Nothing by default.
    virtual void keepUncarried(OqtMeterRecordingConfiguration& fresh,
                               const OqtMeterRecordingConfiguration& current) const;
    // Whether reading takes the point number from the image. True by default; a layout whose
    // record keeps its own number whatever the image's point byte holds answers false (the byte
    // is then not checked either).
    virtual bool readsPointNumber() const;

private:
    int headerBytes() const;

    Vtl15CmsR35MeasurementPoint* m_record = nullptr;
    quint8 m_versionByte = 0;
};

} // namespace Vtl15
