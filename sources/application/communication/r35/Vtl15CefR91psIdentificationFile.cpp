#include "Vtl15CefR91psIdentificationFile.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

QByteArray Vtl15CefR91psIdentificationFile::identificationPrefix() const
{
    return Vtl15::modelNameDvxR91ps().toLatin1();
}

} // namespace Vtl
