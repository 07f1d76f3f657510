#include "Vtl15CeaR26Archiver.h"

namespace Vtl15 {

namespace {

constexpr char kR26Tag[] = "OQTR26:1.0";

} // namespace

Vtl15CeaR26Archiver::~Vtl15CeaR26Archiver() = default;

QByteArray Vtl15CeaR26Archiver::tag() const
{
    // sizeof includes the terminating NUL, which belongs to the tag.
    return QByteArray(kR26Tag, int(sizeof kR26Tag));
}

} // namespace Vtl15
