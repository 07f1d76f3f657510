#pragma once

#include "Vtl15AnalyzerType.h"

#include <QtCore/QString>

namespace Updates {

// The analyzer type that no model name matches.
constexpr int kNoAnalyzerType = Vtl15::AnalyzerType_Unknown;

// The model names of the update lists by analyzer type 0 to 17 ("OQT-R18" ... "JMV-R91"); empty
// for another type.
QString analyzerModelName(int type);
// The type of a name by exact comparison; kNoAnalyzerType when none matches.
int analyzerTypeOfModelName(const QString& name);

} // namespace Updates
