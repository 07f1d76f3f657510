#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;
class Vtl15IenNormDocuments;

// The norm settings error of the points whose norm files the analyzer lacks, shown through the
// installed messages with the program's default norm, as the main window, the data retrieval, the
// status window and the analysis tell it. Mode 0 is the start of a recording, any other mode the
// data retrieval. GUI thread only.

// Every point the card of the unit's model holds, over the user's settings documents.
void showMissingNormFilesMessage(const Vtl15CmgAnalyzerUnit& unit, quint8 mode);
// The given points of the given documents.
void showMissingNormFilesMessage(const QList<Vtl15CmgMeasurementPointNumber>& points, quint8 mode,
                                 Vtl15IenNormDocuments& documents);

} // namespace Vtl15
