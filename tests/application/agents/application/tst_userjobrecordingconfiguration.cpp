// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 600
// Configuring a recording as the user does it from the main window: Advanced recording settings
// receives the analyzer's settings, the user opens every settings page of the first point and of
// the analyzer, changes one value on each (a threshold, an averaging period, a harmonic order
// range, a memory share, a GPS option, a control-signal frequency ...) and sends them. After each
// send the simulated analyzer's stored images differ from the images before only in the few
// bytes of the field changed; a send the user declines leaves the analyzer and the edited
// settings as they were; received again, every page shows the value it was given. Run for an
// OQT-R35 and an OQT-R26 on USB cables (pseudo-terminals).
#include "ConfigurationActionChoiceDialog.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimModels.h"
#include "SimR26Peer.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15Csxps.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15IwiRecordingSettingsWindow.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;
// The cards hold no recording: only the settings matter here.
constexpr int kNoRecordedDays = 0;
// The question after a send ("Configuration sent") has no catalogue number.
constexpr int kConfigurationSentQuestion = -1;
// The analyzer-wide settings item of the configuration menu, and the first point's item.
constexpr int kGeneralItem = 0;
constexpr int kFirstPointItem = 1;
// The pages under a point's item.
constexpr int kPointPage = -1;
constexpr int kStandardPage = 0;
constexpr int kVoltagePage = 1;
constexpr int kCurrentPage = 2;
constexpr int kPowerPage = 3;
constexpr int kHarmonicsPage = 4;
constexpr int kInterharmonicsPage = 5;
// One field takes at most this many bytes of an image: a changed value shows as differences
// no further apart.
constexpr int kFieldBytes = 8;
// The R35 image keeps the averaging period in four places of the point.
constexpr int kAveragingBytes = 64;
// ... and the voltage transducer for each of its four voltage channels.
constexpr int kTransducerBytes = 48;
// The R26 image keeps a voltage limit for each of its three phases.
constexpr int kPhaseBytes = 32;
// Logging for the norm switches the norm's quantities on across the whole point.
constexpr int kWholeImage = 1 << 16;

// One value the user changes: where (menu item, page under it, tab of its window), which control
// (the object name of the control or of the editor holding it) and which stored image of the
// analyzer holds it.
struct Change
{
    int item;
    int page;
    int tab;
    const char* control;
    const char* image;
    // How far apart the image's changed bytes may be.
    int span = kFieldBytes;
    // Which of the editing controls in the named widget (0: the first).
    int nth = 0;
    // Sent at once, or together with the next change.
    bool send = true;
};

// What the analyzer keeps, image by image.
using Images = QMap<QString, QByteArray>;

// Where two images differ: the offsets of the differing bytes (a size change counts from the
// shorter end).
QList<int> differences(const QByteArray& before, const QByteArray& after)
{
    QList<int> offsets;
    const int common = qMin(before.size(), after.size());
    for (int i = 0; i < common; ++i) {
        if (before.at(i) != after.at(i))
            offsets.append(i);
    }
    for (int i = common; i < qMax(before.size(), after.size()); ++i)
        offsets.append(i);
    return offsets;
}

// The control the user edits: of the named widget and the enabled editing controls in it, the
// nth.
QWidget* editingControl(QWidget* named, int nth)
{
    const auto edits = [](QWidget* widget) {
        auto* group = qobject_cast<QGroupBox*>(widget);
        return (group && group->isCheckable()) || qobject_cast<QAbstractSpinBox*>(widget)
            || qobject_cast<QComboBox*>(widget) || qobject_cast<QCheckBox*>(widget)
            || qobject_cast<QSlider*>(widget);
    };
    QList<QWidget*> controls;
    if (edits(named) && named->isEnabled())
        controls.append(named);
    for (QWidget* child : named->findChildren<QWidget*>()) {
        if (edits(child) && child->isEnabled() && child->isVisibleTo(named))
            controls.append(child);
    }
    return controls.value(nth, nullptr);
}

// What the control shows, as the user reads it.
QString shownValue(QWidget* control)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* slider = qobject_cast<QSlider*>(control))
        return QString::number(slider->value());
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    return QString();
}

// One keyboard step on the control, as the user changes it.
void stepControl(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QTest::keyClick(combo,
                        combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QGroupBox*>(control)) {
        QTest::keyClick(control, Qt::Key_Space);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        const QString before = spin->text();
        QTest::keyClick(spin, Qt::Key_Up);
        if (spin->text() == before)
            QTest::keyClick(spin, Qt::Key_Down);
        QTest::keyClick(spin, Qt::Key_Enter);
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        // A share the others leave no room for goes down instead.
        const int before = slider->value();
        QTest::keyClick(slider, Qt::Key_PageUp);
        if (slider->value() == before)
            QTest::keyClick(slider, Qt::Key_PageDown);
    }
}

// Logging for the norm, the last change.
const Change kNormLogging{kFirstPointItem,       kStandardPage, 0,
                          "RegistrationEnabled", "point 1",     kWholeImage};

} // namespace

Q_DECLARE_METATYPE(QList<Change>)

class TstUserJobRecordingConfiguration : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobRecordingConfiguration(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_usb;
    QTemporaryDir m_card;
    Vtl15CwsRecordingSettings* m_screen = nullptr;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    Images images(const QString& model) const
    {
        if (model.startsWith(QLatin1String("OQT-R26")))
            return m_usb->r26Peer(0)->settings().images();
        return m_usb->analyzer(0)->settingsImages();
    }

    static QByteArray localDocument()
    {
        Vtl15Cps& local = Vtl15CagPresenterSettings::instance()->settings(
            Vtl15CagPresenterSettings::SettingsSource_Local);
        // Unset recording periods are written as the time of writing.
        return QString::fromUtf8(
                   Vtl15Csxps(&local, &Vtl15CmgModelCatalogue::instance(), nullptr).serialize())
            .remove(QRegularExpression(QStringLiteral("DT=\"[^\"]*\"")))
            .toUtf8();
    }

    // Advanced recording settings from the main window, through the recording-settings choice.
    bool openScreen()
    {
        VtlTest::UserSteps user(
            {{"the choice of recording settings",
              [] { return VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>(); },
              [] {
                  auto* dialog = VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>();
                  for (auto* button : dialog->findChildren<Vtl::DescriptiveButton*>()) {
                      if (button->title()
                          == Vtl::ConfigurationActionChoiceDialog::tr(
                              "Advanced recording settings"))
                          button->click();
                  }
              }}});
        QTimer::singleShot(0, ui()->mainWindow()->action(QStringLiteral("actionSettings")),
                           &QAction::trigger);
        if (!user.wait()) {
            qWarning().noquote() << "waited for" << user.waitedFor();
            return false;
        }
        return QTest::qWaitFor(
            [this] {
                m_screen = qobject_cast<Vtl15CwsRecordingSettings*>(
                    ui()->existingScreen(ScreenType_RecordingSettings));
                return m_screen && m_screen->isVisible();
            },
            VtlTest::kWaitTimeoutMs);
    }

    QToolButton* twixButton(const char* name) const
    {
        return m_screen->twix()->findChild<QToolButton*>(QLatin1String(name));
    }

    bool idle() const { return m_screen->isEnabled() && !m_screen->synchronizer()->isBusy(); }

    // Receive: the analyzer's settings become the edited ones.
    bool receive(VtlTest::MessageAnswers& messages)
    {
        QToolButton* button = twixButton("toolButton_receive");
        if (!QTest::qWaitFor([&] { return idle() && button->isEnabled(); },
                             VtlTest::kWaitTimeoutMs))
            return false;
        messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor(
                   [&] { return messages.asked().contains(Message_SettingsReadCompleted); },
                   VtlTest::kWaitTimeoutMs)
            && QTest::qWaitFor([this] { return idle(); }, VtlTest::kWaitTimeoutMs);
    }

    // Send all, confirmed or declined; true once the screen is idle again.
    bool sendAll(VtlTest::MessageAnswers& messages, bool confirm)
    {
        QToolButton* button = twixButton("toolButton_sendAll");
        if (!QTest::qWaitFor([&] { return idle() && button->isEnabled(); },
                             VtlTest::kWaitTimeoutMs))
            return false;
        messages.clear();
        messages.answer(Message_ConfirmSettingsWrite, confirm ? 1 : 0);
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor(
                [&] {
                    return messages.asked().contains(confirm ? kConfigurationSentQuestion
                                                             : Message_ConfirmSettingsWrite);
                },
                VtlTest::kWaitTimeoutMs)) {
            qWarning() << "the send asked" << messages.asked();
            return false;
        }
        return QTest::qWaitFor([this] { return idle(); }, VtlTest::kWaitTimeoutMs);
    }

    // Clicks the menu item of the local settings (a page under a point: its child) and the tab
    // of the window it shows; the window's current tab page.
    QWidget* openPage(int item, int page, int tab)
    {
        QTreeWidget* tree = m_screen->twix()->localMenu()->treeWidget();
        QTreeWidgetItem* entry = tree->topLevelItem(item);
        if (entry && page >= 0) {
            entry->setExpanded(true);
            entry = entry->child(page);
        }
        if (!entry) {
            qWarning() << "no menu item" << item << page;
            return nullptr;
        }
        tree->scrollToItem(entry);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(entry).center());
        QWidget* shown = m_screen->stackedWidget()->currentWidget();
        auto* window = shown ? shown->findChild<Vtl15IwiRecordingSettingsWindow*>() : nullptr;
        if (!window || !window->isVisible() || !window->tabWidget()) {
            qWarning() << "no window shown for" << item << page << "index"
                       << m_screen->stackedWidget()->currentIndex()
                       << (shown ? shown->objectName() : QString()) << tree->visualItemRect(entry)
                       << tree->isVisible() << (window ? window->isVisible() : false);
            return nullptr;
        }
        if (!window->tabWidget()->isTabEnabled(tab)) {
            qWarning() << "tab" << tab << "disabled in" << window->objectName();
            return nullptr;
        }
        QTest::mouseClick(window->tabWidget()->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          window->tabWidget()->tabBar()->tabRect(tab).center());
        return window->tabWidget()->currentWidget();
    }

    QWidget* control(const Change& change)
    {
        QWidget* page = openPage(change.item, change.page, change.tab);
        if (!page)
            return nullptr;
        QWidget* named = page->findChild<QWidget*>(QLatin1String(change.control));
        if (!named)
            qWarning() << "no" << change.control << "on" << page->objectName();
        QWidget* edited = named ? editingControl(named, change.nth) : nullptr;
        if (named && !edited)
            qWarning() << "nothing to edit in" << change.control;
        return edited;
    }

    // The user's change on its page, sent, and the analyzer's images compared with those
    // before: the control edited and what it shows then (null and empty for a page only looked
    // at). While decline is set, the send is declined first (and decline cleared).
    void makeChange(const QString& model, const Change& change, VtlTest::MessageAnswers& messages,
                    bool& decline, QPointer<QWidget>& edited, QString& after)
    {
        const QString where = QStringLiteral("%1 (item %2, page %3, tab %4)")
                                  .arg(QLatin1String(change.control))
                                  .arg(change.item)
                                  .arg(change.page)
                                  .arg(change.tab);
        if (!*change.control) {
            // Only looked at: the page is there.
            QVERIFY2(openPage(change.item, change.page, change.tab), qPrintable(where));
            return;
        }
        edited = control(change);
        QVERIFY2(edited, qPrintable(where));
        const QString before = shownValue(edited);
        stepControl(edited);
        after = shownValue(edited);
        QVERIFY2(after != before, qPrintable(where + QStringLiteral(": no change")));

        if (!change.send)
            return;
        const Images stored = images(model);
        if (decline) {
            decline = false;
            // Declined: nothing reaches the analyzer, and the edit stays.
            const QByteArray edits = localDocument();
            QVERIFY2(sendAll(messages, false), qPrintable(where));
            QCOMPARE(images(model), stored);
            QCOMPARE(localDocument(), edits);
        }

        QVERIFY2(sendAll(messages, true), qPrintable(where));
        const Images written = images(model);
        QCOMPARE(written.keys(), stored.keys());
        // Which images changed, and where: "image offsets (count)".
        QStringList changed;
        for (auto image = written.cbegin(); image != written.cend(); ++image) {
            const QList<int> offsets = differences(stored.value(image.key()), image.value());
            QStringList at;
            for (int i = 0; i < qMin(offsets.size(), 12); ++i)
                at.append(QString::number(offsets.at(i)));
            if (!offsets.isEmpty())
                changed.append(QStringLiteral("%1 %2 (%3)")
                                   .arg(image.key(), at.join(QLatin1Char(' ')))
                                   .arg(offsets.size()));
        }
        const QString report =
            where + QStringLiteral(" changed: ") + changed.join(QStringLiteral(", "));
        if (!*change.image) {
            QVERIFY2(changed.isEmpty(), qPrintable(report));
            return;
        }
        QVERIFY2(changed.size() == 1 && changed.first().startsWith(change.image + QLatin1Char(' ')),
                 qPrintable(report));
        const QList<int> offsets =
            differences(stored.value(change.image), written.value(change.image));
        QVERIFY2(offsets.last() - offsets.first() < change.span, qPrintable(report));
    }

    void changeEveryPage(const QString& model, const QList<Change>& changes)
    {
        VtlTest::MessageAnswers messages;
        messages.answer(kConfigurationSentQuestion, 0);
        // The analyzer on its cable with its memory card.
        m_usb.reset();
        m_usb = VtlTest::startUsbAnalyzer(m_program, model, kPin, m_card.filePath(model),
                                          kNoRecordedDays);
        QVERIFY(m_usb);
        QVERIFY(VtlTest::connectFromMainWindow(
            QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber), QString::number(kPin)));
        QVERIFY(openScreen());
        QVERIFY(receive(messages));
        // Sent back unchanged first: from then on the analyzer keeps every image the program
        // writes.
        QVERIFY(sendAll(messages, true));

        bool decline = true;
        QStringList shown;
        // The controls edited (the pages live as long as the screen).
        QList<QPointer<QWidget>> edits;
        for (const Change& change : changes) {
            QPointer<QWidget> edited;
            QString after;
            makeChange(model, change, messages, decline, edited, after);
            if (QTest::currentTestFailed())
                return;
            shown.append(after);
            edits.append(edited);
        }

        // Read back: every page shows what the user gave it.
        QVERIFY(receive(messages));
        for (int i = 0; i < changes.size(); ++i) {
            if (!*changes.at(i).control)
                continue;
            QVERIFY2(openPage(changes.at(i).item, changes.at(i).page, changes.at(i).tab),
                     changes.at(i).control);
            QWidget* read = edits.at(i);
            QVERIFY2(read, changes.at(i).control);
            QVERIFY2(shownValue(read) == shown.at(i),
                     qPrintable(QStringLiteral("%1 reads back %2, not %3")
                                    .arg(QLatin1String(changes.at(i).control), shownValue(read),
                                         shown.at(i))));
        }

        // Logging for the norm forces the norm's voltage events: read back, the page shows them
        // logged and locked.
        QPointer<QWidget> norm;
        QString normShown;
        makeChange(model, kNormLogging, messages, decline, norm, normShown);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(receive(messages));
        QVERIFY(openPage(kNormLogging.item, kNormLogging.page, kNormLogging.tab));
        QCOMPARE(shownValue(norm), QStringLiteral("checked"));
        QWidget* voltage = openPage(kFirstPointItem, kVoltagePage, 0);
        QVERIFY(voltage);
        auto* logged = voltage->findChild<QCheckBox*>(QStringLiteral("PhaseLogEvents"));
        QVERIFY(logged && logged->isChecked() && !logged->isEnabled());
        VtlTest::screenshot(QStringLiteral("recording-configuration-%1").arg(model));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_card.isValid());
        // What was changed here is in the analyzer: closing the screen keeps no file.
        Vtl15CwsRecordingSettings::setQuestionRunner([](Vtl15CdqSettings&) { return 0; });
    }

    // A job that stopped half-way leaves neither the screen nor the connection to the next.
    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_RecordingSettings)) {
            ui()->mainWindow()->action(QStringLiteral("actionClose"))->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!ui()->existingScreen(ScreenType_RecordingSettings),
                                     VtlTest::kWaitTimeoutMs);
        }
        m_screen = nullptr;
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void cleanupTestCase() { m_usb.reset(); }

    void everyPageChangedSentAndReadBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<Change>>("changes");
        QTest::newRow("OQT-R35")
            << QStringLiteral("OQT-R35")
            << QList<Change>{
                   {kGeneralItem, kPointPage, 1, "memoryAllocation", "telegram 9"},
                   {kGeneralItem, kPointPage, 2, "SynchroCoefSpinBox", "telegram 23"},
                   {kGeneralItem, kPointPage, 0, "", ""},
                   {kFirstPointItem, kPointPage, 0, "AveragingTime", "point 1", kAveragingBytes},
                   {kFirstPointItem, kPointPage, 0, "groupVotageTransducer", "point 1",
                    kTransducerBytes},
                   // A ratio of 1 is as good as none: the primary voltage makes it another.
                   {kFirstPointItem, kPointPage, 0, "groupVotageTransducer", "point 1",
                    kTransducerBytes, 1},
                   {kFirstPointItem, kPointPage, 1, "spinBox_rmsTime", "point 1"},
                   {kFirstPointItem, kVoltagePage, 0, "PhaseLogEvents", "point 1"},
                   {kFirstPointItem, kVoltagePage, 0, "PhaseDip_L", "point 1"},
                   {kFirstPointItem, kVoltagePage, 1, "FrequencyCheckBoxes", "point 1"},
                   {kFirstPointItem, kCurrentPage, 0, "AveragingTime", "point 1"},
                   {kFirstPointItem, kPowerPage, 0, "PLogEvents", "point 1"},
                   {kFirstPointItem, kPowerPage, 0, "PEventsMinMax", "point 1"},
                   {kFirstPointItem, kPowerPage, 1, "tgLogEvents", "point 1"},
                   {kFirstPointItem, kPowerPage, 1, "spinBox_maxTanLP", "point 1"},
                   {kFirstPointItem, kPowerPage, 2, "activeLogEvents", "point 1"},
                   {kFirstPointItem, kPowerPage, 2, "activeEventsMax", "point 1"},
                   {kFirstPointItem, kHarmonicsPage, 0, "comboBox_THDCalculation", "point 1"},
                   {kFirstPointItem, kHarmonicsPage, 1, "THDTIDLogEvents", "point 1"},
                   {kFirstPointItem, kHarmonicsPage, 1, "THDTIDEventsMax", "point 1"},
                   {kFirstPointItem, kHarmonicsPage, 2, "KFactorLogEvents", "point 1"},
                   {kFirstPointItem, kHarmonicsPage, 2, "KFactorEventsMax", "point 1"},
                   {kFirstPointItem, kInterharmonicsPage, 0, "THDTIDLogEvents", "point 1"},
                   {kFirstPointItem, kInterharmonicsPage, 0, "THDTIDEventsMax", "point 1"},
                   // The signal's switch alone is not in the analyzer's image: the signal is recorded
                   // once one of its values is.
                   {kFirstPointItem, kInterharmonicsPage, 2, "groupBox_UR1", ""},
                   {kFirstPointItem, kInterharmonicsPage, 2, "checkBoxes_signals", "point 1"},
                   {kFirstPointItem, kInterharmonicsPage, 2, "spinBox_frequencyValue", "point 1"},
               };
        QTest::newRow("OQT-R26")
            << QStringLiteral("OQT-R26")
            << QList<Change>{
                   // The R26 takes only a split of the whole card: the share the first point
                   // gives up goes to the second.
                   {kGeneralItem, kPointPage, 1, "memoryAllocation", "memory", kFieldBytes, 0,
                    false},
                   {kGeneralItem, kPointPage, 1, "memoryAllocation", "memory", kFieldBytes, 1},
                   {kGeneralItem, kPointPage, 0, "", ""},
                   {kFirstPointItem, kPointPage, 0, "AveragingTime", "point 1", kAveragingBytes},
                   // The analyzer's factory transducers have a ratio of 1, which the R26 keeps
                   // as its only record of a transducer: switched on, the ratio stays 1 and the
                   // record the same; the primary voltage makes it another.
                   {kFirstPointItem, kPointPage, 0, "groupVotageTransducer", ""},
                   {kFirstPointItem, kPointPage, 0, "groupVotageTransducer", "point 1",
                    kTransducerBytes, 1},
                   // The R26 logs the voltage events from the start.
                   {kFirstPointItem, kVoltagePage, 0, "PhaseDip_L", "point 1", kPhaseBytes},
                   {kFirstPointItem, kVoltagePage, 0, "PhaseSwell_L", "point 1", kPhaseBytes},
                   {kFirstPointItem, kVoltagePage, 1, "FrequencyCheckBoxes", "point 1",
                    kFieldBytes},
                   {kFirstPointItem, kCurrentPage, 0, "AveragingTime", "point 1", kFieldBytes},
                   // The analyzer's factory settings log the events of every quantity: the
                   // limits change while they are logged, then the logging is switched off.
                   {kFirstPointItem, kPowerPage, 0, "PEventsMinMax", "point 1", kFieldBytes},
                   {kFirstPointItem, kPowerPage, 0, "PLogEvents", "point 1"},
                   {kFirstPointItem, kPowerPage, 1, "spinBox_maxTanLP", "point 1", kFieldBytes},
                   {kFirstPointItem, kPowerPage, 1, "tgLogEvents", "point 1"},
                   {kFirstPointItem, kPowerPage, 2, "activeEventsMax", "point 1", kFieldBytes},
                   {kFirstPointItem, kPowerPage, 2, "activeLogEvents", "point 1"},
                   {kFirstPointItem, kHarmonicsPage, 0, "comboBox_THDCalculation", "point 1",
                    kFieldBytes},
                   {kFirstPointItem, kHarmonicsPage, 1, "THDTIDEventsMax", "point 1", kFieldBytes},
                   {kFirstPointItem, kHarmonicsPage, 1, "THDTIDLogEvents", "point 1"},
                   {kFirstPointItem, kHarmonicsPage, 2, "KFactorEventsMax", "point 1", kFieldBytes},
                   {kFirstPointItem, kHarmonicsPage, 2, "KFactorLogEvents", "point 1"},
                   {kFirstPointItem, kInterharmonicsPage, 0, "THDTIDEventsMax", "point 1",
                    kFieldBytes},
                   {kFirstPointItem, kInterharmonicsPage, 0, "THDTIDLogEvents", "point 1",
                    kFieldBytes},
               };
    }

    // A settings file of the earlier generation (an OQT-R26's, root "OQTR26") opens in the
    // screen; edited and saved as a file of this generation, it opens again with the same values.
    void settingsFileEditedSavedAndReopened()
    {
        VtlTest::FileAnswers files;
        const QString earlier = m_program.home() + QStringLiteral("/earlier.settings");
        QVERIFY(QFile::copy(QFINDTESTDATA("../../../fuzz/corpus/r26settingsfile/valid_default.xml"),
                            earlier));
        QVERIFY(openScreen());
        files.choose(earlier);
        ui()->mainWindow()->action(QStringLiteral("actionOpen"))->trigger();
        QWidget* page = openPage(kFirstPointItem, kPointPage, 0);
        QVERIFY(page);
        auto* name = page->findChild<QLineEdit*>(QStringLiteral("PointName"));
        QVERIFY(name);
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("Point 1"), VtlTest::kWaitTimeoutMs);
        const Vtl15CpsGeneral& general =
            Vtl15CagPresenterSettings::instance()
                ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
                .currentMeasurementPoint()
                .general();
        QVERIFY(general.analyzer());
        QCOMPARE(Vtl15CmgModelCatalogue::instance().moduleName(general.analyzer()),
                 QStringLiteral("OQT-R26"));

        // Edited on two pages, as the user does it.
        name->setFocus(Qt::TabFocusReason);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Feeder 7"));
        QTest::keyClick(name, Qt::Key_Enter);
        Change averaging{kFirstPointItem, kCurrentPage, 0, "AveragingTime", ""};
        QWidget* edited = control(averaging);
        QVERIFY(edited);
        stepControl(edited);
        const QString averagingShown = shownValue(edited);
        const QByteArray saved = localDocument();
        QVERIFY(saved.contains("Feeder 7"));

        const QString current = m_program.home() + QStringLiteral("/edited.settings");
        files.choose(current);
        ui()->mainWindow()->action(QStringLiteral("actionSaveAs"))->trigger();
        QFile written(current);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("<AnalyzerConfiguration version=\"3.0\""));

        // Reopened over other settings: the file's values come back.
        name->setFocus(Qt::TabFocusReason);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Other"));
        QTest::keyClick(name, Qt::Key_Enter);
        files.choose(current);
        ui()->mainWindow()->action(QStringLiteral("actionOpen"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(localDocument(), saved, VtlTest::kWaitTimeoutMs);
        QVERIFY(openPage(kFirstPointItem, kPointPage, 0));
        QCOMPARE(name->text(), QStringLiteral("Feeder 7"));
        QVERIFY(openPage(kFirstPointItem, kCurrentPage, 0));
        QCOMPARE(shownValue(edited), averagingShown);
    }

    // The R26 keeps only a split of its whole card: a share the user lowers without giving it to
    // another point is refused before anything is written, with the reason, and the link stays.
    void r26ShareLoweredAloneIsRefusedWithItsReason()
    {
        const QString model = QStringLiteral("OQT-R26");
        VtlTest::MessageAnswers messages;
        messages.answer(kConfigurationSentQuestion, 0);
        m_usb.reset();
        m_usb = VtlTest::startUsbAnalyzer(m_program, model, kPin, m_card.filePath(model),
                                          kNoRecordedDays);
        QVERIFY(m_usb);
        QVERIFY(VtlTest::connectFromMainWindow(
            QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber), QString::number(kPin)));
        QVERIFY(openScreen());
        QVERIFY(receive(messages));
        const Images before = images(model);

        QWidget* share = control({kGeneralItem, kPointPage, 1, "memoryAllocation", "memory"});
        QVERIFY(share);
        auto* slider = qobject_cast<QSlider*>(share);
        QVERIFY(slider);
        const int was = slider->value();
        share->setFocus(Qt::TabFocusReason);
        QTest::keyClick(share, Qt::Key_PageDown);
        QVERIFY(slider->value() < was);

        QToolButton* button = twixButton("toolButton_sendAll");
        QTRY_VERIFY_WITH_TIMEOUT(idle() && button->isEnabled(), VtlTest::kWaitTimeoutMs);
        messages.clear();
        messages.answer(Message_ConfirmSettingsWrite, 1);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_MemoryNotWhollyAllocated},
                                  VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), VtlTest::kWaitTimeoutMs);
        QVERIFY(Vtl15CagUnitsTransfer::instance()->presentUnit().isValid());
        QVERIFY(images(model) == before);

        // Given to the second point, the split is sent.
        QWidget* second =
            control({kGeneralItem, kPointPage, 1, "memoryAllocation", "memory", kFieldBytes, 1});
        QVERIFY(second);
        second->setFocus(Qt::TabFocusReason);
        QTest::keyClick(second, Qt::Key_PageUp);
        QVERIFY(sendAll(messages, true));
        QVERIFY(!messages.asked().contains(Message_SettingsWriteFailed));
        QVERIFY(Vtl15CagUnitsTransfer::instance()->presentUnit().isValid());
        QVERIFY(images(model).value(QStringLiteral("memory")) != before.value("memory"));
    }

    void everyPageChangedSentAndReadBack()
    {
        QFETCH(QString, model);
        QFETCH(QList<Change>, changes);
        changeEveryPage(model, changes);
    }
};

VTL_JOURNEY_MAIN(TstUserJobRecordingConfiguration)
#include "tst_userjobrecordingconfiguration.moc"
