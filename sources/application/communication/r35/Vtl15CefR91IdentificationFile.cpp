#include "Vtl15CefR91IdentificationFile.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

QByteArray Vtl15CefR91IdentificationFile::identificationPrefix() const
{
    return Vtl15::modelNameDvxR91().toLatin1();
}

} // namespace Vtl
