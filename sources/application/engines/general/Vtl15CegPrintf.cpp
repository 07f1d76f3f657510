/*
 * Prints diagnostics to standard output behind an atomic switch and turns bytes into hex text.
 * print() reads the switch once at its start, so a call already past that check still prints when
 * another thread turns printing off.
 */
#include "Vtl15CegPrintf.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace Vtl15 {

namespace {
std::atomic<bool> printing{true};
}

Vtl15CegPrintf::~Vtl15CegPrintf() = default;

int Vtl15CegPrintf::print(const char* format, ...)
{
    if (!printing.load())
        return 0;
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vprintf(format, arguments);
    va_end(arguments);
    return written;
}

void Vtl15CegPrintf::setEnabled(bool enabled)
{
    printing.store(enabled);
}

bool Vtl15CegPrintf::isEnabled()
{
    return printing.load();
}

QString Vtl15CegPrintf::toHex(const QByteArray& bytes)
{
    return toHex(bytes.constData(), bytes.size());
}

QString Vtl15CegPrintf::toHex(const char* bytes, int count)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    if (bytes == nullptr || count <= 0)
        return text;
    text.reserve(3 * count);
    for (int i = 0; i < count; ++i) {
        // A plain char may be negative and would index before the digits; as unsigned, 0xA5 splits
        // into 10 and 5 and appends " a5".
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text.append(QLatin1Char(' '))
            .append(QLatin1Char(digits[byte >> 4]))
            .append(QLatin1Char(digits[byte & 0x0F]));
    }
    return text;
}

} // namespace Vtl15
