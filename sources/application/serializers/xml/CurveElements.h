#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>
#include <QtXml/QDomElement>

namespace Vtl15 {

// Shared reading of the curve elements: coordinates and bands, which are finite numbers.

// Element and attribute names of the curve files.
extern const char kCurveTagPoint[];
extern const char kCurveTagLine[];
extern const char kCurveTagANSI[];
extern const char kCurveTagCBEMA[];

// The attribute as textToDouble reads it (absent or unreadable: 0); a NaN or infinite value is no
// coordinate either and reads as 0, the curve read all the same.
double finiteDoubleAttribute(const QDomElement& element, const QString& name);
// The same for a float field; a number beyond the float range counts as infinite.
float finiteFloatAttribute(const QDomElement& element, const QString& name);

} // namespace Vtl15
