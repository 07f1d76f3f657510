#pragma once

#include "Vtl15ItsR35MeasurementPoint.h"

#include <QtCore/QString>

#include <memory>

namespace Vtl {

// The measurement-point telegram of the OQT-R57 and the HQZ-R57, which carry their single point
// in a layout of their own at every firmware they speak; null for every other model (those
// change layout with their firmware).
std::unique_ptr<Vtl15::Vtl15ItsR35MeasurementPoint> createR57PointTelegram(const QString& model,
                                                                           bool write);

} // namespace Vtl
