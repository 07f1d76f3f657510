// ctest-labels: integration
// ctest-links: vtl_agents_application
// Settings files written and read through the program's own settings presenter (document 0),
// model catalogue and document tracker.
#include "ModelModules.h"
#include "Vtl15CagDocumentTracker.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CasR26.h"
#include "Vtl15Ccs.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "Vtl15CsxR26msAnalyzer.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

const Vtl15CmgMeasurementPointNumber kPoint(1);

Vtl15Cps& local()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
}

Vtl15Ccs controller()
{
    return Vtl15Ccs(*Vtl15CagPresenterSettings::instance(), &Vtl15CmgModelCatalogue::instance());
}

// Every point of document 0 for the OQT-R35, point 1 at the given nominal voltage.
void prepare(int nominalVoltage)
{
    const Vtl15IpsAnalyzerCapabilities* r35 =
        Vtl15CmgModelCatalogue::instance().modelByName(QStringLiteral("OQT-R35"));
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
        local().measurementPoint(Vtl15CmgMeasurementPointNumber(index)).general().setAnalyzer(r35);
    local().measurementPoint(kPoint).general().setNominalVoltage(nominalVoltage);
}

int nominalVoltage()
{
    return local().measurementPoint(kPoint).general().nominalVoltageCode();
}

} // namespace

class TstVtl15Ccs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        installProgramModels(false);
        QVERIFY(Vtl15CmgModelCatalogue::instance().modelByName(QStringLiteral("OQT-R35")));
    }

    // Saved through the controller into folders that do not exist yet, opened by the document
    // tracker with the reader start-up installs.
    void settingsFileSavedAndOpenedThroughTheTracker()
    {
        prepare(400);
        const QString path = m_folder.filePath(QStringLiteral("new/folder/point.settings"));
        QCOMPARE(controller().saveSettingsFile(path), Status_Ok);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("AnalyzerConfiguration"));
        file.close();

        prepare(230);
        local().setLoaded(false);
        Vtl15CagDocumentTracker::setSettingsReader([](Vtl15Cps& document, const QString& file,
                                                      int kind) {
            return kind == 2
                ? Vtl15Ccs::readSettingsFile(document, file, &Vtl15CmgModelCatalogue::instance())
                : Status_NotSupported;
        });
        Vtl15CagDocumentTracker tracker;
        tracker.slotRequestToLoadSettings(path, 2);
        QCOMPARE(nominalVoltage(), 400);
        QVERIFY(local().isLoaded());
        QCOMPARE(Vtl15CagPresenterAppState::instance()->applicationState()->settingsFilePath(),
                 path);

        prepare(230);
        QCOMPARE(controller().loadSettingsFile(path), Status_Ok);
        QCOMPARE(nominalVoltage(), 400);
    }

    // One point copied out and back; a file that holds malformed XML is refused with a status
    // and leaves the point as it was; a missing file is a reading failure.
    void pointCopy()
    {
        prepare(400);
        const QString path = m_folder.filePath(QStringLiteral("pointSettingsCopy.tmp"));
        QCOMPARE(controller().save(kPoint, path), Status_Ok);
        prepare(230);
        QCOMPARE(controller().load(kPoint, path), Status_Ok);
        QCOMPARE(nominalVoltage(), 400);

        // The saved copy cut in half: the text is not XML, so nothing of it reaches the point.
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        saved.close();
        const QString broken = m_folder.filePath(QStringLiteral("broken.tmp"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.left(text.size() / 2));
        file.close();
        prepare(230);
        QVERIFY(controller().load(kPoint, broken) != Status_Ok);
        QCOMPARE(nominalVoltage(), 230);

        QTest::ignoreMessage(QtWarningMsg,
                             "unable to read settings file. status: Status_OpenError");
        QCOMPARE(controller().load(kPoint, m_folder.filePath(QStringLiteral("missing.tmp"))),
                 Status_OpenError);
    }

    // A write that cannot replace the file leaves the old one.
    void failedWriteKeepsTheOldFile()
    {
        const QString path = m_folder.filePath(QStringLiteral("kept.settings"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/is-a-folder")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to write settings file"));
        QVERIFY(controller().saveSettingsFile(path) != Status_Ok);
        QVERIFY(QFileInfo(path).isDir());
    }

    // An R26 settings file reaches document 0 through the R26 adapter: the split of the card read
    // back from the document is the file's. A text the codec refuses leaves the document as it
    // was; a missing file gives the reading status.
    void r26SettingsFile()
    {
        Vtl15CmsR26Analyzer analyzer;
        Vtl15CmsR26MemoryAllocation split;
        QVERIFY(split.setShares({55.0f, 15.0f, 20.0f, 10.0f}));
        analyzer.setMemoryAllocation(split);
        const QString path = m_folder.filePath(QStringLiteral("r26.settings"));
        QCOMPARE(Vtl15Ccs::writeFile(path, Vtl15CsxR26msAnalyzer(&analyzer).serialize()),
                 Status_Ok);
        QCOMPARE(controller().loadR26Settings(path), Status_Ok);
        const Vtl15CasR26 adapter(Vtl15CmgR26ModuleId::name(),
                                  Vtl15CagPresenterSettings::instance());
        Vtl15CmsR26Analyzer back;
        QCOMPARE(adapter.write(Vtl15CasR26::kLocalDocumentIndex, back), Status_Ok);
        QCOMPARE(back.memoryAllocation().shares(), split.shares());

        const QString other = m_folder.filePath(QStringLiteral("other.settings"));
        QCOMPARE(Vtl15Ccs::writeFile(other, "<AnalyzerConfiguration/>"), Status_Ok);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^unable to parse R26 settings file. status:"));
        QCOMPARE(controller().loadR26Settings(other), Status_NotSet);
        Vtl15CmsR26Analyzer unchanged;
        QCOMPARE(adapter.write(Vtl15CasR26::kLocalDocumentIndex, unchanged), Status_Ok);
        QCOMPARE(unchanged.memoryAllocation().shares(), split.shares());

        QVERIFY(controller().loadR26Settings(m_folder.filePath(QStringLiteral("none")))
                != Status_Ok);
    }

private:
    QTemporaryDir m_folder;
};

VTL_TEST_MAIN(TstVtl15Ccs)
#include "tst_vtl15ccs.moc"
