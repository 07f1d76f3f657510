// ctest-labels: gui
// ctest-links: vtl_testcuttexts
#include "CutTexts.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "ReportsMicroinstallationSettings.h"
#include "Vtl15CdrGenerateRaportMicroinstallation.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IdrStandardPreview.h"
#include "VtlTest.h"

#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <functional>
#include <limits>

using namespace Vtl15;
using Choice = Vtl15CdrStandardChoice;

namespace {

// Records the numbered messages the dialog shows instead of showing them.
class RecordedMessages final : public Vtl15IdgMessages
{
public:
    // Installs itself for its own lifetime. Tests declare it before the dialog, so it is destroyed
    // after the dialog and catches everything that dialog reports.
    RecordedMessages() { setInstalled(this); }
    ~RecordedMessages() override { setInstalled(nullptr); }
    int execMessage(int id, const QStringList& arguments) override
    {
        shown << qMakePair(id, arguments);
        // Answers at once, so a click on the accept button returns to the test instead of waiting
        // in a modal box.
        return 1;
    }
    // Message number and arguments, in the order they came. Tests that expect a later silence
    // clear the list first.
    QList<QPair<int, QStringList>> shown;
};

// A preview that records what the dialog gives it.
class RecordingPreview final : public QWidget, public Vtl15IdrStandardPreview
{
public:
    explicit RecordingPreview(QWidget* parent)
        : QWidget(parent)
    {
    }
    QWidget* widget() override { return this; }
    // Keeps only the file name, which is enough to tell which norm the dialog passed on; the norm
    // itself is ignored.
    void setNorm(const QString& fileName, const Norm&) override { files << fileName; }
    void setMicroinstallations(bool micro) override { microFlags << micro; }
    void refreshPages() override { ++refreshes; }
    // One entry is added per call, so last() is what the preview currently shows and size() is how
    // often the norm was set.
    QStringList files;
    QList<bool> microFlags;
    int refreshes = 0;
};

using NormTest = std::function<bool(const Norm&)>;

// The first built-in norm of the default families that passes the test.
QString builtInNorm(const NormTest& test)
{
    // Walks the files in the order the dialog lists them and stops at the first match; an empty
    // string means no norm passed. The tracker must be initialised before, which initTestCase()
    // does.
    for (const QString& file : NormTracker::normFiles(NormTracker::defaultNormFamilies())) {
        if (test(NormTracker::instance()->normProperties(file)))
            return file;
    }
    return QString();
}

QRadioButton* radio(QWidget* dialog, const QString& name)
{
    return dialog->findChild<QRadioButton*>(name);
}

// Uses isVisibleTo(), which tells whether the widget would appear if the dialog were shown. The
// group checks therefore need no window on screen. A name without a widget counts as not shown.
bool shown(QWidget* dialog, const QString& name)
{
    QWidget* widget = dialog->findChild<QWidget*>(name);
    return widget != nullptr && widget->isVisibleTo(dialog);
}

// A recording of a three-phase mains by a model that lists every built-in norm, made with
// firmware that may exclude flagged data, with the given stored norm.
Choice::Recording recordingWith(const QString& normFile)
{
    // The defaults let every option through: mains type 3 gives three phases, model type 7 has
    // line voltages, and firmware 1.60 is above the 1.41 needed to exclude flagged data. Tests
    // then override the one field they are about.
    Choice::Recording recording;
    recording.normFamilies = NormTracker::defaultNormFamilies();
    recording.mainsType = 3;
    recording.analyzerType = 7;
    recording.firmwareVersion = QStringLiteral("1.60");
    recording.flagsMinimumFirmware = QStringLiteral("1.41");
    // With an empty file name the norm fields keep their defaults, which makes a recording without
    // a stored norm.
    if (!normFile.isEmpty()) {
        recording.normFile = normFile;
        recording.normName = normFile;
        recording.norm = NormTracker::instance()->normProperties(normFile);
        // The two flags describe the norm the recording was made with. They stay as they are when
        // another norm is later chosen in the dialog.
        recording.normMicroinstallations = recording.norm.isMicroinstallations();
        recording.normIeee519 = recording.norm.isIeee519();
    }
    return recording;
}

// Chooses a listed norm through "According to standard:".
void chooseListed(Choice& dialog, const QString& file)
{
    // The click comes first because the list is disabled as long as the recording's own norm is
    // selected.
    radio(&dialog, "radioButton_user")->click();
    auto* combo = dialog.findChild<Vtl15CwgComboBox*>("comboBox_norm");
    // The position in normFiles() serves as the combo index, which works only while the dialog
    // lists the same families in the same order. A file outside them gives index -1.
    combo->setCurrentIndex(
        NormTracker::normFiles(NormTracker::defaultNormFamilies()).indexOf(file));
}

bool isNoSync(const Norm& norm)
{
    return norm.hasNoSyncFrequency();
}

// Leaves out each kind that brings its own groups or exclusion default, so a plain norm can serve
// as the neutral starting point of a test.
bool isPlain(const Norm& norm)
{
    return !norm.hasNoSyncFrequency() && !norm.isMicroinstallations() && !norm.isIeee519()
        && !norm.isNec22087();
}

} // namespace

// The norm report choice: the groups each kind of norm shows, the exclusion reset on every norm
// change, the choices as the scripted runs make them, the firmware and mains conditions, and the
// acceptance checks with their messages.
class TstVtl15CdrStandardChoice : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here skips every test of the class. That suits the later code, which uses the
    // plain norm without checking again that one was found.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Fixes the decimal point for the number texts compared below, whatever the machine's
        // locale is. It has to be set before a dialog is created.
        QLocale::setDefault(QLocale::c());
        // The lookups in builtInNorm() go through this tracker, so it is set up before the first
        // of them.
        NormTracker::instance()->initialise(m_folder.path());
        QVERIFY(!builtInNorm(&isPlain).isEmpty());
        QVERIFY(installProgramModels(false));
    }

    void groupsFollowTheNorm_data()
    {
        // The index of a predicate in the tests array of groupsFollowTheNorm(). Rows and array
        // must stay in step: kind 2 picks the third predicate, the one for micro-installations.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // The exclusion button the norm preselects: button 1 for a norm without synchronous
        // connection, button 0 for the others.
        QTest::addColumn<QString>("exclusion");
        QTest::newRow("no synchronous connection")
            << 0 << QStringList{"frame_harmonics", "groupBox_mainsType", "frame_RVC"}
            << QStringList{"groupBox_NEC22087", "generate_microinstallation"}
            << "radioButton_exclude_1";
        QTest::newRow("IEEE 519") << 1
                                  << QStringList{"groupBox_IscValue",
                                                 "groupBox_TDDSettings_ilTDDBasic",
                                                 "groupBox_TDDSettings_ilTDDAdditional"}
                                  << QStringList{"groupBox_NEC22087", "frame_harmonics"}
                                  << "radioButton_exclude_0";
        QTest::newRow("micro-installations")
            << 2 << QStringList{"groupBox_generateReport", "generate_microinstallation"}
            << QStringList{"groupBox_TDDSettings_ilTDDAdditional", "frame_harmonics"}
            << "radioButton_exclude_0";
        QTest::newRow("NEC 220.87")
            << 3 << QStringList{"groupBox_NEC22087"}
            << QStringList{"groupBox_excludeData", "groupBox_HVDC"} << "radioButton_exclude_0";
        // HVDC needs both IEEE 519 and its above-161 kV parameter.
        QTest::newRow("IEEE 519 above 161 kV")
            << 4 << QStringList{"groupBox_HVDC", "groupBox_TDDSettings_ilTDDAdditional"}
            << QStringList{"frame_harmonics"} << "radioButton_exclude_0";
        QTest::newRow("IEEE 519 up to 161 kV")
            << 5 << QStringList{"groupBox_IscValue"} << QStringList{"groupBox_HVDC"}
            << "radioButton_exclude_0";
        // The Ecuadorian variant shows neither the report options nor the mains type.
        QTest::newRow("Ecuadorian variant")
            << 6 << QStringList{"groupBox_excludeData"}
            << QStringList{"groupBox_generateReport", "groupBox_mainsType", "frame_harmonics"}
            << "radioButton_exclude_0";
    }

    void groupsFollowTheNorm()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QFETCH(QString, exclusion);
        // Kinds 1 to 3 rule out norms without synchronous connection, since such a norm would
        // preselect exclusion button 1 and show the harmonics frame, against what their rows
        // expect.
        const NormTest tests[] = {
            &isNoSync,
            [](const Norm& n) { return n.isIeee519() && !n.hasNoSyncFrequency(); },
            [](const Norm& n) { return n.isMicroinstallations() && !n.hasNoSyncFrequency(); },
            [](const Norm& n) { return n.isNec22087() && !n.hasNoSyncFrequency(); },
            [](const Norm& n) { return n.isIeee519Above161kV(); },
            [](const Norm& n) { return n.isIeee519() && !n.isIeee519Above161kV(); },
            [](const Norm& n) { return n.isEcuadorian(); }};
        // Only the first norm of the kind is tried; a kind that no built-in norm matches fails the
        // row instead of passing unchecked.
        const QString file = builtInNorm(tests[kind]);
        QVERIFY2(!file.isEmpty(), "no built-in norm of that kind");
        // Reached as the recorded norm and through the list: the same groups.
        for (bool listed : {false, true}) {
            Choice dialog(nullptr, {}, recordingWith(listed ? builtInNorm(&isPlain) : file), 10, 20,
                          "10 min", "150/180 periods");
            if (listed)
                chooseListed(dialog, file);
            // Makes sure the wanted norm is really selected before the groups are judged, as a
            // wrong list index would otherwise look like a wrong group.
            QCOMPARE(dialog.selectedNorm().first, file);
            for (const QString& name : visible)
                QVERIFY2(shown(&dialog, name), qPrintable(name));
            for (const QString& name : hidden)
                QVERIFY2(!shown(&dialog, name), qPrintable(name));
            QVERIFY(radio(&dialog, exclusion)->isChecked());
        }
    }

    // Every built-in norm of the model's families is listed under its title, gives itself with
    // the tracker's copy when chosen from the list or stored with the recording, and a
    // harmonics count of an order the reports know.
    void everyBuiltInNormCanBeChosen()
    {
        const QStringList files = NormTracker::normFiles(NormTracker::defaultNormFamilies());
        Choice listing(nullptr, {}, recordingWith(builtInNorm(&isPlain)), 0, 0, {}, {});
        auto* combo = listing.findChild<Vtl15CwgComboBox*>("comboBox_norm");
        // One entry per file is what lets chooseListed() use a file's position as the combo index.
        QCOMPARE(combo->count(), files.size());
        for (const QString& file : files) {
            const Norm& norm = NormTracker::instance()->normProperties(file);
            // The same dialog goes through all norms in turn, so every choice has to replace what
            // the one before left behind.
            chooseListed(listing, file);
            QCOMPARE(combo->currentText(), NormTracker::instance()->normTitle(file));
            QCOMPARE(listing.selectedNorm().first, file);
            // The norm is compared by value as well as by file name, so a right name paired with
            // the data of another norm is caught.
            QVERIFY2(listing.selectedNorm().second == norm, qPrintable(file));
            QVERIFY2(QList<int>({25, 40, 50}).contains(listing.harmonicsCount()), qPrintable(file));

            // A new dialog for each file, because the stored norm is given only through the
            // constructor.
            Choice recorded(nullptr, {}, recordingWith(file), 0, 0, {}, {});
            QVERIFY(radio(&recorded, "radioButton_analyzer")->isChecked());
            QCOMPARE(recorded.selectedNorm().first, file);
            QVERIFY2(recorded.selectedNorm().second == norm, qPrintable(file));
            // Both ways of reaching a norm must lead to the same number of harmonics.
            QCOMPARE(recorded.harmonicsCount(), listing.harmonicsCount());
        }
    }

    void everyNormChangeResetsTheExclusion()
    {
        const QString noSync = builtInNorm(&isNoSync);
        const QString plain = builtInNorm(&isPlain);
        Choice dialog(nullptr, {}, recordingWith(plain), 0, 0, {}, {});
        QVERIFY(!dialog.findChild<Vtl15CwgComboBox*>("comboBox_norm")->isEnabled());
        // A choice made by hand, different from both defaults, so the reset to 1 after the norm
        // change can be seen.
        radio(&dialog, "radioButton_exclude_2")->click();
        chooseListed(dialog, noSync);
        QVERIFY(dialog.findChild<Vtl15CwgComboBox*>("comboBox_norm")->isEnabled());
        QVERIFY(radio(&dialog, "radioButton_exclude_1")->isChecked());
        radio(&dialog, "radioButton_exclude_2")->click();
        // Going back to the recording's plain norm counts as a norm change too: the 2 chosen by
        // hand becomes 0.
        radio(&dialog, "radioButton_analyzer")->click();
        QVERIFY(radio(&dialog, "radioButton_exclude_0")->isChecked());
        // The list already stands on this norm, so setting its index changes nothing. The click on
        // "According to standard:" alone has to bring back button 1.
        chooseListed(dialog, noSync);
        QVERIFY(radio(&dialog, "radioButton_exclude_1")->isChecked());
    }

    void exclusionChoices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("minimum");
        // What excludeData() must give: 0 for nothing, 1 for interruptions, 2 for swells and dips
        // as well. It is 0 whenever the firmware is too old, whichever button is checked.
        QTest::addColumn<int>("excluded");
        QTest::newRow("none") << "None"
                              << "1.41" << 0;
        QTest::newRow("interruptions") << "Flagged (interruptions)"
                                       << "1.41" << 1;
        QTest::newRow("all") << "Flagged (swells, dips, interruptions)"
                             << "1.41" << 2;
        // Versions compare as numbers, part by part: the recording's 1.60 is above 1.9 (below
        // it as text) and below 1.100 (above it as text).
        QTest::newRow("firmware above the minimum as a number")
            << "Flagged (swells, dips, interruptions)"
            << "1.9" << 2;
        QTest::newRow("firmware below the minimum as a number")
            << "Flagged (swells, dips, interruptions)"
            << "1.100" << 0;
        QTest::newRow("model never flags") << "Flagged (interruptions)"
                                           << "9.99" << 0;
    }

    void exclusionChoices()
    {
        QFETCH(QString, text);
        QFETCH(QString, minimum);
        QFETCH(int, excluded);
        Choice::Recording recording = recordingWith(builtInNorm(&isPlain));
        // The recording's own firmware stays at 1.60, so the row's minimum alone decides: 1.41 and
        // 1.9 are met, 1.100 and 9.99 are not.
        recording.flagsMinimumFirmware = minimum;
        Choice dialog(nullptr, {}, recording, 0, 0, {}, {});
        QCoreApplication::processEvents(); // the texts come with the posted language change
        auto* group = dialog.findChild<QGroupBox*>("groupBox_excludeData");
        QAbstractButton* button = nullptr;
        // Finds the button by its visible text, so a changed caption fails the row. If two buttons
        // had the same text the last would win.
        for (QRadioButton* candidate : group->findChildren<QRadioButton*>()) {
            if (candidate->text() == text)
                button = candidate;
        }
        QVERIFY(button);
        button->setChecked(true); // as a scripted click, also on a disabled group
        QCOMPARE(group->isEnabled(), dialog.isFlaggingSupported());
        // The checked button is not enough: with minimum 1.100 "Flagged (swells, dips,
        // interruptions)" is checked and the result is still 0.
        QCOMPARE(dialog.excludeData(), excluded);
    }

    // The recording's model gives the minimum firmware through the catalogue: the exclusion is
    // offered from that version on, never for the R26 family or a model that is not installed.
    void exclusionByModelAndFirmware_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("offered");
        // The pairs sit on both sides of each minimum, which itself counts as enough: for OQT-R35,
        // 1.00 is refused and 1.01 accepted.
        QTest::newRow("R35 below") << "OQT-R35"
                                   << "1.00" << false;
        QTest::newRow("R35 at") << "OQT-R35"
                                << "1.01" << true;
        QTest::newRow("R35 above") << "OQT-R35"
                                   << "1.56" << true;
        // 0.06 would fail the 1.01 of OQT-R35, so this row shows that the longer name is not
        // treated as the shorter one.
        QTest::newRow("R35M from its own minimum") << "OQT-R35M"
                                                   << "0.06" << true;
        QTest::newRow("R35M below") << "OQT-R35M"
                                    << "0.05" << false;
        QTest::newRow("R18 below") << "OQT-R18"
                                   << "1.06" << false;
        QTest::newRow("R18 at") << "OQT-R18"
                                << "1.07" << true;
        QTest::newRow("R57 any version") << "OQT-R57"
                                         << "0.01" << true;
        // A version far above the other models' minimums is still refused, so the refusal depends
        // on the model and not on the number.
        QTest::newRow("R26 never") << "OQT-R26K"
                                   << "9.50" << false;
        QTest::newRow("model not installed") << "OQT-R82"
                                             << "1.56" << false;
        QTest::newRow("no identity") << QString() << "1.56" << false;
    }

    void exclusionByModelAndFirmware()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(bool, offered);
        // This norm preselects exclusion 1 whatever the firmware is. The value read at the end
        // therefore depends only on whether the exclusion is offered.
        Choice::Recording recording = recordingWith(builtInNorm(&isNoSync));
        recording.firmwareVersion = firmware;
        // Replaces the fixed 1.41 of recordingWith() by the minimum looked up for the row's model;
        // the row's firmware is then compared with it.
        recording.flagsMinimumFirmware = Choice::flagsMinimumFirmware(model);
        Choice dialog(nullptr, {}, recording, 0, 0, {}, {});
        QCOMPARE(dialog.isFlaggingSupported(), offered);
        QCOMPARE(dialog.findChild<QGroupBox*>("groupBox_excludeData")->isEnabled(), offered);
        // The norm without synchronous connection preselects "Flagged (interruptions)".
        QVERIFY(radio(&dialog, "radioButton_exclude_1")->isChecked());
        // Where the exclusion is not offered the button stays checked in the disabled group, but
        // the value read is 0.
        QCOMPARE(dialog.excludeData(), offered ? 1 : 0);
    }

    void recordingWithoutNormPreselectsTheList()
    {
        Choice dialog(nullptr, {}, recordingWith(QString()), 0, 0, {}, {});
        // There is no recorded norm to return to, so that button is disabled and the choice starts
        // on the first entry of the list.
        QVERIFY(!radio(&dialog, "radioButton_analyzer")->isEnabled());
        QVERIFY(radio(&dialog, "radioButton_user")->isChecked());
        QCOMPARE(dialog.selectedNorm().first,
                 NormTracker::normFiles(NormTracker::defaultNormFamilies()).value(0));
    }

    // Shown, the dialog has the room its texts need: no choice or title is cut.
    void shownWholeTexts()
    {
        Choice dialog(nullptr, {}, recordingWith(builtInNorm(&isPlain)), 10, 20,
                      QStringLiteral("(basic)"), QStringLiteral("(additional)"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The layout has to come to rest before the texts are measured, or sizes from an early
        // layout pass would be judged.
        QVERIFY(VtlTest::settle(&dialog, &dialog));
        QVERIFY(VtlTest::noneCut(VtlTest::cutTexts(&dialog, &dialog)));
        QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());
    }

    void modelWithoutNormsCannotAccept()
    {
        Choice::Recording recording = recordingWith(QString());
        // With no stored norm and no families there is neither a recorded norm nor a list entry,
        // so the selection stays empty.
        recording.normFamilies.clear();
        RecordedMessages messages;
        Choice dialog(nullptr, {}, recording, 0, 0, {}, {});
        QVERIFY(dialog.selectedNorm().first.isEmpty());
        dialog.acceptButton()->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.at(0).first, int(Message_ReportGenerationFailed));
        // Rejected is also the result of a dialog that never finished, so this shows that the
        // click did not accept it. The message count above shows that the click was handled.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Line voltages need a fitting mains code and a fitting model type together. The phase count
    // follows from the mains code alone: mains 3 gives 3 phases with model type 7 and with type 3,
    // but line voltages only with type 7.
    void lineVoltagesByMainsAndModel_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("phases");
        QTest::newRow("mains 3") << 3 << 7 << true << 3;
        QTest::newRow("mains 2") << 2 << 7 << true << 1;
        QTest::newRow("mains 4") << 4 << 7 << false << 3;
        QTest::newRow("model type 3") << 3 << 3 << false << 3;
        // The first and last members of both mains sets and of the model types without line
        // voltages, and the codes just outside them.
        QTest::newRow("mains 10, single phase") << 10 << 7 << true << 1;
        QTest::newRow("mains 8, model type 2") << 8 << 2 << false << 1;
        // Only the model type differs between this row and the next: type 4 has no line voltages
        // and type 5 has them, which fixes the upper end of the excluded types.
        QTest::newRow("mains 2, model type 4") << 2 << 4 << false << 1;
        QTest::newRow("mains 2, model type 5") << 2 << 5 << true << 1;
        QTest::newRow("mains 16") << 16 << 7 << false << 3;
        QTest::newRow("mains 17") << 17 << 7 << false << 1;
        QTest::newRow("mains 0") << 0 << 7 << false << 1;
    }

    void lineVoltagesByMainsAndModel()
    {
        QFETCH(int, mains);
        QFETCH(int, model);
        QFETCH(bool, available);
        QFETCH(int, phases);
        Choice::Recording recording = recordingWith(builtInNorm(&isNoSync));
        recording.mainsType = mains;
        recording.analyzerType = model;
        Choice dialog(nullptr, {}, recording, 0, 0, {}, {});
        QCOMPARE(dialog.findChild<QFrame*>("frame_ull")->isEnabled(), available);
        // The button for including line voltages starts checked where they are available and
        // unchecked where they are not, and includeLineVoltages() gives the same answer.
        QCOMPARE(radio(&dialog, "radioButton_ull_0")->isChecked(), available);
        QCOMPARE(dialog.includeLineVoltages(), available);
        QCOMPARE(dialog.phaseCount(), phases);
        // The micro-installation part gets its channel count from the same mains code, so it has
        // to agree with phaseCount().
        QCOMPARE(dialog.microinstallation()->numberOfChannels(), phases);
        QCOMPARE(dialog.isSinglePhase(), phases == 1);
    }

    void harmonicsCountByNorm()
    {
        Choice dialog(nullptr, {}, recordingWith(builtInNorm(&isNoSync)), 0, 0, {}, {});
        // For a norm without synchronous connection the two harmonics buttons decide. The first is
        // preselected and gives 25, the second gives 40.
        QCOMPARE(dialog.harmonicsCount(), 25);
        radio(&dialog, "radioButton_harmonics_1")->setChecked(true);
        QCOMPARE(dialog.harmonicsCount(), 40);
        // Without the no-sync choice the hidden buttons do not count: the norm's own order.
        const QString plain = builtInNorm(&isPlain);
        // The second harmonics button is still checked when the plain norm is chosen, so a count
        // that still read the buttons would give 40 whatever the norm says.
        chooseListed(dialog, plain);
        QCOMPARE(dialog.harmonicsCount(),
                 NormTracker::instance()->normProperties(plain).tolerances().maxHarmonicOrder());
        QVERIFY(dialog.synchronousConnection());
    }

    void ieee519FromTheListNeedsAnIeee519Recording()
    {
        const QString ieee = builtInNorm([](const Norm& n) { return n.isIeee519(); });
        RecordedMessages messages;
        {
            // The recording was made with a plain norm, so the norm chosen from the list and the
            // recorded data do not match and accepting is refused.
            Choice dialog(nullptr, {}, recordingWith(builtInNorm(&isPlain)), 0, 0, {}, {});
            chooseListed(dialog, ieee);
            dialog.acceptButton()->click();
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown.at(0).first, int(Message_ReportGenerationFailed));
            QCOMPARE(messages.shown.at(0).second,
                     QStringList{"This report requires recorded data according to "
                                 "\u201cIEEE 519:2022\u201d recommendation!"});
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        // Drops the message of the first part, so the empty list below speaks for the second
        // dialog only.
        messages.shown.clear();
        // The same norm, this time stored with the recording: the click now accepts without a
        // message.
        Choice recorded(nullptr, {}, recordingWith(ieee), 0, 0, {}, {});
        recorded.acceptButton()->click();
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(recorded.result(), int(QDialog::Accepted));
        QVERIFY(recorded.isLoadCurrentAutoBasic());
    }

    void microinstallationEntriesAreChecked()
    {
        const QString micro = builtInNorm([](const Norm& n) { return n.isMicroinstallations(); });
        RecordedMessages messages;
        Choice dialog(nullptr, {}, recordingWith(micro), 0, 0, {}, {});
        // Nothing has been typed yet, and the missing inverter power is reported before any other
        // entry.
        QVERIFY(!dialog.isMicroinstallationChoiceValid()); // no inverter power yet
        dialog.acceptButton()->click();
        // value(0) gives an empty pair when no message came, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(messages.shown.value(0).second, QStringList{"Power inverter value is missing!"});
        // The scripted runs set the two text fields: 25 kW and 30 %Pn.
        dialog.findChild<QLineEdit*>("inverter_pn_text")->setText("25");
        dialog.findChild<QLineEdit*>("insensitivity_text")->setText("30");
        QVERIFY(dialog.isMicroinstallationChoiceValid());
        Reports::ReportsMicroinstallationSettings settings;
        dialog.fillMicroinstallationSettings(settings);
        // The field is in kilowatts and the settings are in watts: 25 becomes 25000. The threshold
        // is a share of that power, 30 % of 25000 W, which is 7500 W.
        QCOMPARE(settings.inverterPower(), 25000.0);
        QCOMPARE(settings.insensitivityThreshold(), 7500.0);
        // Power and threshold are valid by now, so with every box cleared the empty selection is
        // the only reason left to refuse.
        for (QCheckBox* box : dialog.microinstallation()->findChildren<QCheckBox*>())
            box->setChecked(false);
        QVERIFY(!dialog.isMicroinstallationChoiceValid());
        dialog.acceptButton()->click();
        // The list was not cleared, so this second refusal is at index 1.
        QCOMPARE(messages.shown.value(1).second,
                 QStringList{"Please select any available option in power and phase section!"});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The threshold is checked against the recording's minimum current: 5 %Pn of a 4 kW inverter
    // is 200 W, under the 250 W that 1 % of 100 A at 250 V passes; 10 %Pn is above it. A
    // single-phase recording offers only the L1 column and the single-phase unit.
    void microinstallationThresholdAgainstTheRecording()
    {
        const QString micro = builtInNorm([](const Norm& n) { return n.isMicroinstallations(); });
        Choice::Recording recording = recordingWith(micro);
        recording.mainsType = 1;
        // Switches the current limit on; the four values together give it: 1 % of 100 A is 1 A,
        // and 1 A at 250 V is 250 W.
        recording.minimumCurrentActive = true;
        recording.minimumCurrent = 1.0;
        recording.nominalCurrent = 100.0;
        recording.nominalVoltage = 250.0;
        RecordedMessages messages;
        Choice dialog(nullptr, {}, recording, 0, 0, {}, {});
        QCOMPARE(dialog.microinstallation()->numberOfChannels(), 1);
        QCOMPARE(dialog.findChild<QComboBox*>("inverter_phrase_comboBox")->count(), 1);
        QVERIFY(!dialog.findChild<QCheckBox*>("L2_over_checkBox")->isEnabled());
        dialog.findChild<QLineEdit*>("inverter_pn_text")->setText("4");
        dialog.findChild<QLineEdit*>("insensitivity_text")->setText("5");
        QVERIFY(!dialog.isMicroinstallationChoiceValid());
        dialog.acceptButton()->click();
        // The message carries the typed percentage, the power worked out from it (5 % of 4000 W is
        // 200 W) and the limit.
        QCOMPARE(
            messages.shown.value(0).second,
            QStringList{"Power insensitivity threshold value 5% (200 W) is under limit 250 W!"});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Doubling the share to 10 % gives 400 W, above the 250 W limit, so the same entries
        // become valid with no other change.
        dialog.findChild<QLineEdit*>("insensitivity_text")->setText("10");
        QVERIFY(dialog.isMicroinstallationChoiceValid());
        Reports::ReportsMicroinstallationSettings settings;
        dialog.fillMicroinstallationSettings(settings);
        QVERIFY(settings.isSinglePhase());
        QCOMPARE(settings.insensitivityThreshold(), 400.0);
    }

    // The installed preview shows every norm change; a micro-installation norm from the list
    // counts as one only when it is the norm the recording was made with.
    void previewFollowsTheChoice()
    {
        const QString micro = builtInNorm([](const Norm& n) { return n.isMicroinstallations(); });
        const QString plain = builtInNorm(&isPlain);
        RecordingPreview* preview = nullptr;
        // The factory writes into a local variable by reference, so it must be taken off again
        // before this function ends. It runs while a dialog is being built, so preview points to
        // the widget of the newest dialog.
        Vtl15IdrStandardPreview::setFactory([&preview](QWidget* parent) {
            preview = new RecordingPreview(parent);
            return preview;
        });
        {
            Choice dialog(nullptr, {}, recordingWith(micro), 0, 0, {}, {});
            // RecordingPreview has two base classes, whose addresses differ within the object. The
            // casts compare each pointer as the type the dialog gives out.
            QCOMPARE(dialog.preview(), static_cast<Vtl15IdrStandardPreview*>(preview));
            // RecordingPreview sets no object name itself, so finding it as "preview" shows that
            // it received the name under which the form's own widget was known.
            QCOMPARE(dialog.findChild<QWidget*>("preview"), static_cast<QWidget*>(preview));
            QCOMPARE(preview->files.last(), micro);
            QCOMPARE(preview->microFlags.last(), true);
            // The norm now comes from the list but is the one stored with the recording, so the
            // flag stays true.
            chooseListed(dialog, micro);
            QCOMPARE(preview->microFlags.last(), true);
            chooseListed(dialog, plain);
            QCOMPARE(preview->files.last(), plain);
            QCOMPARE(preview->microFlags.last(), false);
            // Each norm handed over is followed by exactly one refresh, neither missed nor
            // doubled.
            QCOMPARE(preview->refreshes, preview->files.size());
        }
        {
            Choice dialog(nullptr, {}, recordingWith(plain), 0, 0, {}, {});
            // Here the recording has a plain norm, so the same micro-installation norm from the
            // list gives the flag false.
            chooseListed(dialog, micro);
            QCOMPARE(preview->files.last(), micro);
            QCOMPARE(preview->microFlags.last(), false);
        }
        // Removes the lambda that refers to the local preview variable and lets later tests build
        // their dialogs without it.
        Vtl15IdrStandardPreview::setFactory(Vtl15IdrStandardPreview::Factory());
    }

    // The installed preview takes the place of the form's empty one, also in the tab order: its
    // editors come after the options and before Generate and Cancel.
    void installedPreviewKeepsItsPlaceInTheTabOrder()
    {
        Vtl15IdrStandardPreview::setFactory([](QWidget* parent) {
            // The editor inside gives the preview a named stop in the tab order; the preview
            // itself has no name yet at this point.
            auto* preview = new RecordingPreview(parent);
            (new QLineEdit(preview))->setObjectName("previewEditor");
            return preview;
        });
        Choice dialog(nullptr, {}, recordingWith(builtInNorm(&isPlain)), 0, 0, {}, {});
        // The factory is needed only while the dialog is built. Taking it off before the first
        // check means a failing check, which returns at once, cannot leave it installed for later
        // tests.
        Vtl15IdrStandardPreview::setFactory(Vtl15IdrStandardPreview::Factory());
        // A single widget of that name means the form's empty one is gone and not merely covered.
        QCOMPARE(dialog.findChildren<QWidget*>("preview").size(), 1);
        QStringList order;
        // The focus chain is a ring, so the walk starts after the dialog and ends when it comes
        // back to it.
        for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
             widget = widget->nextInFocusChain()) {
            // Keeps the widgets the Tab key can stop at and drops unnamed ones and Qt's internal
            // helpers, whose names start with "qt_".
            if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()
                && !widget->objectName().startsWith("qt_"))
                order << widget->objectName();
        }
        const int editor = order.indexOf("previewEditor");
        QVERIFY(editor > order.indexOf("scrollArea"));
        // Whatever follows the editor must be exactly these two buttons in this order, so an
        // option that slipped behind the preview fails here.
        QCOMPARE(order.mid(editor + 1), (QStringList{"toolButton_Accept", "toolButton_Cancel"}));
    }

    void autoCurrentsAndTitles()
    {
        // The two numbers are the automatic load currents, basic and additional, and the two
        // strings end up in the group titles. A current of NaN means there is none and is shown as
        // "---".
        Choice dialog(nullptr, {}, recordingWith(builtInNorm(&isPlain)), 12.345,
                      std::numeric_limits<double>::quiet_NaN(), "10 min", "3 s");
        QCoreApplication::processEvents();
        QCOMPARE(radio(&dialog, "radioButton_ilAutoBasic")->text(), QString("Auto (12.35) A"));
        QCOMPARE(radio(&dialog, "radioButton_ilAutoAdditional")->text(), QString("Auto (---) A"));
        QCOMPARE(dialog.findChild<QGroupBox*>("groupBox_TDDSettings_ilTDDBasic")->title(),
                 QString("TDD settings 10 min"));
        QCOMPARE(dialog.windowTitle(), QString("Report according to standard"));
        auto* manual = dialog.findChild<QWidget*>("value_ilManualBasic");
        // The field for a current typed by hand is enabled only while its own button is selected.
        QVERIFY(!manual->isEnabled());
        radio(&dialog, "radioButton_ilManualBasic")->click();
        QVERIFY(manual->isEnabled());
        // From here on the checks read the values the form opens with, as nothing has been typed.
        QCOMPARE(dialog.loadCurrentBasic(), 1000.0);
        QCOMPARE(dialog.shortCircuitCurrent(), 1000.0);
        QCOMPARE(dialog.deviceNominalCurrent(), 20.0);
        QCOMPARE(dialog.circuitBreakerRating(), 100.0);
        QVERIFY(!dialog.isHvdc());
    }

    // The automatic load currents read as the spin boxes beside them do: in the user's locale.
    void autoCurrentsInTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("current");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("English") << english << 12.345 << "Auto (12.35) A";
        QTest::newRow("German") << german << 12.345 << "Auto (12,35) A";
        QTest::newRow("German, no current")
            << german << std::numeric_limits<double>::quiet_NaN() << "Auto (---) A";
    }
    void autoCurrentsInTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, current);
        QFETCH(QString, text);
        // A default-constructed QLocale is the current default, so this keeps the locale to be
        // restored.
        const QLocale previous;
        QLocale::setDefault(locale);
        // The locale counts at the moment of construction, as the button texts are already
        // complete afterwards without any event being processed.
        Choice dialog(nullptr, {}, recordingWith(builtInNorm(&isPlain)), current, current, "10 min",
                      "3 s");
        // Restored before the checks, because a failing check returns at once and would leave the
        // German locale to the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(radio(&dialog, "radioButton_ilAutoBasic")->text(), text);
        QCOMPARE(radio(&dialog, "radioButton_ilAutoAdditional")->text(), text);
    }

    // What a dialog opens with, worked out without one: the same entries the opened dialog
    // holds, and the same choice read from them, over recordings of each kind the reports meet.
    void openingEntriesAreTheDialogsPreselection_data()
    {
        QTest::addColumn<QString>("stored"); // the kind of norm stored with the recording
        QTest::addColumn<bool>("families");  // the model lists the built-in norms
        QTest::addColumn<int>("mains");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("chosen"); // the kind of norm preselected; empty for none
        QTest::addColumn<bool>("listed");
        // The expected exclusion, or -1 where it depends on which norm happens to be first in the
        // list and the test works it out itself.
        QTest::addColumn<int>("excluded");
        QTest::addColumn<bool>("lineVoltages");
        QTest::addColumn<bool>("singlePhase");
        // Three conductors: every column of each power state; one: L1 alone.
        QTest::newRow("recorded plain norm, three phases")
            << "plain" << true << 3 << "1.60"
            << "plain" << false << 0 << true << false;
        QTest::newRow("recorded norm without synchronous connection")
            << "no sync" << true << 3 << "1.60"
            << "no sync" << false << 1 << true << false;
        QTest::newRow("recorded GOST norm") << "GOST" << true << 3 << "1.60"
                                            << "GOST" << false << 1 << true << false;
        QTest::newRow("no stored norm: the list's first") << "" << true << 3 << "1.60"
                                                          << "first" << true << -1 << true << false;
        QTest::newRow("no norm at all") << "" << false << 3 << "1.60"
                                        << "" << true << -1 << true << false;
        // The norm asks for exclusion 1, but firmware 1.30 is below the 1.41 of recordingWith(),
        // so 0 is expected. Mains type 2 adds the single phase.
        QTest::newRow("single phase, firmware that cannot exclude")
            << "no sync" << true << 2 << "1.30"
            << "no sync" << false << 0 << true << true;
        // Mains type 4 keeps three phases, so only the line voltages differ from the first row.
        QTest::newRow("mains without phase-to-phase voltages")
            << "plain" << true << 4 << "1.60"
            << "plain" << false << 0 << false << false;
    }

    void openingEntriesAreTheDialogsPreselection()
    {
        QFETCH(QString, stored);
        QFETCH(bool, families);
        QFETCH(int, mains);
        QFETCH(QString, firmware);
        QFETCH(QString, chosen);
        QFETCH(bool, listed);
        QFETCH(int, excluded);
        QFETCH(bool, lineVoltages);
        QFETCH(bool, singlePhase);
        // The Russian low-voltage GOST 32144, which has the frequency limits of a connection
        // without synchronism too.
        const QString gost = QStringLiteral("gost32144_lv_ru.xml");
        QVERIFY(NormTracker::instance()->hasNorm(gost));
        QVERIFY(NormTracker::instance()->normProperties(gost).isGost());
        QVERIFY(NormTracker::instance()->normProperties(gost).hasNoSyncFrequency());
        // Turns the kinds named in the rows into files. An empty name has no entry and gives an
        // empty string, which recordingWith() takes as no stored norm.
        const QMap<QString, QString> files{
            {"plain", builtInNorm(&isPlain)},
            {"no sync", builtInNorm(&isNoSync)},
            {"GOST", gost},
            {"first", NormTracker::normFiles(NormTracker::defaultNormFamilies()).value(0)}};
        Choice::Recording recording = recordingWith(files.value(stored));
        // Without families the list is empty too, which together with an empty stored norm makes
        // the row "no norm at all".
        if (!families)
            recording.normFamilies.clear();
        recording.mainsType = mains;
        recording.firmwareVersion = firmware;
        const QString expectedFile = files.value(chosen);
        // The exclusion of the norm named: "Flagged (interruptions)" for a norm without
        // synchronous connection, else "None" (none named: the empty norm's).
        if (excluded < 0) {
            // An empty file name must not go to the tracker, so a default-constructed norm stands
            // in for it.
            const Norm named = expectedFile.isEmpty()
                ? Norm()
                : NormTracker::instance()->normProperties(expectedFile);
            excluded = named.hasNoSyncFrequency() ? 1 : 0;
        }

        const QStringList listedFiles = recording.listedNormFiles();
        // Works out the entries without creating a widget, and Reading then interprets them. The
        // dialog below is built from the same recording, so both sides start from equal input.
        const Choice::Entries opening = Choice::openingEntries(recording, listedFiles);
        const Choice::Reading reading(recording, listedFiles, opening);
        // The two load currents go to the dialog only. The entries must still be equal, so the
        // automatic currents are not part of them.
        Choice dialog(nullptr, {}, recording, 12.5, 7.25, {}, {});
        QVERIFY(dialog.entries() == opening);

        // The choice by the dialog's rules.
        QCOMPARE(reading.normFile(), expectedFile);
        QCOMPARE(opening.normSource == Choice::Entries::ListedNorm, listed);
        QCOMPARE(reading.excludeData(), excluded);
        QCOMPARE(opening.lineVoltages, lineVoltages);
        // This holds in the row without any norm as well, so a complete choice does not mean that
        // a norm is selected.
        QVERIFY(reading.isComplete());
        QVERIFY(!reading.includeRvc() && !reading.showMinMax() && !reading.showEvents()
                && !reading.isHvdc());
        QVERIFY(reading.synchronousConnection());
        // Nothing typed for the inverter: no power, so neither a threshold nor a limit.
        Reports::ReportsMicroinstallationSettings expectedMicro;
        // Twelve flags in three groups of four, one group for each power state. L1 comes first in
        // each group, so a single phase sets the flags at 0, 4 and 8.
        const QList<bool> l1Only{true,  false, false, false, true,  false,
                                 false, false, true,  false, false, false};
        const QList<bool> every{true, true, true, true, true, true,
                                true, true, true, true, true, true};
        // NaN marks a value that is not there, which keeps a missing power apart from a power of
        // zero.
        const qreal nan = std::numeric_limits<double>::quiet_NaN();
        expectedMicro.set(singlePhase, singlePhase ? 1 : 0, nan, nan, nan,
                          singlePhase ? l1Only : every);
        Reports::ReportsMicroinstallationSettings micro;
        reading.fillMicroinstallationSettings(micro);
        // NaN is unequal to itself in a plain comparison, so this holds only because the settings'
        // own equality treats two missing values as equal.
        QVERIFY(micro == expectedMicro);

        // The same read from the dialog.
        QCOMPARE(dialog.selectedNorm().first, reading.normFile());
        QVERIFY(dialog.selectedNorm().second == reading.norm());
        QCOMPARE(dialog.isChoiceComplete(), reading.isComplete());
        QCOMPARE(dialog.excludeData(), reading.excludeData());
        QCOMPARE(dialog.harmonicsCount(), reading.harmonicsCount());
        QCOMPARE(dialog.includeLineVoltages(), reading.includeLineVoltages());
        QCOMPARE(dialog.onlyPercentile95(), reading.onlyPercentile95());
        QCOMPARE(dialog.showTanPhi(), reading.showTanPhi());
        QCOMPARE(dialog.synchronousConnection(), reading.synchronousConnection());
        QCOMPARE(dialog.isLoadCurrentAutoBasic(), reading.isLoadCurrentAutoBasic());
        QCOMPARE(dialog.isLoadCurrentAutoAdditional(), reading.isLoadCurrentAutoAdditional());
        // The form's numbers: IL 1000 A, Isc 1000 A, nominal current 20 A, breaker 100 A.
        QCOMPARE(opening.loadCurrentBasic, 1000.0);
        QCOMPARE(opening.shortCircuitCurrent, 1000.0);
        QCOMPARE(opening.deviceNominalCurrent, 20.0);
        QCOMPARE(opening.circuitBreakerRating, 100.0);
        // The entries were checked against fixed numbers above; now the dialog's fields must hold
        // the same, so the form and the values worked out without it cannot drift apart.
        QCOMPARE(dialog.loadCurrentBasic(), opening.loadCurrentBasic);
        QCOMPARE(dialog.loadCurrentAdditional(), opening.loadCurrentAdditional);
        QCOMPARE(dialog.shortCircuitCurrent(), opening.shortCircuitCurrent);
        QCOMPARE(dialog.deviceNominalCurrent(), opening.deviceNominalCurrent);
        QCOMPARE(dialog.circuitBreakerRating(), opening.circuitBreakerRating);
        // Filled separately from the dialog's widgets and compared with the settings from the
        // Reading, which already matched the expected ones.
        Reports::ReportsMicroinstallationSettings shownMicro;
        dialog.fillMicroinstallationSettings(shownMicro);
        QVERIFY(shownMicro == micro);
    }

private:
    // The folder the tracker was initialised with. As a member it lasts as long as the test object
    // and is deleted with it, so it is there for every test.
    QTemporaryDir m_folder;
};

VTL_TEST_MAIN(TstVtl15CdrStandardChoice)
#include "tst_vtl15cdrstandardchoice.moc"
