#include "R35PointTelegrams.h"

#include "MeasurementPoint_EntireV7.h"
#include "PQCFrameInterpreter.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v3msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15CtsR35MeasurementPointRead.h"
#include "Vtl15CtsR35MeasurementPointWrite.h"
#include "Vtl15TtsMeasurementPointRead.h"
#include "Vtl15TtsMeasurementPointWrite.h"

namespace Vtl15 {
namespace R35PointTelegrams {

namespace {

const QString kR35Module = QStringLiteral("OQT-R35");
const QString kR18Module = QStringLiteral("OQT-R18");

template <template <typename> class Telegram, typename Fallback>
std::unique_ptr<Vtl15ItsR35MeasurementPoint> create(int index)
{
    switch (index) {
    case 0: return std::make_unique<Fallback>();
    case 1: return std::make_unique<Telegram<Vtl15CssR35v2msMeasurementPoint_Entire>>();
    case 2: return std::make_unique<Telegram<Vtl15CssR35v3msMeasurementPoint_Entire>>();
    case 3: return std::make_unique<Telegram<Vtl15CssR35v6msMeasurementPoint_Entire>>();
    case 4: return std::make_unique<Telegram<Vtl::MeasurementPoint_EntireV7>>();
    case 5: return std::make_unique<Telegram<Vtl::PQCFrameInterpreter>>();
    default: return nullptr;
    }
}

} // namespace

QStringList settingsFormatVersions(const QString& sessionModule)
{
    if (sessionModule == kR35Module)
        return {QStringLiteral("1.01"), QStringLiteral("1.10"), QStringLiteral("1.17"),
                QStringLiteral("1.25"), QStringLiteral("1.34")};
    // The R18 changes from the first layout to the second only.
    if (sessionModule == kR18Module)
        return {QStringLiteral("1.04")};
    return {QStringLiteral("0.00"), QStringLiteral("1.01"), QStringLiteral("1.17"),
            QStringLiteral("1.25"), QStringLiteral("1.34")};
}

int chainIndex(const QString& firmware, const QString& analyzerModule, const QString& sessionModule,
               const QStringList& versions)
{
    if (analyzerModule == sessionModule) {
        for (int i = 0; i < versions.size(); ++i) {
            bool ok = false;
            if (Vtl15CmgVersion::compareTexts(firmware, versions.at(i), &ok) < 0 && ok)
                return i;
        }
    }
    return versions.size();
}

std::unique_ptr<Vtl15ItsR35MeasurementPoint> createRead(int index)
{
    return create<Vtl15TtsMeasurementPointRead, Vtl15CtsR35MeasurementPointRead>(index);
}

std::unique_ptr<Vtl15ItsR35MeasurementPoint> createWrite(int index)
{
    return create<Vtl15TtsMeasurementPointWrite, Vtl15CtsR35MeasurementPointWrite>(index);
}

} // namespace R35PointTelegrams
} // namespace Vtl15
