#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// Small diagnostic helpers of the link code: a printf to standard output behind a process-wide
// switch (on at start), and hex dumps of bytes for the message log. Usable from any thread.
class Vtl15CegPrintf
{
public:
    virtual ~Vtl15CegPrintf();

    // printf's result while enabled; nothing and 0 while disabled.
    static int print(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;
    static void setEnabled(bool enabled);
    static bool isEnabled();

    // For every byte a blank and two lower-case hexadecimal digits (0x0A 0xFF give " 0a ff").
    static QString toHex(const QByteArray& bytes);
    static QString toHex(const char* bytes, int count);
};

} // namespace Vtl15
