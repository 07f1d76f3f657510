/*
 * Turns a stored settings image into a filled point by looking up the main module under the
 * identity's analyzer name and letting its settings adapter decode the image. Each step needs the
 * one before it, so the first failure ends the work with a warning.
 */
#include "Vtl15CestPointPresentationAdapter.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"

#include <QtCore/QDebug>

namespace Vtl15 {

bool Vtl15CestPointPresentationAdapter::adapt(Vtl15CpsMeasurementPoint& point,
                                              const QByteArray& image,
                                              const Vtl15CestAnalyzerIdProvider& identity) const
{
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(identity.analyzerName());
    if (!module) {
        qWarning() << "no main module" << identity.analyzerName();
        return false;
    }
    const Vtl15IaaSettings* settings = module->settings();
    if (!settings) {
        qWarning() << "no settings adapter" << identity.analyzerName();
        return false;
    }
    const Vtl15IpsAnalyzerCapabilities* analyzer =
        Vtl15CmgModelCatalogue::instance().analyzerByName(identity.analyzerName());
    const Status status =
        settings->readMeasurementPoint(point, image, identity.version(), analyzer);
    if (status != Status_Ok) {
        qWarning() << "point adapt failed" << status;
        return false;
    }
    // The number is read separately, after the point itself has converted. Its failure leaves the
    // result true, so Vtl15CestPointPresentationProvider still goes on to the norm name and the
    // firmware flags.
    const Status number = settings->readPointNumber(point, image);
    if (number != Status_Ok)
        qWarning() << "point number adapt failed" << number;
    return true;
}

} // namespace Vtl15
