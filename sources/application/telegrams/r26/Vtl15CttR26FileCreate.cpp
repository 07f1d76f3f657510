#include "Vtl15CttR26FileCreate.h"

namespace Vtl15 {

namespace {
constexpr char kCode[] = "FA";
} // namespace

Vtl15CttR26FileCreate::~Vtl15CttR26FileCreate() = default;

QByteArray Vtl15CttR26FileCreate::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

} // namespace Vtl15
