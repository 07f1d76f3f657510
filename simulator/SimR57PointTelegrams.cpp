/*
 * Chooses among four telegram classes by the whole model name, ignoring case, and by whether the
 * point is written or read.
 */
#include "SimR57PointTelegrams.h"

#include "Vtl15CtsHQZR57MeasurementPointRead.h"
#include "Vtl15CtsHQZR57MeasurementPointWrite.h"
#include "Vtl15CtsR57MeasurementPointRead.h"
#include "Vtl15CtsR57MeasurementPointWrite.h"

namespace Vtl {

std::unique_ptr<Vtl15::Vtl15ItsR35MeasurementPoint> createR57PointTelegram(const QString& model,
                                                                           bool write)
{
    using namespace Vtl15;
    if (model.compare(QLatin1String("OQT-R57"), Qt::CaseInsensitive) == 0) {
        if (write)
            return std::make_unique<Vtl15CtsR57MeasurementPointWrite>();
        return std::make_unique<Vtl15CtsR57MeasurementPointRead>();
    }
    if (model.compare(QLatin1String("HQZ-R57"), Qt::CaseInsensitive) == 0) {
        if (write)
            return std::make_unique<Vtl15CtsHQZR57MeasurementPointWrite>();
        return std::make_unique<Vtl15CtsHQZR57MeasurementPointRead>();
    }
    // There is no default telegram, so the caller must test for null: DVX-R91 ends here, although
    // createStatusTelegram gives it the R57 class.
    return nullptr;
}

} // namespace Vtl
