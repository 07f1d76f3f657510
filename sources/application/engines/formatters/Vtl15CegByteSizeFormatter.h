#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Byte counts in units of powers of 1024 (sizes of cards, downloads, recordings and files).
// Stateless; the QObject is the translation context of the unit names only, so every operation
// may be called on any thread.
class Vtl15CegByteSizeFormatter : public QObject
{
    Q_OBJECT

public:
    // The power of two of the count's unit: its base-2 logarithm cut down to a multiple of 10
    // (0 for counts up to 1023 and for 0, 60 for the largest).
    static int exponent(quint64 bytes);
    // The count in its unit, in fixed notation with the given decimals, by the default locale.
    static QString number(quint64 bytes, int precision);
    // "B", "KB", … "EB", translated.
    static QString unit(quint64 bytes);
    // The unit of an exponent; any exponent not a multiple of 10 from 0 to 60 gives the warning
    // "Invalid 'exponent' value:" and the empty text.
    static QString unitOfExponent(int exponent);
};

} // namespace Vtl15
