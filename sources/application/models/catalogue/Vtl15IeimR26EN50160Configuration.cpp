/*
 * Turns a point's configuration image into the archive's norm entry in a fixed chain: check the
 * CRC, decode the record, build a norm from its EN 50160 limits, serialize it and add it to the
 * archive. Each step runs only if the one before succeeded, and the first failing status goes back
 * to the caller unchanged, so a refused image leaves the archive untouched.
 */
#include "Vtl15IeimR26EN50160Configuration.h"

#include "ArchiveEntryNames.h"
#include "Norm.h"
#include "NormSerializer.h"
#include "Vtl15CasR26En50160.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CenR26NormDefaultName.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15ImimImportContex.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kCrcBytes = 2;
// Fixed text for the trace line; it does not follow a change to the function's name or parameters.
const char kImportInternalSignature[] =
    "static Vtl15::Status Vtl15::Vtl15IeimR26EN50160Configuration::importInternal(const "
    "QByteArray&, Vtl15::Vtl15CeaArchiverTRVAR20&)";

} // namespace

Status Vtl15IeimR26EN50160Configuration::importInternal(const QByteArray& configuration,
                                                        Vtl15CeaArchiverTRVAR20& archive,
                                                        const Vtl15ImimImportContex* trace)
{
    if (trace)
        trace->traceLine(__LINE__, QLatin1String(kImportInternalSignature));
    // The size test comes first so that an image too short to hold a CRC is reported as a CRC
    // error without being verified.
    if (configuration.size() < kCrcBytes
        || !Vtl15CmgR26CrcCalculator().verify(configuration, configuration.right(kCrcBytes))) {
        qWarning() << "invalid CRC";
        return Status_CrcInvalid;
    }
    Vtl15CmsR26MeasurementPointNumbered record;
    // The trailing CRC is cut off because it is not part of the record.
    const Status decoded = Vtl15CssR26msMeasurementPointNumbered_Entire(&record).deserialize(
        configuration.left(configuration.size() - kCrcBytes));
    if (decoded != Status_Ok) {
        qWarning().noquote() << "unable to decode the point configuration. status:"
                             << statusToString(decoded);
        return decoded;
    }
    // The analyzer keeps only the limits; the rest of the norm is the program's default one.
    const QString name = Vtl15CenR26NormDefaultName::defaultNormName();
    Norm norm;
    const Status converted =
        Vtl15CasR26En50160().read(norm, record.measurementPoint().en50160(), name);
    if (converted != Status_Ok) {
        qWarning().noquote() << "unable to build the norm of the point. status:"
                             << statusToString(converted);
        return converted;
    }
    // The same name goes into the norm and into the payload, so the two agree.
    const QByteArray payload =
        Vtl15CenNormStreamer::encodePayload(name, Norms::NormSerializer(norm.data()).write());
    // Nothing to store counts as success, and no entry is added.
    if (payload.isEmpty())
        return Status_Ok;
    return archive.addEntryData(normConfigEntryName(), payload, true);
}

} // namespace Vtl15
