// ctest-labels: gui
// The analyzer type page over the presenter's documents and the installed models, with a
// recording-settings screen that records what it is asked: the models offered per source, the
// document's model selected (the default one for a model not offered), a new model for all four
// points (the screen asked only while no analyzer is connected, its refusal leaving the settings
// on point 1's model), the copied point settings forgotten once per change of model, the serial
// and firmware texts, and the points' firmware flags against the connected analyzer.
#include "ModelModules.h"
#include "UserFolders.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwvAnalyzerType.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15IwiAnalyzerModelSwitch.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

// init() puts all points of the three documents on this model; kR26 is the one the tests change
// to. Both must be offered for every source.
const QString kR35 = QStringLiteral("OQT-R35");
const QString kR26 = QStringLiteral("OQT-R26");

// The screen's side as the page sees it: answers as told and counts what it was asked.
class RecordingModelSwitch final : public Vtl15IwiAnalyzerModelSwitch
{
public:
    // Only records the request and changes no settings, so the models found in a document
    // afterwards were written by the page itself.
    bool switchToModel(Vtl15IcgMainModule* module) override
    {
        asked << module;
        return answer;
    }
    void clearCopiedSettings() override { ++clears; }

    // The switch is accepted unless a test sets this to false; init() restores it.
    bool answer = true;
    QList<Vtl15IcgMainModule*> asked;
    int clears = 0;
};

// The sources go by number here: 0 is local, 1 the analyzer and 2 a recording, as in the data
// tables.
Vtl15Cps& documentOf(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source);
}

// Points are numbered 1 to 4. The reference leads into the shared document, so a setter called on
// it changes what the page will read.
Vtl15CpsGeneral& generalOf(int source, int number)
{
    return documentOf(source)
        .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(number))
        .general();
}

// A point without a model gives an empty string, so a comparison fails with a readable text
// instead of following a null pointer.
QString modelOf(int source, int number)
{
    const Vtl15IpsAnalyzerCapabilities* model = generalOf(source, number).analyzer();
    return model ? Vtl15CmgModelCatalogue::instance().moduleName(model) : QString();
}

// Writes to the document behind the page's back; a page that already exists learns of it only at
// its next refresh().
void setModel(int source, const QString& name)
{
    for (int number = 1; number <= 4; ++number)
        generalOf(source, number)
            .setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(name));
}

Vtl15IcgMainModule* moduleNamed(const QString& name)
{
    return Vtl15CagModuleFactory::instance()->moduleByName(name);
}

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// What the user does: picks the model by its name.
void choose(Vtl15CwgComboBox* box, const QString& name)
{
    const int index = box->findText(name);
    // In a helper this returns from the helper alone: the test is marked as failed, but the caller
    // carries on with its next line.
    QVERIFY2(index >= 0, qPrintable(name));
    box->setCurrentIndex(index);
    // Qt emits activated() for user actions only, not for setCurrentIndex(), so it is emitted by
    // hand. The index is set first, so that a slot reading the box finds the new model.
    emit box->activated(index);
}

// The module name and the firmware text are the parts the tests vary; the other values are fixed
// fillers. The unit stays present for later pages until disconnectAnalyzer() is called.
void connectAnalyzer(const QString& module, const QString& firmware)
{
    Vtl15CagUnitsTransfer::instance()->setPresentUnit(
        Vtl15CmgAnalyzerUnit(Vtl15Imd(module, QStringLiteral("WA0000"), QStringLiteral("1"),
                                      firmware, module, QString(), Vtl15Imd::Medium_Usb),
                             QVariant(QStringLiteral("472"))));
    QVERIFY(Vtl15CagUnitsTransfer::instance()->presentUnit().isValid());
}

void disconnectAnalyzer()
{
    // A default-constructed unit stands for no analyzer.
    Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
}

} // namespace

// The documents and the present unit live in singletons, so each test relies on init() for its
// start: kR35 on every point, no analyzer, and a fresh recorder installed as the screen.
class TstVtl15CwvAnalyzerType : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    RecordingModelSwitch m_switch;

    // Found by object name, so renaming the widget in the form makes this return null and breaks
    // the tests that use it.
    static Vtl15CwgComboBox* types(QWidget& page)
    {
        return page.findChild<Vtl15CwgComboBox*>(QStringLiteral("AnalyzerType"));
    }
    static QLabel* label(QWidget& page, const char* name)
    {
        return page.findChild<QLabel*>(QLatin1String(name));
    }

private slots:
    // The models must be installed before the first init(), which already looks kR35 up by name.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void init()
    {
        // Resets the answer, the list and the counter together. The object keeps its address, so
        // the pointer installed next is the same for each test.
        m_switch = RecordingModelSwitch();
        Vtl15IwiAnalyzerModelSwitch::setInstalled(&m_switch);
        disconnectAnalyzer();
        for (int source = 0; source < 3; ++source)
            setModel(source, kR35);
    }

    // Qt Test runs this after a failed test as well, so neither the recorder nor a connected unit
    // is left behind.
    void cleanup()
    {
        Vtl15IwiAnalyzerModelSwitch::setInstalled(nullptr);
        disconnectAnalyzer();
    }

    void form()
    {
        Vtl15CwvAnalyzerType page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvAnalyzerType"));
        QCOMPARE(page.findChild<QGroupBox*>(QStringLiteral("groupBox_3"))->title(),
                 QStringLiteral("Analyzer type"));
        QCOMPARE(types(page)->iconSize(), QSize(48, 36));
        QVERIFY(label(page, "image"));
        QVERIFY(!label(page, "image")->hasScaledContents());
        QCOMPARE(label(page, "label_id")->text(), QStringLiteral("Serial"));
        QCOMPARE(label(page, "label_fw")->text(), QStringLiteral("Fw"));
        // The page is never shown, so isVisible() would be false for every child; isHidden() tells
        // whether the label itself was hidden.
        QVERIFY(label(page, "label_id")->isHidden());
        QVERIFY(label(page, "label_fw")->isHidden());
    }

    void serialAndFirmwareShowOnlyWhenGiven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("given") << QStringLiteral("WA0042") << true << QStringLiteral("S/N: WA0042")
                               << QStringLiteral("FW: WA0042");
        QTest::newRow("empty") << QString() << false << QStringLiteral("Serial")
                               << QStringLiteral("Fw");
    }

    void serialAndFirmwareShowOnlyWhenGiven()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(QString, serial);
        QFETCH(QString, firmware);
        Vtl15CwvAnalyzerType page;
        // Both labels are filled first, so the empty row checks that an empty text hides a label
        // already in use, not just that it starts hidden.
        page.setSerialNumber(QStringLiteral("first"));
        page.setFirmwareVersion(QStringLiteral("first"));
        page.setSerialNumber(text);
        page.setFirmwareVersion(text);
        QCOMPARE(!label(page, "label_id")->isHidden(), shown);
        QCOMPARE(!label(page, "label_fw")->isHidden(), shown);
        // The expected texts are compared for shown labels only; for a hidden one its wording does
        // not matter.
        if (shown) {
            QCOMPARE(label(page, "label_id")->text(), serial);
            QCOMPARE(label(page, "label_fw")->text(), firmware);
        }
    }

    // The settings of a recording may be of any installed model; the others offer the listed
    // models, without the simulated ones and the Linux meters.
    void offeredModelsFollowTheSource_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("everyModel");
        QTest::newRow("local") << 0 << false;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << true;
    }

    void offeredModelsFollowTheSource()
    {
        QFETCH(int, source);
        QFETCH(bool, everyModel);
        Vtl15CwvAnalyzerType page;
        // Sets the source before the refresh that reads it. Tests that leave this call out work on
        // document 0.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        const QStringList shown = itemTexts(types(page));
        QVERIFY(shown.contains(kR35) && shown.contains(kR26));
        QCOMPARE(shown.contains(QStringLiteral("OQT-R57")), everyModel);
        QCOMPARE(shown.contains(QStringLiteral("OQT-R69P"), Qt::CaseInsensitive), everyModel);
        // Only a recording offers as many models as are installed. For the other two sources the
        // counts must differ, which catches a hidden model other than the two named above.
        QCOMPARE(shown.size() == Vtl15CagModuleFactory::instance()->modules().size(), everyModel);
        QCOMPARE(types(page)->currentText(), kR35);
        // Only the local settings let the user pick a model; the other two sources just display
        // it.
        QCOMPARE(!types(page)->isInteractive(), source != 0);
    }

    // Settings made for a simulator (received from it, or made for it) show the simulator's
    // model, after the listed ones; stored unchanged, the points keep it.
    void aSimulatorsSettingsShowTheirModel_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("local") << 0;
        QTest::newRow("analyzer") << 1;
    }

    void aSimulatorsSettingsShowTheirModel()
    {
        QFETCH(int, source);
        const QString simulator = QStringLiteral("OQT-R69P");
        // All four points get the simulator's model, which the lists for sources 0 and 1 normally
        // leave out.
        setModel(source, simulator);
        Vtl15CwvAnalyzerType page;
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        QCOMPARE(types(page)->currentText(), simulator);
        const int listed = Vtl15CagModuleFactory::instance()->listedModules().size();
        QCOMPARE(types(page)->count(), listed + 1);
        // The extra entry is appended: with n listed models, at indexes 0 to n - 1, it stands at
        // index n.
        QCOMPARE(types(page)->currentIndex(), listed);
        // Storing must recognise the appended entry as the model already set; otherwise it would
        // ask the screen or overwrite the points with a listed model.
        page.storeAndRefresh();
        QVERIFY(m_switch.asked.isEmpty());
        for (int number = 1; number <= 4; ++number)
            QCOMPARE(modelOf(source, number), simulator);
    }

    // Unlike the simulator's model, OQT-R57 gets no entry of its own, and the box falls back to a
    // listed one.
    void aModelNotOfferedShowsTheDefaultOne()
    {
        setModel(0, QStringLiteral("OQT-R57"));
        Vtl15CwvAnalyzerType page;
        page.refresh();
        const QList<Vtl15IcgMainModule*> listed =
            Vtl15CagModuleFactory::instance()->listedModules();
        QVERIFY(types(page)->currentIndex() >= 0);
        QVERIFY(types(page)->currentText() != QStringLiteral("OQT-R57"));
        // For this source the entries follow the order of listedModules(), so the box index also
        // finds the module.
        QCOMPARE(types(page)->currentText(),
                 listed.value(types(page)->currentIndex())->moduleDescription()->name());
        // The fallback is display only: refreshing leaves the document on its own model.
        QCOMPARE(modelOf(0, 1), QStringLiteral("OQT-R57"));
    }

    void anotherModelWithoutAnalyzerAsksTheScreen()
    {
        // One point starts without a model, so the loop below also checks that a missing one is
        // filled in, not only that existing ones are replaced.
        generalOf(0, 3).setAnalyzer(nullptr);
        Vtl15CwvAnalyzerType page;
        page.refresh();
        choose(types(page), kR26);
        // One request for the whole document, not one for each of the four points.
        QCOMPARE(m_switch.asked, QList<Vtl15IcgMainModule*>{moduleNamed(kR26)});
        for (int number = 1; number <= 4; ++number)
            QCOMPARE(modelOf(0, number), kR26);
        QCOMPARE(types(page)->currentText(), kR26);

        // The window stores every page: an unchanged model asks nothing again.
        page.storeAndRefresh();
        QCOMPARE(m_switch.asked.size(), 1);
    }

    void aRefusedSwitchKeepsPointOnesModel()
    {
        m_switch.answer = false;
        // Point 4 already has the model about to be refused. It must end on kR35 like the rest,
        // which shows that a refusal writes point 1's model to the points rather than just leaving
        // them alone.
        generalOf(0, 4).setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(kR26));
        Vtl15CwvAnalyzerType page;
        page.refresh();
        choose(types(page), kR26);
        QCOMPARE(m_switch.asked.size(), 1);
        for (int number = 1; number <= 4; ++number)
            QCOMPARE(modelOf(0, number), kR35);
        // The box had already moved to kR26 and has to return to the model that was kept.
        QCOMPARE(types(page)->currentText(), kR35);
    }

    void withAnAnalyzerTheModelChangesWithoutAsking()
    {
        // The connected unit is of the old model, kR35, and the choice of kR26 still goes through
        // without a question.
        connectAnalyzer(kR35, QStringLiteral("1.50"));
        Vtl15CwvAnalyzerType page;
        page.refresh();
        choose(types(page), kR26);
        QVERIFY(m_switch.asked.isEmpty());
        for (int number = 1; number <= 4; ++number)
            QCOMPARE(modelOf(0, number), kR26);
    }

    void copiedPointSettingsGoOncePerModelChange()
    {
        Vtl15CwvAnalyzerType page;
        page.refresh();
        // The page starts from the unknown analyzer: the first model is a change.
        QCOMPARE(m_switch.clears, 1);
        page.refresh();
        page.refresh();
        QCOMPARE(m_switch.clears, 1);
        // A change made outside the page counts too: the next refresh compares the document with
        // the model it last saw, taking the count from 1 to 2.
        setModel(0, kR26);
        page.refresh();
        QCOMPARE(m_switch.clears, 2);
        choose(types(page), kR35);
        // A choice both stores and shows the new model, yet the copies are cleared only once for
        // it.
        QCOMPARE(m_switch.clears, 3);
    }

    void withoutTheScreenTheCopyFileGoesAll()
    {
        // Undoes what init() installed, since the page takes another path when there is no screen.
        Vtl15IwiAnalyzerModelSwitch::setInstalled(nullptr);
        const QString path = Vtl15CwgConfigurationMenu::copyFilePath();
        // Checked before anything is created: if the path lay outside the temporary folders, the
        // test would stop here rather than touch the user's own copy file.
        QVERIFY(path.startsWith(m_folders.path()));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty file is enough, as only its existence is checked.
        file.close();
        Vtl15CwvAnalyzerType page;
        page.refresh();
        // The refresh alone removes the file, because the page's first model counts as a change.
        QVERIFY(!QFile::exists(path));
        // Without the screen nobody asks: the model is taken as chosen.
        choose(types(page), kR26);
        QCOMPARE(modelOf(0, 2), kR26);
    }

    // The third column is compared with isFirmwareCurrent(), which goes against its name: it is
    // true for firmware 0.01 and false for 9.50.
    void firmwareFlagsFollowTheAnalyzer_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("belowFourQuadrants");
        QTest::addColumn<bool>("capable");
        QTest::newRow("no analyzer") << QString() << true << true << true;
        QTest::newRow("old firmware") << QStringLiteral("0.01") << false << true << false;
        QTest::newRow("recent firmware") << QStringLiteral("9.50") << true << false << true;
        // Text that holds no version gives the same flags as the very old firmware 0.01.
        QTest::newRow("no firmware text") << QStringLiteral("unknown") << false << true << false;
    }

    void firmwareFlagsFollowTheAnalyzer()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, supported);
        QFETCH(bool, belowFourQuadrants);
        QFETCH(bool, capable);
        // The empty row connects nothing, and init() has already removed the unit of the previous
        // row.
        if (!firmware.isEmpty())
            connectAnalyzer(kR35, firmware);
        for (int number = 1; number <= 4; ++number) {
            // Each flag starts as the opposite of what is expected, so it can only pass if the
            // refresh really writes it on all four points.
            generalOf(0, number).setFirmwareSupported(!supported);
            generalOf(0, number).setFirmwareCurrent(!belowFourQuadrants);
            generalOf(0, number).setFirmwareCapable(!capable);
        }
        Vtl15CwvAnalyzerType page;
        page.refresh();
        for (int number = 1; number <= 4; ++number) {
            QCOMPARE(generalOf(0, number).isFirmwareSupported(), supported);
            QCOMPARE(generalOf(0, number).isFirmwareCurrent(), belowFourQuadrants);
            QCOMPARE(generalOf(0, number).isFirmwareCapable(), capable);
        }
    }

    void recordingKeepsItsFirmwareFlags()
    {
        // With this firmware a local document would get false, true and false. The flags set below
        // are the exact opposite, so a single one written by the page would show.
        connectAnalyzer(kR35, QStringLiteral("0.01"));
        generalOf(2, 1).setFirmwareSupported(true);
        generalOf(2, 1).setFirmwareCurrent(false);
        generalOf(2, 1).setFirmwareCapable(true);
        Vtl15CwvAnalyzerType page;
        page.setEditable(Vtl15IwvSettings::SourceType_Recording);
        page.refresh();
        QVERIFY(generalOf(2, 1).isFirmwareSupported());
        QVERIFY(!generalOf(2, 1).isFirmwareCurrent());
        QVERIFY(generalOf(2, 1).isFirmwareCapable());
    }
};

VTL_TEST_MAIN(TstVtl15CwvAnalyzerType)
#include "tst_vtl15cwvanalyzertype.moc"
