#include "Vtl15IctHQZR57SerialUsb.h"

#include "Vtl15CtsHQZR57AnalyzerStatus.h"

namespace Vtl15 {

Vtl15IctHQZR57SerialUsb::Vtl15IctHQZR57SerialUsb(const QString& moduleName, const QString& family,
                                                 QObject* parent)
    : Vtl15IctR57SerialUsb(moduleName, family, parent)
{
}

Vtl15IctHQZR57SerialUsb::~Vtl15IctHQZR57SerialUsb() = default;

std::unique_ptr<Vtl15CtsR35AnalyzerStatus> Vtl15IctHQZR57SerialUsb::createStatusTelegram() const
{
    return std::make_unique<Vtl15CtsHQZR57AnalyzerStatus>();
}

} // namespace Vtl15
