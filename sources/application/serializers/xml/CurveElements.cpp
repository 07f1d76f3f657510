#include "CurveElements.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

const char kCurveTagPoint[] = "CurvePoint";
const char kCurveTagLine[] = "CurveLine";
const char kCurveTagANSI[] = "CurveANSI";
const char kCurveTagCBEMA[] = "CurveCBEMA";

namespace {

Status refuseValue(const QDomElement& element, const QString& name)
{
    qWarning() << "value out of range:" << name << textAttribute(element, name)
               << "status:" << statusToString(Status_ArgumentInvalid);
    return Status_ArgumentInvalid;
}

} // namespace

Status finiteDoubleAttribute(const QDomElement& element, const QString& name, double* value)
{
    const double read = textToDouble(textAttribute(element, name));
    if (!std::isfinite(read))
        return refuseValue(element, name);
    *value = read;
    return Status_Ok;
}

Status finiteFloatAttribute(const QDomElement& element, const QString& name, float* value)
{
    const float read = textToFloat(textAttribute(element, name));
    if (!std::isfinite(read))
        return refuseValue(element, name);
    *value = read;
    return Status_Ok;
}

} // namespace Vtl15
