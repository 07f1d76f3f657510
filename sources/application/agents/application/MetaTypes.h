#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QStringList>

namespace Vtl15 {

// The analyzer models by their type number, as the recordings and the model table store them.
enum AnalyzerType {
    AnalyzerType_R18 = 0,
    AnalyzerType_R18p = 1,
    AnalyzerType_R26 = 2,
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

// Registers the types that cross threads and queued connections, each under the name the
// connections and QVariant conversions use, in a fixed order. Called first in main, before any
// thread exists; calling it again changes nothing.
void registerMetaTypes();
// The registered names in their order.
QStringList registeredMetaTypeNames();

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::AnalyzerType)
