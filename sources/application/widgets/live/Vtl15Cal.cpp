/*
 * Gives the presenters their shared access to the live model and the current point's settings,
 * plus one way to reject an argument.
 */
#include "Vtl15Cal.h"

#include "LivePresentation.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

#include <cstring>

namespace Vtl15 {

Vtl15Cpl& Vtl15Cal::liveModel()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

const Vtl15CpsGeneral& Vtl15Cal::currentPointGeneral()
{
    return liveCurrentPointGeneral();
}

bool Vtl15Cal::refuse(const char* warning, int value)
{
    const size_t length = std::strlen(warning);
    // "invalid unit: " with 7 logs "invalid unit: 7"; "invalid argument" is logged without the
    // value.
    if (length >= 2 && std::strcmp(warning + length - 2, ": ") == 0)
        qWarning().nospace() << warning << value;
    else
        qWarning() << warning;
    return false;
}

} // namespace Vtl15
