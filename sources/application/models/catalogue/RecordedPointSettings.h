#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;
class Vtl15CpsMeasurementPoint;

// The settings an archive's recording was made with: the configuration image of its "config"
// entry read by the settings adapter of the model its "analyzer" entry names. Status_Ok and the
// point filled, or Status_OperationError (warned) when the model, its adapter or the image is
// missing or the adapter refuses the image.
Status readRecordedPointSettings(const Vtl15CeaArchiverTRVAR20& archive,
                                 Vtl15CpsMeasurementPoint& point);

} // namespace Vtl15
