#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>
#include <QtXml/QDomElement>

namespace Vtl15 {

// Shared reading of the curve elements: coordinates and bands that must be finite numbers.

// Element and attribute names of the curve files.
extern const char kCurveTagPoint[];
extern const char kCurveTagLine[];
extern const char kCurveTagANSI[];
extern const char kCurveTagCBEMA[];

// The attribute as textToDouble reads it (absent or unreadable: 0). A NaN or infinite value is
// refused with the warning "value out of range:" and Status_ArgumentInvalid, value unchanged.
Status finiteDoubleAttribute(const QDomElement& element, const QString& name, double* value);
// The same for a float field; a number beyond the float range counts as infinite.
Status finiteFloatAttribute(const QDomElement& element, const QString& name, float* value);

} // namespace Vtl15
