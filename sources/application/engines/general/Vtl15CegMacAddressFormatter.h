#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// The text form of a network interface's hardware address as the settings pages show it: six
// groups of two upper-case hexadecimal digits joined by "-" (00-11-22-AA-BB-FF).
class Vtl15CegMacAddressFormatter
{
public:
    virtual ~Vtl15CegMacAddressFormatter();

    // The text of exactly six bytes; a null text for any other length.
    static QString toText(const QByteArray& bytes);
    // Typed text in the same form: upper case, ":" and "." become "-", outer blanks dropped. The
    // number and length of the groups are not checked.
    static QString normalize(const QString& text);
};

} // namespace Vtl15
