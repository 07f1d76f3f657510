#pragma once

#include "Vtl15BoolText.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <string>

namespace Vtl15 {

// The text forms of values in the XML settings files. Numbers always use the C locale, so a file
// does not change with the user's locale. The readers never fail: a text they cannot read gives
// 0, false, an invalid colour or date-time; an enumeration text outside its table gives the
// table's default value and the warning "value not handled:". Safe from any thread.
// boolToText / textToBool ("TRUE" / "FALSE") live in Vtl15BoolText.h, included here.

// "ENABLED" / "DISABLED"; true exactly for "ENABLED".
QString enabledToText(bool value);
bool textToEnabled(const QString& text);
// "ON" for 1, "OFF" for every other value; true exactly for "ON".
QString onOffToText(int value);
bool textToOnOff(const QString& text);

// Exponent form with 24 decimals (1.500000000000000000000000e+00).
QString doubleToText(double value);
double textToDouble(const QString& text);
// The number a text holds in that form (group separators refused); false, value unchanged, for a
// text that holds none.
bool parseDouble(const QString& text, double* value);
// The float widened to double, exponent form with 10 decimals (2.3000000000e+02).
QString floatToText(float value);
float textToFloat(const QString& text);
// Plain decimal digits; a text with a sign, a letter or beyond 32 bits reads as 0.
QString intToText(quint32 value);
quint32 textToUInt(const QString& text);

// ISO 8601 to the second, with the zone suffix when the date-time carries one.
QString dateTimeToText(const QDateTime& value);
QDateTime textToDateTime(const QString& text);

// Eight lowercase hexadecimal digits: red, green, blue, alpha.
QString colorToText(const QColor& color);
QColor textToColor(const QString& text);
// Six lowercase hexadecimal digits (style sheets); there is no reverse.
QString rgbToText(const QColor& color);

// Each item as doubleToText, joined by ","; every part of the text is one item.
QString doubleListToText(const QList<double>& values);
QList<double> textToDoubleList(const QString& text);

// The program configuration file's version: 0 "0.0.0" ... 4 "1.0.3"; anything else 0.
QString documentVersionToText(int version);
int textToDocumentVersion(const QString& text);

// Settings enumerations, each through its own text table.
QString averagingToText(quint8 averaging);
quint8 textToAveraging(const QString& text);
QString frequencyToText(quint8 frequency);
quint8 textToFrequency(const QString& text);
QString mainsToText(quint8 mains);
quint8 textToMains(const QString& text);
// The voltage in volts ("230V"); 999 "---" marks a voltage that is not set.
QString nominalVoltageToText(int volts);
int textToNominalVoltage(const QString& text);
QString passivePowerMethodToText(int method);
int textToPassivePowerMethod(const QString& text);
// True for a percentage threshold.
QString valueKindToText(bool percentage);
bool textToValueKind(const QString& text);
QString thdCalculationToText(int range);
int textToThdCalculation(const QString& text);
QString startModeToText(quint8 mode);
quint8 textToStartMode(const QString& text);
QString transientSamplingToText(int frequency);
int textToTransientSampling(const QString& text);
QString transientMethodToText(quint8 method);
quint8 textToTransientMethod(const QString& text);
QString measureTypeToText(quint8 measure);
quint8 textToMeasureType(const QString& text);
QString dayOfWeekToText(Qt::DayOfWeek day);
Qt::DayOfWeek textToDayOfWeek(const QString& text);
QString countryToText(QLocale::Country country);
QLocale::Country textToCountry(const QString& text);

// The clamp type's text in settings files: "None", the clamp models' short names, "AUTO"; a code
// without a text gives the empty text, a text outside the table the code 0. Never logs.
std::string clampTypeToText(quint8 clampsType);
quint8 textToClampType(const std::string& text);

} // namespace Vtl15
