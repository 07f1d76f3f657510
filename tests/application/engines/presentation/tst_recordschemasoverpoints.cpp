// The record schemas of the analyzers' aggregate files and the archive's row schemas over
// measurement points of the settings document, as the import and the readers build them: the
// point's analyzer from the model catalogue, its norm from the built-in norm files, the stored
// aggregation choices of the user. Each column list is written out from the record layouts:
// interharmonics from order 0, harmonics by the R18's 40/50 rule, the norm record and the fast
// stream with what the norm forces on the channels the mains system measures, the R26 record
// with its norm's statistics, and the voltage and current extremes of 200 ms records.

#include "ModelModules.h"
#include "Norm.h"
#include "NormData.h"
#include "NormTracker.h"
#include "SchemaSeparateFastStream.h"
#include "Vtl15CestA1Schema.h"
#include "Vtl15CestA1SchemaSeparateStandard.h"
#include "Vtl15CestA1SchemaSeparateUser.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmimR18Schema.h"
#include "Vtl15CmimR26Schema.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IpsNormSource.h"
#include "Vtl15Mains.h"

#include "VtlTest.h"

#include <map>
#include <memory>

using namespace Vtl15;

namespace {

const QString kEn50160 = QStringLiteral("en50160_lv_default.xml");
const QString kMicroinstallations = QStringLiteral("microinstallations_50kW.xml");
constexpr quint8 kFlexibleClamps = 1;

// The built-in norm files, read on first use.
class BuiltInNorms final : public Vtl15IpsNormSource
{
public:
    const Norm* norm(const QString& fileName) const override
    {
        auto it = m_norms.find(fileName);
        if (it == m_norms.end()) {
            Norms::NormData data;
            if (NormTracker::loadBuiltInNorm(fileName, data) != Status_Ok)
                return nullptr;
            it = m_norms.emplace(fileName, std::make_unique<Norm>(data)).first;
        }
        return it->second.get();
    }
    QString countryOfNorm(const QString&) const override { return QString(); }

private:
    mutable std::map<QString, std::unique_ptr<Norm>> m_norms;
};

// A recorded measurement point: the settings the analyzer's image gives the document.
struct Recording
{
    QString model;
    QString firmware;
    quint8 mains = Mains_SinglePhase;
    quint8 averaging = Averaging_10min;
    // Empty: no norm recording.
    QString norm;
    int harmonics = 50;
    // The firmware-feature flag the settings adapters set for firmware that keeps the voltage
    // and current extremes.
    bool extremes = true;
    quint8 clamps = 0;
    // (measure type, value kind) the user chose.
    QList<QPair<int, int>> chosen;
};

} // namespace

Q_DECLARE_METATYPE(Recording)

namespace {

// A settings-document point of the recording; the firmware-supported flag is the one the archive
// gives (the model's recording-format firmware reached).
class RecordedPoint
{
public:
    explicit RecordedPoint(const Recording& recording)
        : m_adapter(m_point)
    {
        const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
        Vtl15CpsGeneral& general = m_point.general();
        general.setNormSource(&m_norms);
        general.setAnalyzer(catalogue.analyzerByName(recording.model));
        general.setFirmwareVersion(recording.firmware);
        general.setFirmwareSupported(Vtl15CestAnalyzerIdProvider::isAnalyzerVersionSupported(
            recording.model, recording.firmware, catalogue));
        general.setDataLayoutFlag(recording.extremes);
        general.setNominalFrequency(0);
        general.setClampsType(recording.clamps);
        general.setMainsType(recording.mains);
        general.setHarmonicsOrder(recording.harmonics);
        general.setEn50160(!recording.norm.isEmpty());
        general.setNormName(recording.norm);
        general.setAveragingTime(recording.averaging);
        general.setAdditionalAveragingTime(Averaging_1s);
        for (const QPair<int, int>& choice : recording.chosen)
            m_point.aggregate().setStoredChecked(MeasureType(choice.first), choice.second, true);
    }

    const Vtl15IestA1SchemaSettings& settings() const { return m_adapter; }

private:
    BuiltInNorms m_norms;
    Vtl15CpsMeasurementPoint m_point;
    Vtl15CestA1SchemaSettingsAdapter m_adapter;
};

// "measure channel value orders data-type" of the measured columns (the record's own columns,
// channel 254 and the status, left out); a run of orders of one quantity is written "first-last".
QStringList measured(const Vtl15CmstAggregateColumnDescriptionRecord& record)
{
    QStringList texts;
    QString quantity;
    int dataType = 0;
    int first = 0;
    int last = 0;
    auto flush = [&]() {
        if (quantity.isEmpty())
            return;
        const QString orders =
            first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
        texts << QStringLiteral("%1 %2 %3").arg(quantity, orders).arg(dataType);
    };
    for (const Vtl15SmstColumnDescription& column : record.columns()) {
        const Vtl15CmgValueType& type = column.valueType();
        if (type.channel() == 254 || type.measureType() == 255)
            continue;
        const int order = qint8(type.harmonicOrder());
        const QString own = QStringLiteral("%1 %2 %3")
                                .arg(int(type.measureType()))
                                .arg(int(type.channel()))
                                .arg(type.value());
        if (own == quantity && int(column.dataType()) == dataType && order == last + 1) {
            last = order;
            continue;
        }
        flush();
        quantity = own;
        dataType = column.dataType();
        first = last = order;
    }
    flush();
    return texts;
}

enum class Pqa {
    R18,
    R26,
    R35,
    R35Separate
};

Vtl15CmstAggregateColumnDescriptionRecord
pqaColumns(Pqa schema, const Vtl15IestA1SchemaSettings& settings, int kind)
{
    switch (schema) {
    case Pqa::R18: return Vtl15CmimR18Schema(settings, kind).columnDescriptions();
    case Pqa::R26: return Vtl15CmimR26Schema(settings, kind).columnDescriptions();
    case Pqa::R35: return Vtl15CmimR35Schema(settings, kind).columnDescriptions();
    case Pqa::R35Separate: break;
    }
    return Vtl15CmimR35SchemaSeparate(settings, kind).columnDescriptions();
}

enum class A1 {
    Plain,
    User,
    Standard,
    FastStream
};

Vtl15CmstAggregateColumnDescriptionRecord a1Columns(A1 schema,
                                                    const Vtl15IestA1SchemaSettings& settings)
{
    switch (schema) {
    case A1::Plain: return Vtl15CestA1Schema(settings).columns();
    case A1::User: return Vtl15CestA1SchemaSeparateUser(settings).columns();
    case A1::Standard: return Vtl15CestA1SchemaSeparateStandard(settings).columns();
    case A1::FastStream: break;
    }
    return SchemaSeparateFastStream(settings).columns();
}

// The points of the rows.
Recording recordingOf(const QString& model, const QString& firmware, quint8 mains,
                      const QString& norm, const QList<QPair<int, int>>& chosen)
{
    Recording recording;
    recording.model = model;
    recording.firmware = firmware;
    recording.mains = mains;
    recording.norm = norm;
    recording.chosen = chosen;
    return recording;
}

Recording r35(const QString& norm, quint8 mains, const QList<QPair<int, int>>& chosen)
{
    return recordingOf("OQT-R35", "1.50", mains, norm, chosen);
}

// 200 ms records of voltage, current and voltage crest factor with two or three value kinds.
Recording fastRecords(const QString& firmware, bool extremes)
{
    Recording recording =
        recordingOf("OQT-R35", firmware, Mains_SinglePhase, QString(),
                    {{0, 128}, {0, 129}, {0, 130}, {1, 128}, {1, 130}, {2, 128}, {2, 130}});
    recording.averaging = Averaging_200ms;
    recording.extremes = extremes;
    recording.clamps = kFlexibleClamps;
    return recording;
}

Recording r18(const QString& firmware, int harmonics)
{
    Recording recording =
        recordingOf("OQT-R18", firmware, Mains_SinglePhase, QString(), {{15, 130}});
    recording.harmonics = harmonics;
    return recording;
}

// What the user chose on the norm points besides what the norm forces: a harmonic maximum and the
// average of the first control signal.
const QList<QPair<int, int>> kNormChoices = {{0, 130}, {15, 129}, {228, 130}};

// The norm's statistics on the three phase-to-phase channels of a delta system and on the total,
// the 10-second frequency on the first channel only.
QStringList normStatistics(int unbalanceType)
{
    return {"0 4 130 0 6",
            "0 5 130 0 6",
            "0 6 130 0 6",
            "235 4 131 0 17",
            "15 4 130 1-50 6",
            "15 5 130 1-50 6",
            "15 6 130 1-50 6",
            "22 4 130 0 15",
            "22 5 130 0 15",
            "22 6 130 0 15",
            "245 14 130 0 6",
            "246 14 130 0 6",
            "247 14 130 0 6",
            QStringLiteral("25 14 130 0 %1").arg(unbalanceType),
            QStringLiteral("248 14 130 0 %1").arg(unbalanceType),
            "27 4 131 0 16",
            "27 5 131 0 16",
            "27 6 131 0 16",
            "28 4 131 0 16",
            "28 5 131 0 16",
            "28 6 131 0 16"};
}

// The micro-installation fast stream of a delta system without clamps: the voltage, its
// harmonics and THD per channel, the sequence components and unbalance on the total.
const QStringList kFastStream = {
    "0 4 130 0 6",     "0 5 130 0 6",    "0 6 130 0 6",    "15 4 130 1-50 6", "15 5 130 1-50 6",
    "15 6 130 1-50 6", "22 4 130 0 15",  "22 5 130 0 15",  "22 6 130 0 15",   "245 14 130 0 6",
    "246 14 130 0 6",  "247 14 130 0 6", "25 14 130 0 15", "248 14 130 0 15"};

} // namespace

Q_DECLARE_METATYPE(Pqa)
Q_DECLARE_METATYPE(A1)

class TstRecordSchemasOverPoints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installProgramModels(false); }
    void pqaRecords_data();
    void pqaRecords();
    void archiveRows_data();
    void archiveRows();
};

void TstRecordSchemasOverPoints::pqaRecords_data()
{
    QTest::addColumn<Recording>("recording");
    QTest::addColumn<Pqa>("schema");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("R35 interharmonics from order 0")
        << r35(QString(), Mains_SinglePhase, {{29, 130}, {0, 130}}) << Pqa::R35Separate << 0
        << QStringList{"0 0 130 0 6", "29 0 130 0-50 6"};
    QTest::newRow("R35 earlier firmware, interharmonics from order 0")
        << recordingOf("OQT-R35", "1.16", Mains_SinglePhase, QString(), {{29, 130}}) << Pqa::R35
        << 0 << QStringList{"29 0 130 0-50 6"};
    QTest::newRow("R18 fifty harmonics with their firmware")
        << r18("1.19", 50) << Pqa::R18 << 0 << QStringList{"15 0 130 1-50 6"};
    QTest::newRow("R18 fifty harmonics before their firmware")
        << r18("1.18", 50) << Pqa::R18 << 0 << QStringList{"15 0 130 1-40 6"};
    QTest::newRow("R18 forty harmonics")
        << r18("1.19", 40) << Pqa::R18 << 0 << QStringList{"15 0 130 1-40 6"};
    QTest::newRow("R18 sixty-five harmonics stored")
        << r18("1.19", 65) << Pqa::R18 << 0 << QStringList{"15 0 130 1-40 6"};

    // The user's record holds the choices and, as every record of the user's averaging, what
    // the norm forces; the norm record only what the norm forces and the control signal the
    // user chose, the fast stream nothing without a micro-installation norm.
    QTest::newRow("R35 norm on, user record")
        << r35(kEn50160, Mains_Delta, kNormChoices) << Pqa::R35Separate << 0
        << QStringList{"0 4 130 0 6",     "0 5 130 0 6",     "0 6 130 0 6",     "15 4 129 1-50 6",
                       "15 4 130 1-50 6", "15 5 129 1-50 6", "15 5 130 1-50 6", "15 6 129 1-50 6",
                       "15 6 130 1-50 6", "22 4 130 0 15",   "22 5 130 0 15",   "22 6 130 0 15",
                       "245 14 130 0 6",  "246 14 130 0 6",  "247 14 130 0 6",  "25 14 130 0 15",
                       "248 14 130 0 15", "27 4 131 0 16",   "27 5 131 0 16",   "27 6 131 0 16",
                       "28 4 131 0 16",   "28 5 131 0 16",   "28 6 131 0 16"};
    QTest::newRow("R35 norm on, norm record")
        << r35(kEn50160, Mains_Delta, kNormChoices) << Pqa::R35Separate << 1
        << normStatistics(15) + QStringList{"228 4 130 0 9", "228 5 130 0 9", "228 6 130 0 9"};
    QTest::newRow("R35 norm off, norm record")
        << r35(QString(), Mains_Delta, kNormChoices) << Pqa::R35Separate << 1 << QStringList();
    QTest::newRow("R35 fast stream off")
        << r35(kEn50160, Mains_Delta, kNormChoices) << Pqa::R35Separate << 2 << QStringList();
    QTest::newRow("R35 fast stream on") << r35(kMicroinstallations, Mains_Delta, kNormChoices)
                                        << Pqa::R35Separate << 2 << kFastStream;

    // The R26 keeps one record: the norm's statistics go into it, on the measured channels only.
    QTest::newRow("R26 norm on") << recordingOf("OQT-R26", "1.50", Mains_Delta, kEn50160,
                                                kNormChoices)
                                 << Pqa::R26 << 0 << normStatistics(15);
    QTest::newRow("R26 norm off") << recordingOf("OQT-R26", "1.50", Mains_Delta, QString(),
                                                 kNormChoices)
                                  << Pqa::R26 << 0
                                  << QStringList{"0 4 130 0 6",     "0 5 130 0 6",
                                                 "0 6 130 0 6",     "15 4 129 1-50 6",
                                                 "15 5 129 1-50 6", "15 6 129 1-50 6"};

    // Under 200 ms only the first value kind of a quantity has a field of its own, except voltage
    // and current of firmware that keeps their extremes.
    QTest::newRow("R35 200 ms with extremes")
        << fastRecords("1.50", true) << Pqa::R35Separate << 0
        << QStringList{"0 0 128 0 6",  "0 0 129 0 6",  "0 0 130 0 6", "1 7 128 0 10",
                       "1 7 130 0 10", "2 0 128 0 15", "2 0 130 0 23"};
    QTest::newRow("R35 200 ms without extremes")
        << fastRecords("1.09", false) << Pqa::R35 << 0
        << QStringList{"0 0 128 0 6",  "0 0 129 0 23", "0 0 130 0 23", "1 7 128 0 10",
                       "1 7 130 0 23", "2 0 128 0 15", "2 0 130 0 23"};
}

void TstRecordSchemasOverPoints::pqaRecords()
{
    QFETCH(Recording, recording);
    QFETCH(Pqa, schema);
    QFETCH(int, kind);
    QFETCH(QStringList, columns);
    const RecordedPoint point(recording);
    QCOMPARE(measured(pqaColumns(schema, point.settings(), kind)), columns);
}

void TstRecordSchemasOverPoints::archiveRows_data()
{
    QTest::addColumn<Recording>("recording");
    QTest::addColumn<A1>("schema");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("user rows, interharmonics from order 0")
        << r35(QString(), Mains_SinglePhase, {{29, 130}}) << A1::User
        << QStringList{"29 0 130 0-50 6"};
    QTest::newRow("200 ms with extremes")
        << fastRecords("1.50", true) << A1::Plain
        << QStringList{"0 0 128 0 6",  "0 0 129 0 6",  "0 0 130 0 6", "1 7 128 0 10",
                       "1 7 130 0 10", "2 0 128 0 15", "2 0 130 0 23"};
    QTest::newRow("norm rows") << r35(kEn50160, Mains_Delta, kNormChoices) << A1::Standard
                               << normStatistics(15)
            + QStringList{"228 4 130 0 9", "228 5 130 0 9", "228 6 130 0 9"};
    QTest::newRow("norm rows, norm off")
        << r35(QString(), Mains_Delta, kNormChoices) << A1::Standard << QStringList();
    QTest::newRow("fast-stream rows")
        << r35(kMicroinstallations, Mains_Delta, kNormChoices) << A1::FastStream << kFastStream;
}

void TstRecordSchemasOverPoints::archiveRows()
{
    QFETCH(Recording, recording);
    QFETCH(A1, schema);
    QFETCH(QStringList, columns);
    const RecordedPoint point(recording);
    QCOMPARE(measured(a1Columns(schema, point.settings())), columns);
}

VTL_TEST_MAIN_CORE(TstRecordSchemasOverPoints)
#include "tst_recordschemasoverpoints.moc"
