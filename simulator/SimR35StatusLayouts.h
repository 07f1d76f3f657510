#pragma once

#include "Vtl15CtsR35AnalyzerStatus.h"

#include <QtCore/QString>

#include <memory>

namespace Vtl {

// The status telegram whose answer layout a simulated model speaks: the R57 and the HQZ-R57 have
// layouts of their own (the R91 meters speak the R57's), every other model of the family the R35
// one.
std::unique_ptr<Vtl15::Vtl15CtsR35AnalyzerStatus> createStatusTelegram(const QString& model);

} // namespace Vtl
