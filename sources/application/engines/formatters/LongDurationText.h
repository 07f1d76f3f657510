#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Text of a long duration in whole seconds, such as the estimated recording time: years of 365
// days ("%1y "), months of 30 days ("%1M ") and the rest as a span text; "> 100 years" above
// 100 years. Translated in the context "Vtl15CeoSingleEventFormater".
QString longDurationText(quint64 seconds);

} // namespace Vtl15
