#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QChar>
#include <QtCore/QLocale>
#include <QtCore/QString>

namespace Vtl15 {

// Small helpers many screens and formatters share: locale choices, the magnitude classes of
// large values (k, M, G) and text from fixed-length character fields.

QLocale systemLocale();
QLocale defaultLocale();
QChar systemDecimalPoint();
QChar defaultDecimalPoint();
// '/' in the United States, '-' elsewhere.
QChar dateSeparator(const QLocale& locale = QLocale());
bool isUnitedStates(const QLocale& locale = QLocale());
// Where the phasor diagram starts, in degrees: 0 in the United States, 270 elsewhere.
int phasorStartAngle();

// 0 below 100000, 1 up to below 1e8, 2 up to below 1e11, 3 up to below 1e14; 0 from 1e14 on and
// for NaN.
int magnitudeClass(double value);
// The class when it is 0 to 3, else 0.
int validMagnitudeClass(int magnitude);
// 1, 1000, 1000000, 1000000000 for the classes 0 to 3; 1 for any other.
double magnitudeDivisor(int magnitude);
// "", "k", "M", "G" for the classes 0 to 3; "" for any other.
QString magnitudePrefix(int magnitude);

// The phase label of a measure channel code for a quantity of a measure type on a mains system:
// "L1" ... "L3-PE", "Any" for 254, empty for 14 and unknown codes. A quantity measured between
// two wires (Vtl15CpsGeneral::voltageMeasures) on a mains system without a neutral
// (isLineToLineMains) names its first three channels "L12", "L23", "L31"; an unbalance quantity
// (Vtl15CpsGeneral::unbalanceMeasures) belongs to no wire and has no label.
QByteArray phaseLabel(quint8 channel, quint8 measureType, quint8 mainsType);

// The characters of a fixed field up to its length or its first zero byte.
QString textFromFixedField(const char* field, int length);

} // namespace Vtl15
