#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtXml/QDomElement>

namespace Vtl15 {

// Text forms of the program configuration file's own enumerations. Writing a value outside a
// table gives the table's default text, reading a text outside it the default value; neither
// logs. Safe from any thread.

// Program language "Language"/"Country": "System" for QLocale::AnyCountry, then one text per
// translated country ("China2" for Macau).
QString languageCountryToText(QLocale::Country country);
QLocale::Country textToLanguageCountry(const QString& text);

// "AnalyzerBase"/"CalibrationPeriod": 0 "6 MONTHS" ... 3 "24 MONTHS"; default 1 "12 MONTHS".
QString calibrationPeriodToText(int period);
int textToCalibrationPeriod(const QString& text);
// "AnalyzerBase"/"RemainderPeriod": 0 "WEEK", 1 "2WEEKS", 2 "MONTH"; default 2.
QString remainderPeriodToText(int period);
int textToRemainderPeriod(const QString& text);

// "Import"/"TimeZone": 0 "UTC", 1 "Local"; default 0.
QString meterTimeZoneToText(int zone);
int textToMeterTimeZone(const QString& text);

// The attribute's text; fallback when it is absent or empty (the two read the same).
QString attributeOr(const QDomElement& element, const QString& name, const QString& fallback);

} // namespace Vtl15
