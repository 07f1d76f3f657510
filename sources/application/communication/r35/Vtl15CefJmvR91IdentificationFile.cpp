#include "Vtl15CefJmvR91IdentificationFile.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

QByteArray Vtl15CefJmvR91IdentificationFile::identificationPrefix() const
{
    return Vtl15::modelNameJmvR91().toLatin1();
}

} // namespace Vtl
