#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

class Vtl15ImtcCapabilities;

// The text form of a network interface's hardware address as the settings pages show it: six
// groups of two upper-case hexadecimal digits joined by "-" (00-11-22-AA-BB-FF). Also the
// lookup of the present analyzer's transfer capabilities: the transfer registry sits above this
// library, so the program installs the lookup at start-up.
class Vtl15CegMacAddressFormatter
{
public:
    virtual ~Vtl15CegMacAddressFormatter();

    // The text of exactly six bytes; a null text for any other length.
    static QString toText(const QByteArray& bytes);
    // Typed text in the same form: upper case, ":" and "." become "-", outer blanks dropped. The
    // number and length of the groups are not checked.
    static QString normalize(const QString& text);

    // The transfer capabilities of the analyzer unit the transfer registry holds as present;
    // null when there are none or no source is installed. Any thread.
    static const Vtl15ImtcCapabilities* presentTransferCapabilities();
    // Installs the lookup presentTransferCapabilities asks; an empty function removes it. The
    // source is called on the asking thread.
    static void setTransferCapabilitiesSource(std::function<const Vtl15ImtcCapabilities*()> source);
};

} // namespace Vtl15
