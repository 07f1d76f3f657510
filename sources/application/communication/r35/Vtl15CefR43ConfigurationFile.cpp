#include "Vtl15CefR43ConfigurationFile.h"

#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status Vtl15CefR43ConfigurationFile::deserializePoint(Vtl15CmsR35MeasurementPoint& record,
                                                      const QByteArray& body)
{
    const Status decoded = Vtl15CssR35v2msMeasurementPoint_Entire(&record).deserialize(body);
    if (decoded != Status_Ok)
        qWarning() << "unable to deserialize measurement point:" << statusToString(decoded);
    return decoded;
}

} // namespace Vtl15
