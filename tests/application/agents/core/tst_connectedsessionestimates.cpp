// ctest-links: vtl_communication_r35 vtl_communication_r26
// The memory estimates of the connected sessions through the point schemas the program
// installs: the R35 session (and the R43 after it) over the single-record schema, or over the
// separate records with the norm's records while EN 50160 is on, with 614 waveform bytes at 50 Hz
// and 512 at every other code; the R26 sessions, connected and card, over their family's schema
// with 768 bytes; no estimate for the R57 and the HQZ-R57; the R35 card session's own rule
// unchanged beside them.
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagSessionPointSchemas.h"
#include "Vtl15CcsHQZR57.h"
#include "Vtl15CcsR26.h"
#include "Vtl15CcsR26Card.h"
#include "Vtl15CcsR35.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15CcsR43.h"
#include "Vtl15CcsR57.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimR26Schema.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

// The user's averaging of the rows: code 7, 10 s; the norm's records come every 10 min.
constexpr quint8 kAveragingCode = 7;
constexpr int kAverage = 130;
constexpr double kUserPeriodS = 10.0;
constexpr double kNormPeriodS = 600.0;
// A wye point with NPE: four voltage channels (a 400 Hz point becomes single phase).
constexpr int kVoltageChannels = 4;

enum Row {
    Row_R35,
    Row_SeparateUser,
    Row_SeparateNorm,
    Row_R26
};

int rowSizeOf(const Vtl15CpsMeasurementPoint& point, Row row)
{
    const Vtl15CestA1SchemaSettingsAdapter adapter(point);
    switch (row) {
    case Row_R35: return Vtl15CmimR35Schema(adapter, 0).columnDescriptions().rowSize();
    case Row_SeparateUser:
        return Vtl15CmimR35SchemaSeparate(adapter, 0).columnDescriptions().rowSize();
    case Row_SeparateNorm:
        return Vtl15CmimR35SchemaSeparate(adapter, 1).columnDescriptions().rowSize();
    case Row_R26: return Vtl15CmimR26Schema(adapter, 0).columnDescriptions().rowSize();
    }
    return 0;
}

std::unique_ptr<Vtl15Ics> sessionOf(const QString& session)
{
    if (session == QLatin1String("R35"))
        return std::make_unique<Vtl15CcsR35>(QStringLiteral("OQT-R35"));
    if (session == QLatin1String("R43"))
        return std::make_unique<Vtl15CcsR43>(QStringLiteral("OQT-R43"));
    if (session == QLatin1String("R57"))
        return std::make_unique<Vtl15CcsR57>(QStringLiteral("OQT-R57"));
    if (session == QLatin1String("HQZ-R57"))
        return std::make_unique<Vtl15CcsHQZR57>(QStringLiteral("HQZ-R57"));
    if (session == QLatin1String("R26"))
        return std::make_unique<Vtl15CcsR26>(QStringLiteral("OQT-R26"));
    if (session == QLatin1String("R26 card"))
        return std::make_unique<Vtl15CcsR26Card>(QStringLiteral("OQT-R26"));
    return std::make_unique<Vtl15CcsR35Card>(QStringLiteral("OQT-R35"));
}

} // namespace

class TstConnectedSessionEstimates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Vtl15CagSessionPointSchemas::installForApplication(); }
    void cleanup()
    {
        for (int index = 0; index < 3; ++index)
            Vtl15CagPresenterSettings::instance()->settings(index) = Vtl15Cps();
    }

    void estimatesTheSessionsForm_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("separateRecords");
        QTest::addColumn<bool>("en50160");
        // Each estimate: its schema's record, its waveform bytes per channel and its period.
        QTest::addColumn<int>("schema");
        QTest::addColumn<int>("waveformBytes");
        QTest::addColumn<bool>("withNorm");
        QTest::newRow("R35, 50 Hz") << "R35" << 0 << false << false << int(Row_R35) << 614 << false;
        QTest::newRow("R35, 60 Hz") << "R35" << 1 << false << false << int(Row_R35) << 512 << false;
        // A 400 Hz point is single phase: one voltage channel.
        QTest::newRow("R35, 400 Hz counts 512")
            << "R35" << 2 << false << false << int(Row_R35) << 512 << false;
        QTest::newRow("R35, EN 50160 on a single-record firmware")
            << "R35" << 0 << false << true << int(Row_R35) << 614 << false;
        QTest::newRow("R35, separate records without a norm")
            << "R35" << 0 << true << false << int(Row_SeparateUser) << 614 << false;
        QTest::newRow("R35, separate records with EN 50160")
            << "R35" << 1 << true << true << int(Row_SeparateUser) << 512 << true;
        QTest::newRow("R43 as the R35")
            << "R43" << 0 << true << true << int(Row_SeparateUser) << 614 << true;
        QTest::newRow("R26, 768 bytes at 50 Hz")
            << "R26" << 0 << true << true << int(Row_R26) << 768 << false;
        QTest::newRow("R26, 768 bytes at 60 Hz")
            << "R26" << 1 << true << true << int(Row_R26) << 768 << false;
        QTest::newRow("R26 card as the R26, 50 Hz")
            << "R26 card" << 0 << true << true << int(Row_R26) << 768 << false;
        QTest::newRow("R26 card as the R26, 60 Hz")
            << "R26 card" << 1 << true << true << int(Row_R26) << 768 << false;
        QTest::newRow("R35 card, 400 Hz counts none")
            << "R35 card" << 2 << true << true << int(Row_R35) << 0 << false;
    }
    void estimatesTheSessionsForm()
    {
        QFETCH(QString, session);
        QFETCH(int, frequency);
        QFETCH(bool, separateRecords);
        QFETCH(bool, en50160);
        QFETCH(int, schema);
        QFETCH(int, waveformBytes);
        QFETCH(bool, withNorm);

        FakeRecordingAnalyzer analyzer;
        Vtl15CpsMeasurementPoint& point = configuredPoint(analyzer, 1, 2);
        point.general().setNominalFrequency(quint8(frequency));
        point.general().setFirmwareSupported(separateRecords);
        point.general().setEn50160(en50160);
        // Another form must give another number, or a wrong form would pass unseen.
        const Row other = Row(schema) == Row_R35 ? Row_SeparateUser : Row_R35;
        QVERIFY(rowSizeOf(point, other) != rowSizeOf(point, Row(schema)));

        const int channels = frequency == 2 ? 1 : kVoltageChannels;
        const int waveforms = waveformBytes * channels;
        double expected = (rowSizeOf(point, Row(schema)) + waveforms) / kUserPeriodS;
        if (withNorm)
            expected += (rowSizeOf(point, Row_SeparateNorm) + waveforms) / kNormPeriodS;
        const double bytes = sessionOf(session)->estimateMemoryUsage(1, 2);
        QVERIFY2(qAbs(bytes - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 != %2").arg(bytes).arg(expected)));
    }

    // The R57 line's recordings give no estimate, whatever the point.
    void r57LineGivesNoEstimate_data()
    {
        QTest::addColumn<QString>("session");
        QTest::newRow("R57") << "R57";
        QTest::newRow("HQZ-R57") << "HQZ-R57";
    }
    void r57LineGivesNoEstimate()
    {
        QFETCH(QString, session);
        FakeRecordingAnalyzer analyzer;
        configuredPoint(analyzer, 0, 1);
        QVERIFY(std::isnan(sessionOf(session)->estimateMemoryUsage(0, 1)));
        QVERIFY(std::isnan(sessionOf(session)->estimateMemoryUsage(0, 5)));
    }

    void noPointGivesZero_data()
    {
        QTest::addColumn<QString>("session");
        QTest::newRow("R35") << "R35";
        QTest::newRow("R26") << "R26";
        QTest::newRow("R26 card") << "R26 card";
    }
    void noPointGivesZero()
    {
        QFETCH(QString, session);
        QCOMPARE(sessionOf(session)->estimateMemoryUsage(0, 0), 0.0);
        QCOMPARE(sessionOf(session)->estimateMemoryUsage(0, 5), 0.0);
    }

private:
    // The point of the presenter's document, a wye with NPE averaged over 10 s with the periodic
    // voltage waveform on and the average of the 15-minute distortion power (a quantity of the R35
    // records that the R26 records lack, so the two forms differ); the same point of the next
    // document differs (1 s, 60 Hz), so an estimate of the wrong document fails.
    static Vtl15CpsMeasurementPoint& configuredPoint(FakeRecordingAnalyzer& analyzer, int document,
                                                     int number)
    {
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        const Vtl15CmgMeasurementPointNumber pointNumber =
            Vtl15CmgMeasurementPointNumber::fromNumber(number);
        configure(presenter.settings((document + 1) % 3).measurementPoint(pointNumber), analyzer,
                  4);
        Vtl15CpsMeasurementPoint& point =
            presenter.settings(document).measurementPoint(pointNumber);
        configure(point, analyzer, kAveragingCode);
        return point;
    }
    static void configure(Vtl15CpsMeasurementPoint& point, FakeRecordingAnalyzer& analyzer,
                          quint8 averaging)
    {
        Vtl15CpsGeneral& general = point.general();
        general.setAnalyzer(&analyzer);
        general.setMainsType(3);
        general.setClampsType(1);
        general.setNpeVoltageEnabled(true);
        general.setNominalFrequency(1);
        general.setAveragingTime(averaging);
        point.oscillogram().setRecordingCapabilities(&analyzer);
        point.oscillogram().setCheckedStored(0, 0, true);
        point.oscillogram().setCheckedStored(0, 1, false);
        point.aggregate().setStoredChecked(MTPowerDIEEE1459_15min, kAverage, true);
    }
};

VTL_TEST_MAIN_CORE(TstConnectedSessionEstimates)
#include "tst_connectedsessionestimates.moc"
