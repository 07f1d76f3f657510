// The default norm of R26 points: a point recorded to EN 50160 names the built-in low-voltage
// norm, one without the flag keeps the norm it has; the whole-analyzer adapter applies it to
// every point it takes over.
#include "VtlTest.h"

#include "FakeSettingsDocuments.h"

#include "NormResources.h"
#include "Vtl15CasR26.h"
#include "Vtl15CasR26DefaultNorm.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QFile>
#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// Spelled out here instead of taken from the class, so that a change of the program's default name
// fails in defaultIsABuiltInNorm.
const QString kDefault = QStringLiteral("en50160_lv_pl.xml");

Vtl15CmsR26MeasurementPoint record(bool en50160)
{
    Vtl15CmsR26MeasurementPoint point;
    point.setEn50160Enabled(en50160);
    return point;
}

} // namespace

class TstVtl15CasR26DefaultNorm : public QObject
{
    Q_OBJECT

private slots:
    void nameFollowsTheFlag_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("changeSignals");
        // How often signalDataChanged must be raised by the write: once when the name changes, not
        // at all when it stays.
        QTest::newRow("flag set, no norm yet") << true << QString() << kDefault << 1;
        QTest::newRow("flag set replaces another norm")
            << true << QStringLiteral("ieee519.xml") << kDefault << 1;
        QTest::newRow("flag set, name already the default: no second signal")
            << true << kDefault << kDefault << 0;
        QTest::newRow("flag clear keeps the chosen norm")
            << false << QStringLiteral("ieee519.xml") << QStringLiteral("ieee519.xml") << 0;
        QTest::newRow("flag clear keeps no norm") << false << QString() << QString() << 0;
    }
    void nameFollowsTheFlag()
    {
        QFETCH(bool, en50160);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, changeSignals);
        Vtl15CpsGeneral general;
        // Set before the spy is attached, so that a signal from this preparation is not counted.
        general.setNormName(before);
        // The signal is named by text and looked up at run time, so renaming it would not stop
        // this line from compiling.
        QSignalSpy changes(&general, SIGNAL(signalDataChanged()));
        Vtl15CasR26DefaultNorm().write(general, record(en50160));
        QCOMPARE(general.normName(), after);
        QCOMPARE(changes.count(), changeSignals);
    }

    // The name is that of a norm file the program carries.
    void defaultIsABuiltInNorm()
    {
        QCOMPARE(Vtl15CasR26DefaultNorm::defaultNormName(), kDefault);
        // The norm files are looked up as registered resources, so registering has to come before
        // the check for the file.
        Norms::registerNormResources();
        QVERIFY(QFile::exists(Norms::builtInNormPath(kDefault)));
    }

    // Taking an analyzer over names the default norm of the flagged points only.
    void analyzerTakeOverNamesFlaggedPoints()
    {
        FakeSettingsDocuments documents;
        // A reference into the fake's own documents, at the same index the read below is given; a
        // copy would not show what the adapter changed.
        Vtl15Cps& document = documents.documents[std::size_t(Vtl15CasR26::kRemoteDocumentIndex)];
        // All four points start with another norm, so both a replaced and a kept name can be told
        // apart.
        for (int number = 1; number <= 4; ++number)
            document.measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(number))
                .general()
                .setNormName(QStringLiteral("ieee519.xml"));
        Vtl15CmsR26Analyzer analyzer;
        // Points 1 and 3 are left as the analyzer object creates them, and must come through
        // without the default norm.
        for (int number : {2, 4})
            analyzer.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(number), record(true));
        const Vtl15CasR26 adapter(Vtl15CmgR26ModuleId::name(), &documents);
        QCOMPARE(adapter.read(Vtl15CasR26::kRemoteDocumentIndex, analyzer), Status_Ok);
        const QStringList expected = {QStringLiteral("ieee519.xml"), kDefault,
                                      QStringLiteral("ieee519.xml"), kDefault};
        // Points count from 1 and the list from 0: point 2 is checked against entry 1, the default
        // norm.
        for (int number = 1; number <= 4; ++number)
            QCOMPARE(document.measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(number))
                         .general()
                         .normName(),
                     expected.at(number - 1));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26DefaultNorm)
#include "tst_vtl15casr26defaultnorm.moc"
