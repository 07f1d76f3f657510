#pragma once

#include "Vtl15CenNormStreamer.h"

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// Shows the norm settings error for every measurement point the card of the unit's model holds
// (its module's card layout; none without an installed module): the norm streamer's
// showNormFileErrorPoints over that list. GUI thread only.
void showMeasurementPointsMessage(const Vtl15CmgAnalyzerUnit& unit, quint8 mode,
                                  Vtl15IenNormDocuments& documents, const QString& defaultNormName,
                                  const Vtl15CenNormStreamer::MessageShower& showMessage);

} // namespace Vtl15
