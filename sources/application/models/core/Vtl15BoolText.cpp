/*
 * Converts booleans to fixed texts and back; the comparison is exact, so "true" or "TRUE " reads
 * as false.
 */
#include "Vtl15BoolText.h"

namespace Vtl15 {

namespace {
const QLatin1String kTrueText("TRUE");
const QLatin1String kFalseText("FALSE");
} // namespace

QString boolToText(bool value)
{
    return value ? QString(kTrueText) : QString(kFalseText);
}

bool textToBool(const QString& text)
{
    return text == kTrueText;
}

} // namespace Vtl15
