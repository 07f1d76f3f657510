#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// The analyzer models by their type number, as the recordings, the update lists, the message
// catalogue and the model table store them. The values are written to files: never renumber.
// R26k and R26kx record with the R26 type; their own numbers 3 and 4 name them in the update
// lists only.
enum AnalyzerType {
    AnalyzerType_R18 = 0,
    AnalyzerType_R18p = 1,
    AnalyzerType_R26 = 2,
    AnalyzerType_R26k = 3,
    AnalyzerType_R26kx = 4,
    AnalyzerType_R35 = 5,
    AnalyzerType_R35b = 6,
    AnalyzerType_R35m = 7,
    AnalyzerType_R43 = 8,
    AnalyzerType_R57 = 9,
    AnalyzerType_R64 = 10,
    AnalyzerType_R69 = 11,
    AnalyzerType_R69p = 12,
    AnalyzerType_R82 = 13,
    AnalyzerType_DvxR91 = 14,
    AnalyzerType_DvxR91ps = 15,
    AnalyzerType_HqzR57 = 16,
    AnalyzerType_JmvR91 = 17,
    AnalyzerType_Unknown = 18
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::AnalyzerType)
