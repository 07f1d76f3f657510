#include "CurveElements.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <cmath>

namespace Vtl15 {

const char kCurveTagPoint[] = "CurvePoint";
const char kCurveTagLine[] = "CurveLine";
const char kCurveTagANSI[] = "CurveANSI";
const char kCurveTagCBEMA[] = "CurveCBEMA";

double finiteDoubleAttribute(const QDomElement& element, const QString& name)
{
    const double read = textToDouble(textAttribute(element, name));
    return std::isfinite(read) ? read : 0.0;
}

float finiteFloatAttribute(const QDomElement& element, const QString& name)
{
    const float read = textToFloat(textAttribute(element, name));
    return std::isfinite(read) ? read : 0.0f;
}

} // namespace Vtl15
