#include "Vtl15CestAnalyzerVersionAdapter.h"

#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecAES.h"

namespace Vtl15 {

namespace {

constexpr int kVersionOffset = 10;
constexpr int kVersionBytes = 4;

} // namespace

bool Vtl15CestAnalyzerVersionAdapter::analyzerVersion(const QByteArray& block,
                                                      QString& version) const
{
    QByteArray decoded = block;
    if (Vtl15CecAES(storedAnalyzerKey()).decode(decoded) != Status_Ok)
        return false;
    if (decoded.size() < kVersionOffset + kVersionBytes)
        return false;
    QByteArray field = decoded.mid(kVersionOffset, kVersionBytes);
    const int zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    version = QString::fromLatin1(field);
    return true;
}

} // namespace Vtl15
