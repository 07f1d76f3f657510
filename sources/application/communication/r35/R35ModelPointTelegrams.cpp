#include "R35ModelPointTelegrams.h"

#include "LinuxMeterModelNames.h"
#include "R35PointTelegrams.h"
#include "R35TelegramExtraction.h"
#include "Vtl15CcsTelegramFactory.h"
#include "Vtl15CmgHQZR57ModuleId.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtsHQZR57MeasurementPointRead.h"
#include "Vtl15CtsHQZR57MeasurementPointWrite.h"
#include "Vtl15CtsR57MeasurementPointRead.h"
#include "Vtl15CtsR57MeasurementPointWrite.h"
#include "Vtl15ItsR35MeasurementPoint.h"

#include <QtCore/QDebug>

#include <typeinfo>

namespace Vtl15 {
namespace R35ModelPointTelegrams {

namespace {

// Which telegrams a model's list selects: the six-layout chain, or one telegram of its own for
// every threshold and nothing beyond the last.
enum Chain {
    Chain_SixLayouts = 0,
    Chain_R57 = 1,
    Chain_HQZR57 = 2
};

struct ModelRow
{
    QStringList versions;
    Chain chain = Chain_SixLayouts;
};

// The sessions that take their thresholds from here by their module name; the R35 session's two
// lists come from R35PointTelegrams, the R64 session keeps its own.
const Vtl15CmgMap<QString, ModelRow>& modelRows()
{
    static const QStringList r69 = {QStringLiteral("0.00"), QStringLiteral("0.18"),
                                    QStringLiteral("1.17"), QStringLiteral("1.25"),
                                    QStringLiteral("1.34")};
    static const QStringList singlePoint = {QStringLiteral("0.00"), QStringLiteral("0.00"),
                                            QStringLiteral("1.34")};
    static const Vtl15CmgMap<QString, ModelRow> rows = Vtl15CmgMap<QString, ModelRow>()
        << qMakePair(QStringLiteral("OQT-R69"), ModelRow{r69, Chain_SixLayouts})
        << qMakePair(QStringLiteral("OQT-R82"),
                     ModelRow{{QStringLiteral("0.00"), QStringLiteral("0.00"),
                               QStringLiteral("0.00"), QStringLiteral("0.00"),
                               QStringLiteral("0.12")},
                              Chain_SixLayouts})
        << qMakePair(modelNameOqtR57(), ModelRow{singlePoint, Chain_R57})
        << qMakePair(Vtl15CmgHQZR57ModuleId::name(), ModelRow{singlePoint, Chain_HQZR57});
    return rows;
}

ModelRow rowOf(const QString& sessionModule)
{
    if (modelRows().contains(sessionModule))
        return modelRows().value(sessionModule);
    return ModelRow{R35PointTelegrams::settingsFormatVersions(sessionModule), Chain_SixLayouts};
}

// A session of the R35 class by its module name alone.
class ModuleTelegramFactory final : public Vtl15CcsTelegramFactory
{
public:
    explicit ModuleTelegramFactory(const QString& sessionModule)
        : Vtl15CcsTelegramFactory(sessionModule)
    {
    }

    QStringList settingsFormatVersions() const override { return rowOf(moduleName()).versions; }
};

std::unique_ptr<Vtl15ItsR35MeasurementPoint> ownTelegram(Chain chain, bool write)
{
    if (chain == Chain_R57)
        return write ? std::unique_ptr<Vtl15ItsR35MeasurementPoint>(
                   std::make_unique<Vtl15CtsR57MeasurementPointWrite>())
                     : std::make_unique<Vtl15CtsR57MeasurementPointRead>();
    return write ? std::unique_ptr<Vtl15ItsR35MeasurementPoint>(
               std::make_unique<Vtl15CtsHQZR57MeasurementPointWrite>())
                 : std::make_unique<Vtl15CtsHQZR57MeasurementPointRead>();
}

} // namespace

QStringList settingsFormatVersions(const QString& sessionModule)
{
    return rowOf(sessionModule).versions;
}

std::unique_ptr<Vtl15ItsR35MeasurementPoint> create(const Vtl15CcsTelegramFactory& factory,
                                                    const QString& firmware,
                                                    const QString& analyzerModule, bool write,
                                                    Status& status)
{
    const QString sessionModule = factory.moduleName();
    const QStringList versions = factory.settingsFormatVersions();
    const Chain chain = rowOf(sessionModule).chain;
    const int index =
        R35PointTelegrams::chainIndex(firmware, analyzerModule, sessionModule, versions);
    std::unique_ptr<Vtl15ItsR35MeasurementPoint> telegram;
    if (chain == Chain_SixLayouts)
        telegram =
            write ? R35PointTelegrams::createWrite(index) : R35PointTelegrams::createRead(index);
    else if (index < versions.size())
        telegram = ownTelegram(chain, write);
    status = telegram ? Status_Ok : Status_NotSupported;
    return telegram;
}

std::unique_ptr<Vtl15ItsR35MeasurementPoint> create(const QString& sessionModule,
                                                    const QString& firmware,
                                                    const QString& analyzerModule, bool write,
                                                    Status& status)
{
    return create(ModuleTelegramFactory(sessionModule), firmware, analyzerModule, write, status);
}

Status verify(const Vtl15CcsTelegramFactory& factory, const QString& firmware,
              const QString& analyzerModule, bool write, const Vtl15CmoR35TelegramList& answers,
              int index, Vtl15ItsR35MeasurementPoint*& out)
{
    Status chosen = Status_Ok;
    const std::unique_ptr<Vtl15ItsR35MeasurementPoint> expected =
        create(factory, firmware, analyzerModule, write, chosen);
    if (!expected)
        return Status_Undefined;
    // The answer must be of the very class the request was made as, not only a point telegram.
    const Vtl15ItgR35* answer = answers.at(index);
    const Vtl15ItgR35& expectedType = *expected;
    if (answer && typeid(*answer) != typeid(expectedType)) {
        qWarning().noquote() << "invalid telegram type:"
                             << Vtl15CmtR35ProtocolConsts::identifierName(answer->identifier())
                             << "index:" << index;
        return Status_NoMatch;
    }
    return R35TelegramExtraction::check(answers, index, out,
                                        {Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok});
}

Status verify(const QString& sessionModule, const QString& firmware, const QString& analyzerModule,
              bool write, const Vtl15CmoR35TelegramList& answers, int index,
              Vtl15ItsR35MeasurementPoint*& out)
{
    return verify(ModuleTelegramFactory(sessionModule), firmware, analyzerModule, write, answers,
                  index, out);
}

} // namespace R35ModelPointTelegrams
} // namespace Vtl15
