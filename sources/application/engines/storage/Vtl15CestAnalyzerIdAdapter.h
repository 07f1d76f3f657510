#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

class Vtl15IestAnalyzerCatalogue;

// Decoding of the two parts of an archive's identity entry that the current-format routines do
// not cover: the legacy identity record and the GPS resynchronisation values. Never instantiated;
// any thread.
class Vtl15CestAnalyzerIdAdapter
{
public:
    virtual ~Vtl15CestAnalyzerIdAdapter() = default;

    // Decodes a legacy identity record (AES coded, any multiple of 16 bytes) into name, firmware
    // version and serial number; the texts are written only on success. For "OQT-R26" the serial
    // is a 32-bit little-endian number and the catalogue, when given, refines the model name by
    // the serial. False when the bytes do not decode.
    static bool decodeLegacyAnalyzerId(QString& name, QString& firmwareVersion,
                                       QString& serialNumber, const QByteArray& bytes,
                                       const Vtl15IestAnalyzerCatalogue* catalogue = nullptr);

    // The GPS resynchronisation factor and threshold of a current-format record; false, with both
    // outputs untouched, when the bytes are not such a record.
    static bool readGpsResynchronisation(double& factor, quint16& threshold,
                                         const QByteArray& bytes);

private:
    Vtl15CestAnalyzerIdAdapter() = default;
};

} // namespace Vtl15
