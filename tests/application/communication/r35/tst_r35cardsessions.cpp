// The models' card sessions: each answers with its model's settings adapter and point reader,
// and the memory estimate counts the waveform bytes of its line (the R57 line counts 614 bytes
// per channel also for a point without a fixed nominal frequency, the rest of the family none).
#include "FakeRecordingAnalyzer.h"
#include "FakeSessionDocuments.h"
#include "RecordingMemory.h"
#include "Vtl15CasHQZR57.h"
#include "Vtl15CasR43.h"
#include "Vtl15CasR57.h"
#include "Vtl15CcsHQZR57Card.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15CcsR43Card.h"
#include "Vtl15CcsR57Card.h"
#include "Vtl15CcsR64Card.h"
#include "Vtl15CcsR69Card.h"
#include "Vtl15CcsR82Card.h"
#include "Vtl15CefHQZR57ConfigurationFile.h"
#include "Vtl15CefR43ConfigurationFile.h"
#include "Vtl15CefR57ConfigurationFile.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CmstAggregateColumnDescriptionRecord.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcsPointSchemas.h"
#include "Vtl15ImimMeasurerSchema.h"
#include "Vtl15SmstDataType.h"
#include "VtlTest.h"

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// A schema of three 32-bit columns and one 16-bit column: 14 bytes a record.
class FourteenByteSchema final : public Vtl15ImimMeasurerSchema
{
public:
    FourteenByteSchema()
        : Vtl15ImimMeasurerSchema(0)
    {
    }
    Vtl15CmstAggregateColumnDescriptionRecord columnDescriptions() const override
    {
        QVector<Vtl15SmstColumnDescription> columns;
        for (int i = 0; i < 3; ++i)
            columns << Vtl15SmstColumnDescription(Vtl15CmgValueType(), 4, 0, DataType_Int32);
        columns << Vtl15SmstColumnDescription(Vtl15CmgValueType(), 4, 0, DataType_Int16);
        return Vtl15CmstAggregateColumnDescriptionRecord(columns);
    }
};

// Point 2 of document 1 only, with the fourteen-byte schema.
class OnePointSchemas final : public Vtl15IcsPointSchemas
{
public:
    Vtl15CpsMeasurementPoint point2;

    const Vtl15CpsMeasurementPoint* point(int documentIndex, int pointNumber) const override
    {
        return documentIndex == 1 && pointNumber == 2 ? &point2 : nullptr;
    }
    std::shared_ptr<const Vtl15ImimMeasurerSchema> schema(const Vtl15CpsMeasurementPoint&,
                                                          Schema) const override
    {
        return std::make_shared<FourteenByteSchema>();
    }
};

using SessionMaker = std::function<std::unique_ptr<Vtl15CcsR35Card>()>;

template <typename Session>
SessionMaker maker(const char* module)
{
    return [module] { return std::make_unique<Session>(QString::fromLatin1(module)); };
}

} // namespace

Q_DECLARE_METATYPE(SessionMaker)

class TstR35CardSessions : public QObject
{
    Q_OBJECT

private slots:
    void estimate_data()
    {
        QTest::addColumn<SessionMaker>("session");
        QTest::addColumn<int>("frequencyCode");
        QTest::addColumn<int>("waveformBytes");
        const SessionMaker r35 = maker<Vtl15CcsR35Card>("OQT-R35");
        const SessionMaker r43 = maker<Vtl15CcsR43Card>("OQT-R43");
        const SessionMaker r64 = maker<Vtl15CcsR64Card>("OQT-R64");
        const SessionMaker r82 = maker<Vtl15CcsR82Card>("OQT-R82");
        const SessionMaker r57 = maker<Vtl15CcsR57Card>("OQT-R57");
        const SessionMaker hqz = maker<Vtl15CcsHQZR57Card>("HQZ-R57");
        QTest::newRow("R35, 50 Hz") << r35 << 0 << 614;
        QTest::newRow("R35, 60 Hz") << r35 << 1 << 512;
        QTest::newRow("R35, no fixed frequency") << r35 << 2 << 0;
        QTest::newRow("R43, no fixed frequency") << r43 << 2 << 0;
        QTest::newRow("R64, 60 Hz") << r64 << 1 << 512;
        QTest::newRow("R82, no fixed frequency") << r82 << 2 << 0;
        QTest::newRow("R57, 50 Hz") << r57 << 0 << 614;
        QTest::newRow("R57, no fixed frequency") << r57 << 2 << 614;
        QTest::newRow("R57, unknown code") << r57 << 7 << 0;
        QTest::newRow("HQZ-R57, 60 Hz") << hqz << 1 << 512;
        QTest::newRow("HQZ-R57, no fixed frequency") << hqz << 2 << 614;
        QTest::newRow("HQZ-R57, unknown code") << hqz << 3 << 0;
    }
    // Point 2 of document 1 logs its voltage waveforms: the session's estimate is the shared one
    // with the waveform bytes of the row.
    void estimate()
    {
        QFETCH(SessionMaker, session);
        QFETCH(int, frequencyCode);
        QFETCH(int, waveformBytes);

        FakeRecordingAnalyzer analyzer;
        OnePointSchemas schemas;
        Vtl15CpsGeneral& general = schemas.point2.general();
        general.setAnalyzer(&analyzer);
        general.setNominalFrequency(quint8(frequencyCode));
        general.setMainsType(3);
        general.setClampsType(1);
        general.setNpeVoltageEnabled(false);
        general.setAveragingTime(4);
        schemas.point2.oscillogram().setRecordingCapabilities(&analyzer);
        schemas.point2.oscillogram().setCheckedStored(0, 0, true);
        QCOMPARE(int(general.nominalFrequencyCode()), frequencyCode);
        const double expected =
            estimateRecordingMemory(FourteenByteSchema(), waveformBytes, schemas.point2);
        // The point logs waveforms: a wrong waveform size changes the estimate.
        QVERIFY(expected > 14.0 || waveformBytes == 0);

        Vtl15IcsPointSchemas::setInstalled(&schemas);
        const std::unique_ptr<Vtl15CcsR35Card> card = session();
        const double bytes = card->estimateMemoryUsage(1, 2);
        // Another document or point has nothing to estimate.
        const double none = card->estimateMemoryUsage(0, 2);
        Vtl15IcsPointSchemas::setInstalled(nullptr);
        QVERIFY2(qAbs(bytes - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 != %2").arg(bytes).arg(expected)));
        QCOMPARE(none, 0.0);
    }

    // Each session reads its card's points with its model's reader and converts them with its
    // model's adapter.
    void readersAndAdapters_data()
    {
        QTest::addColumn<SessionMaker>("session");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("adapter");
        QTest::newRow("R35") << maker<Vtl15CcsR35Card>("OQT-R35") << "R35"
                             << "R35";
        QTest::newRow("R43") << maker<Vtl15CcsR43Card>("OQT-R43") << "R43"
                             << "R43";
        QTest::newRow("R64") << maker<Vtl15CcsR64Card>("OQT-R64") << "R35"
                             << "R35";
        QTest::newRow("R69") << maker<Vtl15CcsR69Card>("OQT-R69") << "R43"
                             << "R43";
        QTest::newRow("R82") << maker<Vtl15CcsR82Card>("OQT-R82") << "R43"
                             << "R43";
        QTest::newRow("R57") << maker<Vtl15CcsR57Card>("OQT-R57") << "R57"
                             << "R57";
        QTest::newRow("HQZ-R57") << maker<Vtl15CcsHQZR57Card>("HQZ-R57") << "HQZ-R57"
                                 << "HQZ-R57";
    }
    void readersAndAdapters()
    {
        QFETCH(SessionMaker, session);
        QFETCH(QString, reader);
        QFETCH(QString, adapter);
        const std::unique_ptr<Vtl15CcsR35Card> card = session();
        Vtl15IefR35ConfigurationFile& file = card->configurationFile();
        QCOMPARE(readerName(file), reader);

        // No adapter without installed documents.
        QVERIFY(!card->settingsAdapter());
        FakeSessionDocuments documents;
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        Vtl15IasR35Base* made = card->settingsAdapter();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        QVERIFY(made);
        QCOMPARE(adapterName(*made), adapter);
        // Made once.
        QCOMPARE(card->settingsAdapter(), made);

        // The R57 keeps no point configurations on its card: its read of them reads nothing.
        if (reader == QLatin1String("R57")) {
            Vtl15CmsR35Analyzer record;
            QCOMPARE(card->readPointConfigurations(record, Vtl15CmgAnalyzerUnit(),
                                                   Vtl15CmgR35DirTreeLayout()),
                     Status_Ok);
            QVERIFY(record.pointConfigurations().isEmpty());
        }
    }

private:
    // The most derived reader class, most derived first.
    static QString readerName(Vtl15IefR35ConfigurationFile& file)
    {
        if (dynamic_cast<Vtl15CefR43ConfigurationFile*>(&file))
            return QStringLiteral("R43");
        if (dynamic_cast<Vtl15CefR57ConfigurationFile*>(&file))
            return QStringLiteral("R57");
        if (dynamic_cast<Vtl15CefHQZR57ConfigurationFile*>(&file))
            return QStringLiteral("HQZ-R57");
        if (dynamic_cast<Vtl15CefR35ConfigurationFile*>(&file))
            return QStringLiteral("R35");
        return QString();
    }
    // The R43 and HQZ-R57 adapters derive from the R57 one.
    static QString adapterName(Vtl15IasR35Base& adapter)
    {
        if (dynamic_cast<Vtl15CasR43*>(&adapter))
            return QStringLiteral("R43");
        if (dynamic_cast<Vtl15CasHQZR57*>(&adapter))
            return QStringLiteral("HQZ-R57");
        if (dynamic_cast<Vtl15CasR57*>(&adapter))
            return QStringLiteral("R57");
        if (dynamic_cast<Vtl15CasR35*>(&adapter))
            return QStringLiteral("R35");
        return QString();
    }
};

VTL_TEST_MAIN_CORE(TstR35CardSessions)
#include "tst_r35cardsessions.moc"
