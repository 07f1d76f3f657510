#include "Vtl15CttR26FileClose.h"

namespace Vtl15 {

namespace {
constexpr char kCode[] = "FQ";
} // namespace

Vtl15CttR26FileClose::~Vtl15CttR26FileClose() = default;

QByteArray Vtl15CttR26FileClose::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

} // namespace Vtl15
