// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// The norm report of a downloaded recording, as the user makes it from the main window: the
// registered OQT-R69P simulator (and a memory card in a reader) holds days recorded against
// EN 50160; point 1 is read, imported, the analysis' measurements page makes the report according
// to standard against the norm the recording names, and the report is saved as PDF and as HTML.
// The HTML shows the recorded week and the norm's statistics of the simulator's signal, and the
// place and the note the user typed on the report's description page as typed. The run
// command's fresh start (its card in the reader) gives a report whose voltages without values
// are no failures, and a norm report made while another report screen is open comes to the
// front and stays there.
#include "AnalysisJourney.h"
#include "CatalogueFiles.h"
#include "INormDefinition.h"
#include "MeasurementsPage.h"
#include "ModelJourney.h"
#include "Norm.h"
#include "NormItemDefinition.h"
#include "NormParameters.h"
#include "NormReportAhead.h"
#include "NormReportEvaluation.h"
#include "NormTracker.h"
#include "ScriptedRunWidgets.h"
#include "SimNormFile.h"
#include "SimThread.h"
#include "TypeValue.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfSettings.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwiReportEnergyCost.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsReport.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvStandardPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

const QString kSerial = QStringLiteral("WA0000");
const QString kCardSerial = QStringLiteral("PA0457");
constexpr quint16 kCardPin = 123;
constexpr int kJobTimeoutMs = 150000;
// The days the simulator's cards record (--recording-days): a whole week of the norm.
const QDate kFirstDay(2026, 1, 1);
constexpr int kRecordedDays = 7;
// The norms whose user copies the journey edits, and what it sets there.
const QString kEditedNorm = QStringLiteral("en50160_lv_default.xml");
const QString kGostNorm = QStringLiteral("gost32144_lv_ru.xml");
const QString kIeee519Norm = QStringLiteral("ieee519_lv.xml");
constexpr double kPltLimit = 0.8;
constexpr int kThirdHarmonicColumn = 1;
constexpr double kThirdHarmonicLimit = 4.0;
constexpr double kSwellThreshold = 12.0;
constexpr double kControlSignalLimit = 8.0;
constexpr double kInterharmonicLimit = 0.5;
// The run command's analyzer's PIN.
constexpr quint16 kRunCommandPin = 472;
// The fill of a bar below its limit, and of a row without a value.
const QColor kFailingBarColour(0xca, 0x09, 0x09);

// The text of an HTML page without its tags and with its blanks folded.
QString plainText(const QString& html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.simplified();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstUserJobNormReport : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobNormReport(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // The question Analysis asks over a shown analysis.
    static QList<int> giveUpQuestion()
    {
        auto* shown = qobject_cast<Vtl15CwsAnalysis*>(
            Vtl15CagUserInterface::instance()->existingScreen(ScreenType_Analysis));
        return shown && shown->isLoaded() ? QList<int>{Message_OpenAnalysis} : QList<int>();
    }

    static bool readPointIntoAnalysis(const QString& saved)
    {
        return VtlTest::readPointIntoAnalysis(saved, kJobTimeoutMs);
    }

    static QList<Vtl15CwiReport50160*> reportWindows()
    {
        return Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->findChildren<Vtl15CwiReport50160*>();
    }

    // The measurements page of the analysis on its norm data, and its Report menu's "Report
    // according to standard" with the choice dialog accepted as it comes; the report window, or
    // null.
    Vtl15CwiReport50160*
    makeNormReport(const VtlTest::MessageAnswers& messages, QString& chosenNorm,
                   const std::function<void(Vtl15CdrStandardChoice*)>& choose = {})
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        if (!measurements)
            return nullptr;
        QTest::mouseClick(measurements, Qt::LeftButton);
        if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
        QAbstractButton* standard = ScriptedRunWidgets::previewButton(
            QStringLiteral("radioButton_aggregationData_standard"));
        if (!standard || !standard->isEnabled()) {
            qWarning("the analysis offers no norm data");
            return nullptr;
        }
        if (!standard->isChecked())
            QTest::mouseClick(standard, Qt::LeftButton);
        auto* reportButton = preview->findChild<QToolButton*>(QStringLiteral("toolButton_Report"));
        QAction* normReport = VtlTest::standardReportAction(*preview);
        if (!reportButton || !reportButton->actions().contains(normReport)
            || !QTest::qWaitFor([normReport] { return normReport->isEnabled(); },
                                VtlTest::kWaitTimeoutMs)) {
            qWarning("no report according to standard");
            return nullptr;
        }
        VtlTest::UserSteps user({{"the norm report choice",
                                  [] {
                                      auto* dialog = VtlTest::shownWindow<Vtl15CdrStandardChoice>();
                                      return dialog && dialog->acceptButton()
                                          && dialog->acceptButton()->isEnabled();
                                  },
                                  [&chosenNorm, &choose] {
                                      VtlTest::screenshot(QStringLiteral("norm-report-choice"));
                                      auto* dialog = VtlTest::shownWindow<Vtl15CdrStandardChoice>();
                                      if (choose)
                                          choose(dialog);
                                      chosenNorm = dialog->selectedNorm().first;
                                      dialog->acceptButton()->click();
                                  }}},
                                kJobTimeoutMs);
        // The windows of earlier reports, which a new report may replace.
        QList<QPointer<Vtl15CwiReport50160>> earlier;
        for (Vtl15CwiReport50160* shown : reportWindows())
            earlier.append(shown);
        QTimer::singleShot(0, normReport, &QAction::trigger);
        if (!user.wait())
            return nullptr;
        Vtl15CwiReport50160* report = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (Vtl15CwiReport50160* shown : reportWindows()) {
                    if (!earlier.contains(QPointer<Vtl15CwiReport50160>(shown)))
                        report = shown;
                }
                return report != nullptr || !messages.shown().isEmpty();
            },
            kJobTimeoutMs);
        for (const VtlTest::MessageAnswers::Shown& shown : messages.shown())
            qWarning().noquote() << "message" << shown.id << shown.text;
        return report;
    }

    // The report saved as PDF and as HTML through its Save; the HTML's text.
    QString saveReport(Vtl15CwiReport50160* report, const QString& name)
    {
        VtlTest::FileAnswers files;
        const QString pdf = m_program.home() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        const QString html = m_program.home() + QLatin1Char('/') + name + QStringLiteral(".html");
        QAction* save = report->findChild<QAction*>(QStringLiteral("actionSave"));
        for (const QString& path : {pdf, html}) {
            files.choose(path);
            save->trigger();
            if (!QTest::qWaitFor([path] { return QFileInfo(path).size() > 0; },
                                 VtlTest::kWaitTimeoutMs)) {
                qWarning().noquote() << "not saved:" << path;
                return QString();
            }
        }
        if (!contentOf(pdf).startsWith("%PDF")) {
            qWarning().noquote() << "not a PDF:" << pdf;
            return QString();
        }
        return QString::fromUtf8(contentOf(html));
    }

    // The report's statements of the recording: the analyzer, the recorded week, the nominal
    // values of the norm's point and the flicker and harmonics statistics of the simulator's
    // signal, which carries neither flicker nor harmonics (Plt, THD and every harmonic 0 in every
    // period: all of them within the norm's tolerance).
    static void verifyReportText(const QString& html, const QString& serial)
    {
        const QString text = plainText(html);
        const QDateTime stop = QDateTime(kFirstDay.addDays(kRecordedDays), QTime(0, 0), Qt::UTC);
        const QStringList expected = {
            QStringLiteral("Serial number: ") + serial,
            QStringLiteral("Start:2026-01-01 00:00:00.000Stop:")
                + stop.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
            QStringLiteral("Time:1w 0d 0h 0m 0s"),
            QStringLiteral("Phase voltage:230.00 V"),
            QStringLiteral("Frequency:50.00 Hz"),
            QStringLiteral("Plt (95.00% of measurements)0.00 - 1.00100.00100.00100.00"),
            QStringLiteral("95.00% value1.000.000.000.00"),
            // The voltage has the fundamental only: no THD and no harmonic in any period.
            QStringLiteral("THD U (95.00% of measurements) 0.00 - 8.00 100.00 100.00 100.00"),
            QStringLiteral("Harmonic 3 (95.00% of measurements) 0.00 - 5.00 100.00 100.00 100.00"),
            QStringLiteral("THD U (95.00% value) 8.00 4.50 4.50 4.50"),
            QStringLiteral("Harmonic 3 (95.00% value) 5.00 4.50 4.50 4.50"),
        };
        for (const QString& statement : expected)
            QVERIFY2(text.contains(statement),
                     qPrintable(QStringLiteral("%1 not in: %2").arg(statement, text.left(1500))));
    }

    // The run command's card (written for the simulator's analyzer) copied into the reader, in
    // place of the card there.
    bool putRunCommandCardInReader() const
    {
        QDir reader(m_program.cardRoot());
        if (!reader.removeRecursively() || !QDir().mkpath(reader.path()))
            return false;
        const QDir card(runCommandCardFolder());
        QDirIterator files(card.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = reader.filePath(card.relativeFilePath(from));
            if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to)) {
                qWarning().noquote() << "not copied:" << from;
                return false;
            }
        }
        return true;
    }

    QString runCommandCardFolder() const
    {
        return m_program.home() + QStringLiteral("/analyzer-card");
    }

    // The picture of the page with that alternative text, as its data URL holds it.
    static QImage embeddedPicture(const QString& html, const QString& alt)
    {
        const QRegularExpression image(
            QStringLiteral("<img[^>]*src=\"data:image/png;base64, ([^\"]*)\"[^>]*alt=\"%1\"")
                .arg(alt));
        const QRegularExpressionMatch match = image.match(html);
        return match.hasMatch()
            ? QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG")
            : QImage();
    }

    static int pixelsOf(const QImage& picture, const QColor& colour)
    {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) == colour)
                    ++count;
            }
        }
        return count;
    }

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    // The program settings from the main window, on their norm page; null when they did not
    // open.
    Vtl15CdfSettings* openNormSettings()
    {
        window()->action(QStringLiteral("actionConfiguration"))->trigger();
        Vtl15CwsConfig* screen = nullptr;
        if (!QTest::qWaitFor(
                [&screen] {
                    screen = qobject_cast<Vtl15CwsConfig*>(ui()->existingScreen(ScreenType_Config));
                    return screen && screen->isVisible();
                },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        screen->configuration()->findChild<QAction*>(QStringLiteral("actionTB2"))->trigger();
        Vtl15CdfSettings* page = screen->configuration()->settingsPage();
        // Laid out: the tree shows its entries.
        return QTest::qWaitFor(
                   [page] {
                       return page->hasChildObjects() && page->isVisible()
                           && page->treeView()->viewport()->height() > 100;
                   },
                   VtlTest::kWaitTimeoutMs)
            ? page
            : nullptr;
    }

    // The catalogue entry of a norm, by its file.
    static QModelIndex normEntry(const QAbstractItemModel* model, const QString& file,
                                 const QModelIndex& parent = QModelIndex())
    {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const auto* definition =
                static_cast<const Norms::INormDefinition*>(index.internalPointer());
            if (definition && definition->kind() == Norms::INormDefinition::Kind_Item
                && static_cast<const Norms::NormItemDefinition*>(definition)->file() == file)
                return index;
            const QModelIndex below = normEntry(model, file, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }

    // A click on a tab entry of a norm in the page's tree; the editor that the page then shows,
    // or null.
    static QWidget* clickNormTab(Vtl15CdfSettings* page, const QString& file, int tab)
    {
        QTreeView* tree = page->treeView();
        const QModelIndex entry = tree->model()->index(tab, 0, normEntry(tree->model(), file));
        if (!entry.isValid())
            return nullptr;
        for (QModelIndex above = entry.parent(); above.isValid(); above = above.parent())
            tree->expand(above);
        tree->scrollTo(entry);
        tree->doItemsLayout();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(entry).center());
        QWidget* shown = page->stackedWidget()->currentWidget();
        if (page->stackedWidget()->currentIndex() < Vtl15CdfSettings::Page_Basic
            || tree->currentIndex() != entry) {
            qWarning() << "the click on" << file << "tab" << tab << "showed no editor";
            return nullptr;
        }
        const QList<QWidget*> editors =
            shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        return editors.isEmpty() ? nullptr : editors.first();
    }

    static Vtl15CwgDoubleSpinBox* box(QWidget* editor, const char* name)
    {
        auto* found = editor->findChild<Vtl15CwgDoubleSpinBox*>(QLatin1String(name));
        if (!found)
            qWarning() << "no box" << name << "on" << editor->metaObject()->className();
        return found;
    }

    // The user's edit of a limit table's cell, as its spin-box delegate writes it.
    static void editCell(QWidget* editor, const char* table, int column, double value)
    {
        auto* cells = editor->findChild<QTableWidget*>(QLatin1String(table));
        QVERIFY2(cells && cells->item(0, column), table);
        cells->item(0, column)->setText(QLocale().toString(value, 'f', 2));
    }

    static double cell(QWidget* editor, const char* table, int column)
    {
        auto* cells = editor ? editor->findChild<QTableWidget*>(QLatin1String(table)) : nullptr;
        return cells && cells->item(0, column) ? QLocale().toDouble(cells->item(0, column)->text())
                                               : qQNaN();
    }

    // Lists the norm of the file in the dialog's combo box (the user's norm chosen).
    static void chooseListedNorm(Vtl15CdrStandardChoice* dialog, const QString& file)
    {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_norm"));
        for (int i = 0; i < combo->count() && dialog->selectedNorm().first != file; ++i)
            combo->setCurrentIndex(i);
    }

    // The preview of the choice dialog for a GOST norm, an EN 50160 norm and an IEEE 519 norm of
    // the list: the tab widget of the kind with the kind's tabs, the pages showing the user's
    // copy. What did not hold.
    static QStringList previewByKind(Vtl15CdrStandardChoice* dialog)
    {
        QStringList faults;
        auto* preview = dynamic_cast<Vtl15CwvStandardPreview*>(dialog->preview());
        if (!preview)
            return {QStringLiteral("no norm preview")};
        chooseListedNorm(dialog, kGostNorm);
        if (preview->gostTabs()->isHidden() || !preview->generalTabs()->isHidden())
            faults << QStringLiteral("GOST: not the GOST tabs");
        if (cell(preview->findChild<QWidget*>(QStringLiteral("interharmonics_gost")), "table", 0)
            != kInterharmonicLimit)
            faults << QStringLiteral("GOST: the interharmonic limit of the copy is not shown");
        chooseListedNorm(dialog, kEditedNorm);
        if (preview->generalTabs()->isHidden()
            || !preview->generalTabs()->isTabEnabled(Vtl15CwvStandardPreview::kTabEvents))
            faults << QStringLiteral("EN 50160: not the general tabs with events");
        Vtl15CwgDoubleSpinBox* plt =
            preview->findChild<QWidget*>(QStringLiteral("base"))
                ->findChild<Vtl15CwgDoubleSpinBox*>(QStringLiteral("LongTermFlickerTolerancePlus"));
        if (!plt || plt->value() != kPltLimit || !plt->isReadOnly())
            faults << QStringLiteral("EN 50160: the copy's Plt limit is not shown read-only");
        chooseListedNorm(dialog, kIeee519Norm);
        if (dialog->selectedNorm().first == kIeee519Norm
            && (preview->generalTabs()->isHidden()
                || preview->generalTabs()->isTabEnabled(Vtl15CwvStandardPreview::kTabEvents)))
            faults << QStringLiteral("IEEE 519: the events tab is offered");
        return faults;
    }

private slots:
    void initTestCase()
    {
        VtlTest::RunCommandStart start;
        start.cardFolder = runCommandCardFolder();
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);

        // A memory card taken out of another analyzer, in a card reader.
        QVERIFY(VtlTest::putRecordedCardInReader(m_program, QStringLiteral("OQT-R35"), kCardSerial,
                                                 kCardPin, kFirstDay, kRecordedDays));
    }

    void cleanupTestCase() { m_simulator.reset(); }

    void cleanup()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // From the registered simulator on its link, and from the card in a reader.
    void normReportOfTheRecording_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("name");
        QTest::newRow("registered simulator") << kSerial << QString() << QStringLiteral("site");
        QTest::newRow("memory card")
            << kCardSerial << QString::number(kCardPin) << QStringLiteral("card");
    }
    void normReportOfTheRecording()
    {
        QFETCH(QString, serial);
        QFETCH(QString, pin);
        QFETCH(QString, name);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(serial, pin));
        const QList<int> questions = giveUpQuestion();
        QVERIFY(readPointIntoAnalysis(m_program.home() + QLatin1Char('/') + name
                                      + QStringLiteral(".oqtR35")));
        QString chosenNorm;
        bool exclusionOffered = false;
        Vtl15CwiReport50160* report = makeNormReport(
            messages, chosenNorm, [&exclusionOffered](Vtl15CdrStandardChoice* dialog) {
                auto* group = dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_excludeData"));
                exclusionOffered = group && group->isEnabled();
            });
        QVERIFY(report);
        // The closed choice is taken down once the report is shown: none stays behind.
        const auto choicesLeft = [] {
            int left = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                left += top->findChildren<Vtl15CdrStandardChoice*>().size()
                    + (qobject_cast<Vtl15CdrStandardChoice*>(top) ? 1 : 0);
            return left;
        };
        QTRY_COMPARE_WITH_TIMEOUT(choicesLeft(), 0, VtlTest::kWaitTimeoutMs);
        // The dialog offers the norm the recording was made against: the card's NORM.CFG.
        QCOMPARE(chosenNorm, Vtl::SimNormFile::defaultNormName());
        // The recording's OQT-R69P firmware reaches its model's minimum for excluding flagged
        // data, which the dialog takes from the catalogue by the identity's model name.
        QVERIFY(exclusionOffered);
        VtlTest::screenshot(QStringLiteral("norm-report-") + name);
        // The user describes the place and adds a note on the report's description page: what
        // is typed is shown as typed, markup and keys of the report's template among it.
        const auto type = [report](const char* shown, const char* edit, const QString& text) {
            auto* box = report->findChild<QCheckBox*>(QLatin1String(shown));
            auto* line = report->findChild<QLineEdit*>(QLatin1String(edit));
            if (!box || !line)
                return false;
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
            line->selectAll();
            QTest::keyClicks(line, text);
            return box->isChecked() && line->text() == text;
        };
        QVERIFY(type("measurement_places_checkBox", "measurement_places_description",
                     QStringLiteral("Cable <XLPE> 3x240")));
        QVERIFY(type("notes_checkBox", "notes_description",
                     QStringLiteral("see ##VALUE_VERSION## <b>now</b>")));
        const QString html = saveReport(report, name + QStringLiteral("-norm-report"));
        QVERIFY(!html.isEmpty());
        verifyReportText(html, serial);
        QVERIFY(html.contains(QLatin1String("<td>Cable &lt;XLPE&gt; 3x240</td>")));
        QVERIFY(
            html.contains(QLatin1String("<td>see ##VALUE_VERSION## &lt;b&gt;now&lt;/b&gt;</td>")));
        QVERIFY(!html.contains(QLatin1String("<b>now</b>")));
        // The blocks of the norm's list: the header line, the probability picture of the
        // measurements statistics, the voltage and the unbalance tables.
        for (const QString& part :
             {QStringLiteral("<td class=\"t1\">REPORT: "),
              QStringLiteral("MEASUREMENTS STATISTICS"), QStringLiteral("alt=\"measurements\""),
              QStringLiteral("Voltage (95.00% of measurements)"),
              QStringLiteral("VOLTAGE UNBALANCE")})
            QVERIFY2(html.contains(part), qPrintable(part));
        QCOMPARE(messages.asked(), questions);
    }

    // The language switched while the program runs, from the main window's Language menu with
    // the program settings open: the menus and the open settings screen read German at once, as
    // the German catalogue has them, and a norm report made afterwards has the German report
    // texts of the norm's blocks.
    void normReportAfterSwitchingToGerman()
    {
        window()->action(QStringLiteral("actionConfiguration"))->trigger();
        QTRY_VERIFY(ui()->existingScreen(ScreenType_Config));
        QWidget* settings = ui()->existingScreen(ScreenType_Config);
        auto* toolBarText = settings->findChild<QCheckBox*>(QStringLiteral("checkBox_toolBar"));
        auto* fileMenu = window()->findChild<QMenu*>(QStringLiteral("menuNew"));
        QVERIFY(toolBarText && fileMenu);
        QCOMPARE(fileMenu->title(), QStringLiteral("File"));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("Vantrel_de_DE"), QStringLiteral(":/translations/")));
        const QString germanFile = german.translate("Vtl15CwsMain", "File");
        const QString germanToolBarText =
            german.translate("Vtl15::Vtl15CdfDisplay", "Show text under icons on toolbar");
        QVERIFY(!germanFile.isEmpty() && germanFile != QStringLiteral("File"));
        QVERIFY(!germanToolBarText.isEmpty());

        window()->action(QStringLiteral("actionGerman"))->trigger();
        const auto backToEnglish =
            qScopeGuard([this] { window()->action(QStringLiteral("actionEnglish"))->trigger(); });
        // The screens take the language change from the event loop.
        QTRY_COMPARE(fileMenu->title(), germanFile);
        QTRY_COMPARE(toolBarText->text(), germanToolBarText);
        settings->deleteLater();
        QTRY_VERIFY(!ui()->isScreenOpen(ScreenType_Config));

        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString()));
        QVERIFY(readPointIntoAnalysis(m_program.home() + QStringLiteral("/german.oqtR35")));
        QString chosenNorm;
        Vtl15CwiReport50160* report = makeNormReport(messages, chosenNorm);
        QVERIFY(report);
        const QString html = saveReport(report, QStringLiteral("german-norm-report"));
        QVERIFY(!html.isEmpty());
        for (const char* msgid :
             {"GENERAL INFORMATION", "MEASUREMENTS STATISTICS", "VOLTAGE UNBALANCE"}) {
            const QString text =
                VtlTest::reportCatalogueText(QStringLiteral("de_DE"), QLatin1String(msgid));
            QVERIFY2(!text.isEmpty() && text != QLatin1String(msgid), msgid);
            QVERIFY2(html.contains(text), qPrintable(text));
            QVERIFY2(!html.contains(QLatin1String(msgid)), msgid);
        }
    }

    // The report of the simulator's week against the norm it was recorded with, the Polish
    // low-voltage EN 50160: the norm is recognised, so the report has the whole EN 50160 block
    // list, its limits and the week's events; a full week is counted whole (the row stamped at
    // the week's end belongs to it) and not marked as incomplete.
    void recordedNormReportOfTheWeek()
    {
        VtlTest::MessageAnswers messages;
        QStringList warnings;
        const VtlTest::WarningCollector collector(&warnings);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(readPointIntoAnalysis(m_program.home() + QStringLiteral("/week.oqtR35")));
        // The opened analysis begins the evaluation of the choice its norm report preselects.
        QVERIFY(VtlTest::normReportPreparedAtOpening(kJobTimeoutMs));
        QString chosenNorm;
        // The user reads the choice for as long as its evaluation takes, which began when the
        // analysis was opened: the dialog takes it over, and the report what it found.
        bool evaluatedAhead = false;
        Vtl15CwiReport50160* report =
            makeNormReport(messages, chosenNorm, [&evaluatedAhead](Vtl15CdrStandardChoice* dialog) {
                const auto* ahead =
                    dialog->findChild<NormReportAhead*>(QStringLiteral("normReportAhead"));
                evaluatedAhead =
                    ahead
                    && QTest::qWaitFor(
                        [ahead] {
                            return ahead->evaluation() && ahead->evaluation()->isFinished();
                        },
                        kJobTimeoutMs)
                    && ahead->startedCount() == 1;
            });
        QVERIFY(evaluatedAhead);
        QVERIFY(report);
        QVERIFY(report->wasEvaluatedAhead());
        QCOMPARE(chosenNorm, Vtl::SimNormFile::defaultNormName());
        const QString html = saveReport(report, QStringLiteral("week-norm-report"));
        QVERIFY(!html.isEmpty());
        VtlTest::screenshot(QStringLiteral("norm-report-week"));
        // Neither an unrecognised norm nor a code a block cannot name (a harmonics block has no
        // data averaging to name under EN 50160).
        for (const QString& warning : warnings) {
            QVERIFY2(!warning.contains(QStringLiteral("Not recognised norm")), qPrintable(warning));
            QVERIFY2(!warning.contains(QStringLiteral("not handled")), qPrintable(warning));
        }

        // The blocks of the EN 50160 list, in its order, the week's events among them.
        const QStringList titles = {
            QStringLiteral("MEASUREMENTS STATISTICS"),
            QStringLiteral(">FREQUENCY "),
            QStringLiteral(">VOLTAGE "),
            QStringLiteral("FLICKER PLT"),
            QStringLiteral("VOLTAGE UNBALANCE"),
            QStringLiteral("CONTROL SIGNALS"),
            QStringLiteral("EVENTS STATISTICS"),
            QStringLiteral("ADDITIONAL INFORMATION - EVENTS"),
        };
        int from = 0;
        for (const QString& title : titles) {
            const int at = html.indexOf(title, from);
            QVERIFY2(at > from, qPrintable(title));
            from = at;
        }
        const QString text = plainText(html);
        // The position the analyzer logged while it recorded, latitude and longitude set apart.
        QVERIFY(text.contains(
            QRegularExpression(QStringLiteral("GPS coordinates: ?52\\.229676 N, 21\\.012229 E"))));
        // The week's counts: 60,480 ten-second values, 1,008 ten-minute values and 84 two-hour
        // values, none of them marked red as incomplete.
        for (const QString& count :
             {QStringLiteral("60,480"), QStringLiteral("1,008"), QStringLiteral("84")}) {
            QVERIFY2(html.contains(QStringLiteral("<td>") + count + QStringLiteral("</td>")),
                     qPrintable(count));
            QVERIFY2(!html.contains(QStringLiteral("\">") + count + QStringLiteral("</font>")),
                     qPrintable(count));
        }
        // The norm's limits of all values, and no unbalance check it does not have.
        QVERIFY(text.contains(
            QStringLiteral("All values must be within tolerance 230.00V +10.00%/-15.00%.")));
        QVERIFY(!text.contains(QStringLiteral("---%/---%")));
        QVERIFY(!text.contains(QStringLiteral("U0/U1")));
        // The voltage minima of the signal, below the nominal voltage.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral(
            "Minimum \\(100.00% of measurements\\) ?195.50 ?229.98 ?230.00 ?229.62"))));
        // The week's swells, dips and interruptions, counted in the statistics by class and
        // listed with their extremes.
        const QString statistics =
            html.mid(html.indexOf(QStringLiteral("EVENTS STATISTICS")),
                     html.indexOf(QStringLiteral("ADDITIONAL INFORMATION - EVENTS"))
                         - html.indexOf(QStringLiteral("EVENTS STATISTICS")));
        QCOMPARE(statistics.count(
                     QRegularExpression(QStringLiteral("class=\"value\">[1-9][0-9]*</td>"))),
                 3);
        for (const QString& listed : {QStringLiteral("Maximum value:"), QStringLiteral("264.50"),
                                      QStringLiteral("Minimum value:"), QStringLiteral("115.00"),
                                      QStringLiteral("Supply interruptions")})
            QVERIFY2(text.contains(listed), qPrintable(listed));
        // Only the questions of giving up the analysis and the report the earlier journeys left
        // open.
        for (int asked : messages.asked())
            QVERIFY2(asked == Message_OpenAnalysis || asked == Message_OpenNewAnalysisFile,
                     qPrintable(QString::number(asked)));
    }

    // Two reports of one recording open side by side ("New window" ticked): the norm it was
    // recorded with (the Polish EN 50160, voltage within +10 %/-15 %) and then the Ecuadorian
    // one (within +8 %/-8 %). The first window's preview and save show its own limits, not
    // those of the report made after it.
    void eachReportWindowKeepsItsOwnReport()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(readPointIntoAnalysis(m_program.home() + QStringLiteral("/two.oqtR35")));
        const QString ownLimits = QStringLiteral("within tolerance 230.00V +10.00%/-15.00%.");
        const QString secondLimits = QStringLiteral("within tolerance 230.00V +8.00%/-8.00%.");
        QString chosenNorm;
        const QPointer<Vtl15CwiReport50160> first = makeNormReport(messages, chosenNorm);
        QVERIFY(first);
        QCOMPARE(chosenNorm, Vtl::SimNormFile::defaultNormName());

        auto* inNewWindow = ScriptedRunWidgets::measurementsPreview()->findChild<QCheckBox*>(
            QStringLiteral("checkBox_newWindow"));
        QVERIFY(inNewWindow);
        if (!inNewWindow->isChecked())
            inNewWindow->click();
        const auto untick = qScopeGuard([inNewWindow] {
            if (inNewWindow->isChecked())
                inNewWindow->click();
        });
        const QString ecuadorian = QStringLiteral("en50160_lv_ec.xml");
        const QPointer<Vtl15CwiReport50160> second =
            makeNormReport(messages, chosenNorm, [&ecuadorian](Vtl15CdrStandardChoice* dialog) {
                dialog->findChild<QAbstractButton*>(QStringLiteral("radioButton_user"))->click();
                chooseListedNorm(dialog, ecuadorian);
            });
        QVERIFY(second);
        QCOMPARE(chosenNorm, ecuadorian);
        QVERIFY(first);

        const QString secondText = plainText(saveReport(second, QStringLiteral("second-of-two")));
        QVERIFY2(secondText.contains(secondLimits), qPrintable(secondText.left(3000)));
        first->findChild<QAction*>(QStringLiteral("actionPreview"))->trigger();
        const QString previewed = first->findChild<QTextBrowser*>()->toPlainText().simplified();
        QVERIFY2(previewed.contains(ownLimits), qPrintable(previewed.left(3000)));
        QVERIFY(!previewed.contains(secondLimits));
        const QString saved = plainText(saveReport(first, QStringLiteral("first-of-two")));
        QVERIFY(saved.contains(ownLimits));
        QVERIFY(!saved.contains(secondLimits));
    }

    // The opened analysis begins the evaluation of the choice its report preselects (the norm the
    // recording names, voltage within +10 %/-15 %); the user chooses the Ecuadorian norm instead
    // (within +8 %/-8 %) and accepts at once. The report is that of the changed choice, evaluated
    // for it, and nothing of the one begun ahead shows.
    void aChangedChoiceGetsItsOwnReport()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(readPointIntoAnalysis(m_program.home() + QStringLiteral("/changed.oqtR35")));
        QVERIFY(VtlTest::normReportPreparedAtOpening(kJobTimeoutMs));
        const QString ecuadorian = QStringLiteral("en50160_lv_ec.xml");
        QString chosenNorm;
        QString preselected;
        Vtl15CwiReport50160* report = makeNormReport(
            messages, chosenNorm, [&ecuadorian, &preselected](Vtl15CdrStandardChoice* dialog) {
                preselected = dialog->selectedNorm().first;
                dialog->findChild<QAbstractButton*>(QStringLiteral("radioButton_user"))->click();
                chooseListedNorm(dialog, ecuadorian);
            });
        QVERIFY(report);
        QCOMPARE(preselected, Vtl::SimNormFile::defaultNormName());
        QCOMPARE(chosenNorm, ecuadorian);
        QVERIFY(!report->wasEvaluatedAhead());
        QCOMPARE(report->normFileName(), ecuadorian);
        const QString text = plainText(saveReport(report, QStringLiteral("changed-choice")));
        QVERIFY2(text.contains(QStringLiteral("within tolerance 230.00V +8.00%/-8.00%.")),
                 qPrintable(text.left(3000)));
        QVERIFY(!text.contains(QStringLiteral("within tolerance 230.00V +10.00%/-15.00%.")));
    }

    // The user's copies of two built-in norms, edited on every norm page of the program settings,
    // saved and seen again on reopening; the built-in definitions stay as they are.
    void normCopiesEditedAndSaved()
    {
        Vtl15CdfSettings* page = openNormSettings();
        QVERIFY(page);
        // EN 50160 (four tabs): a flicker limit, a harmonic limit, an event threshold and a
        // control-signal threshold.
        QWidget* basic = clickNormTab(page, kEditedNorm, 0);
        QVERIFY(basic);
        VtlTest::typeValue(box(basic, "LongTermFlickerTolerancePlus"), kPltLimit);
        QWidget* harmonics = clickNormTab(page, kEditedNorm, 1);
        QVERIFY(harmonics);
        editCell(harmonics, "table_harmonicsPartial", kThirdHarmonicColumn, kThirdHarmonicLimit);
        QWidget* events = clickNormTab(page, kEditedNorm, 2);
        QVERIFY(events);
        VtlTest::typeValue(box(events, "SwellsTolerance"), kSwellThreshold);
        QWidget* additional = clickNormTab(page, kEditedNorm, 3);
        QVERIFY(additional);
        VtlTest::typeValue(box(additional, "oneTenthSpinBox"), kControlSignalLimit);
        // GOST (five tabs): an interharmonic limit.
        QWidget* interharmonics = clickNormTab(page, kGostNorm, 2);
        QVERIFY(interharmonics);
        QCOMPARE(QString::fromLatin1(interharmonics->metaObject()->className()),
                 QStringLiteral("Vtl15::Vtl15CwvStandardInterharmonics"));
        editCell(interharmonics, "table", 0, kInterharmonicLimit);
        VtlTest::screenshot(QStringLiteral("norm-settings-interharmonics"));
        auto* save = ui()->configScreen()->configuration()->findChild<QToolButton*>(
            QStringLiteral("toolButton_save"));
        QVERIFY(save);
        save->click();
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->isScreenOpen(ScreenType_Config), VtlTest::kWaitTimeoutMs);

        // Reopened, the pages show the saved values and the title marks the copy as modified.
        page = openNormSettings();
        QVERIFY(page);
        basic = clickNormTab(page, kEditedNorm, 0);
        QCOMPARE(box(basic, "LongTermFlickerTolerancePlus")->value(), kPltLimit);
        auto* title = basic->findChild<QLabel*>(QStringLiteral("normName"));
        QVERIFY(title);
        QCOMPARE(title->text(), NormTracker::instance()->normTitle(kEditedNorm, true));
        QVERIFY(title->text() != NormTracker::instance()->normTitle(kEditedNorm, false));
        QCOMPARE(cell(clickNormTab(page, kEditedNorm, 1), "table_harmonicsPartial",
                      kThirdHarmonicColumn),
                 kThirdHarmonicLimit);
        QCOMPARE(box(clickNormTab(page, kEditedNorm, 2), "SwellsTolerance")->value(),
                 kSwellThreshold);
        QCOMPARE(box(clickNormTab(page, kEditedNorm, 3), "oneTenthSpinBox")->value(),
                 kControlSignalLimit);
        QCOMPARE(cell(clickNormTab(page, kGostNorm, 2), "table", 0), kInterharmonicLimit);
        ui()->closeConfigScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->isScreenOpen(ScreenType_Config), VtlTest::kWaitTimeoutMs);

        // The files of the copies hold them; the built-in definitions do not.
        NormTracker stored;
        stored.initialise(NormTracker::instance()->storageFolder());
        const Norm& copy = stored.normProperties(kEditedNorm);
        const Norm builtIn = NormTracker::builtInNorm(kEditedNorm);
        QCOMPARE(copy.tolerances().tolerance(Norms::NormParameters::PltPartial, 0), kPltLimit);
        QCOMPARE(builtIn.tolerances().tolerance(Norms::NormParameters::PltPartial, 0), 1.0);
        QCOMPARE(copy.tolerances().harmonicTolerance(3), kThirdHarmonicLimit);
        QCOMPARE(builtIn.tolerances().harmonicTolerance(3), 5.0);
        QCOMPARE(stored.normProperties(kGostNorm).tolerances().interharmonicTolerance(2),
                 kInterharmonicLimit);
    }

    // A norm report of the imported recording against the user's copy: the report's limits are
    // the copy's. On the way the choice dialog's preview shows the norm pages by norm kind.
    void reportAgainstTheEditedCopy()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(readPointIntoAnalysis(m_program.home() + QStringLiteral("/edited.oqtR35")));
        QString chosenNorm;
        QStringList previewFaults;
        Vtl15CwiReport50160* report =
            makeNormReport(messages, chosenNorm, [&](Vtl15CdrStandardChoice* dialog) {
                dialog->findChild<QAbstractButton*>(QStringLiteral("radioButton_user"))->click();
                previewFaults = previewByKind(dialog);
                chooseListedNorm(dialog, kEditedNorm);
            });
        QVERIFY(report);
        QVERIFY2(previewFaults.isEmpty(), qPrintable(previewFaults.join(QLatin1Char('\n'))));
        QCOMPARE(chosenNorm, kEditedNorm);
        const QString text = plainText(saveReport(report, QStringLiteral("edited-norm-report")));
        const QStringList expected = {
            QStringLiteral("Plt (95.00% of measurements)0.00 - 0.80"),
            // The recording's third harmonic (4.5 %) is within the built-in 5 % and over the
            // copy's 4 %: no measurement complies, and the report marks the failure.
            QStringLiteral("Harmonic 3 (95.00% of measurements) 0.00 - 4.00 0.00* 0.00* 0.00*"),
            QStringLiteral("Harmonic 3 (95.00% value) 4.00 4.50* 4.50* 4.50*"),
            QStringLiteral("Swells %Un:12.00"),
        };
        for (const QString& statement : expected)
            QVERIFY2(text.contains(statement),
                     qPrintable(
                         QStringLiteral("%1 not in: %2")
                             .arg(statement,
                                  text.mid(text.indexOf(statement.section(QLatin1Char(')'), 0, 0)),
                                           400))));

        // The analysis' configuration page shows the norm the recording was made against on
        // the norm pages of its kind, read-only.
        QAbstractButton* configuration =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Settings"));
        QVERIFY(configuration);
        QTest::mouseClick(configuration, Qt::LeftButton);
        QTreeWidget* settingsMenu = nullptr;
        for (auto* tree : window()->findChildren<QTreeWidget*>(QStringLiteral("treeWidget"))) {
            if (tree->parentWidget()
                && tree->parentWidget()->objectName() == QStringLiteral("settingsMenu"))
                settingsMenu = tree;
        }
        QVERIFY(settingsMenu);
        QTRY_VERIFY_WITH_TIMEOUT(settingsMenu->isVisible(), VtlTest::kWaitTimeoutMs);
        QTreeWidgetItem* standard = settingsMenu->topLevelItem(1)->child(0);
        settingsMenu->expandAll();
        settingsMenu->scrollToItem(standard);
        QTRY_VERIFY_WITH_TIMEOUT(settingsMenu->viewport()->rect().contains(
                                     settingsMenu->visualItemRect(standard).center()),
                                 VtlTest::kWaitTimeoutMs);
        QTest::mouseClick(settingsMenu->viewport(), Qt::LeftButton, {},
                          settingsMenu->visualItemRect(standard).center());
        auto* preview =
            window()->findChild<Vtl15CwvStandardPreview*>(QStringLiteral("window50160"));
        QVERIFY(preview);
        QTRY_VERIFY_WITH_TIMEOUT(preview->isVisible(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(preview->normName(), Vtl::SimNormFile::defaultNormName());
        QVERIFY(!preview->generalTabs()->isHidden());
        QVERIFY(preview->gostTabs()->isHidden());
        auto* base = preview->findChild<QWidget*>(QStringLiteral("base"));
        auto* slow = base->findChild<Vtl15CwgDoubleSpinBox*>(
            QStringLiteral("SlowVoltageChangesTolerancePlus"));
        QVERIFY(slow && slow->isReadOnly());
        QCOMPARE(slow->value(),
                 NormTracker::builtInNorm(Vtl::SimNormFile::defaultNormName())
                     .tolerances()
                     .tolerance(Norms::NormParameters::VoltagePartial, 0));
        auto* title = base->findChild<QLabel*>(QStringLiteral("normName"));
        QVERIFY(title);
        QCOMPARE(title->text(),
                 NormTracker::instance()->normTitle(Vtl::SimNormFile::defaultNormName(), false));
        VtlTest::screenshot(QStringLiteral("analysis-norm-settings"));
    }

    // The run command's fresh start: its card in the reader in place of the other analyzer's,
    // "Get recorded data" with the card's PIN, point 1 read, and the report according to
    // standard with its preselected choice ("Include U L-L"). The card keeps no line-to-line
    // voltages: their tables say "---" and their rows of the probability picture "No data", so
    // that no bar of the picture, all of whose values comply, is drawn as failing. The card keeps
    // no control signals either: their block stands as the EN 50160 list gives it, with its
    // dashes. The run warns of nothing.
    void freshStartReportOfTheRunCommandCard()
    {
        QVERIFY(putRunCommandCardInReader());
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString::number(kRunCommandPin),
                                               kJobTimeoutMs, Vtl15Imd::Medium_SDCard));
        QVERIFY(readPointIntoAnalysis(m_program.home() + QStringLiteral("/fresh.oqtR35")));
        QStringList warnings;
        QString html;
        {
            const VtlTest::WarningCollector collector(&warnings);
            QString chosenNorm;
            Vtl15CwiReport50160* report = makeNormReport(messages, chosenNorm);
            QVERIFY(report);
            html = saveReport(report, QStringLiteral("fresh-norm-report"));
        }
        QVERIFY(!html.isEmpty());
        VtlTest::screenshot(QStringLiteral("norm-report-fresh-start"));
        for (const QString& warning : warnings) {
            QVERIFY2(!warning.contains(QStringLiteral("table reader")), qPrintable(warning));
            QVERIFY2(!warning.contains(QStringLiteral("not handled")), qPrintable(warning));
        }
        const QImage picture = embeddedPicture(html, QStringLiteral("measurements"));
        QVERIFY(!picture.isNull());
        QCOMPARE(pixelsOf(picture, kFailingBarColour), 0);
        // The "No data" rows, written in red.
        QVERIFY(pixelsOf(picture, Qt::red) > 0);
        QVERIFY(plainText(html).contains(QRegularExpression(QStringLiteral(
            "Voltage L-L \\(95.00% of measurements\\) ?360.00 - 440.00 ?--- ?--- ?---"))));
        // The control-signals block stands in list A whatever the recording holds.
        QVERIFY(html.contains(QStringLiteral("CONTROL SIGNALS")));
    }

    // A report screen open before (the energy cost's), the analysis brought to the front again
    // from the Window menu, and then the report according to standard: the norm report takes the
    // report screen and stays in front once the main window is active again after the choice
    // dialog, as the window manager makes it.
    void normReportStaysInFrontOfTheAnalysis()
    {
        VtlTest::MessageAnswers messages;
        Vtl15CwvMeasurementsPreview* preview = VtlTest::showUserMeasurements();
        QVERIFY(preview);
        QAction* energyCost = VtlTest::energyCostAction(*preview);
        QTRY_VERIFY_WITH_TIMEOUT(energyCost->isEnabled(), VtlTest::kWaitTimeoutMs);
        energyCost->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window()->findChild<Vtl15CwiReportEnergyCost*>(), kJobTimeoutMs);
        auto* area = window()->findChild<QMdiArea*>();
        QVERIFY(area);
        QTRY_VERIFY(area->activeSubWindow()
                    && qobject_cast<Vtl15CwsReport*>(area->activeSubWindow()->widget()));

        // Window → the analysis.
        QMdiSubWindow* analysis = nullptr;
        for (QMdiSubWindow* shown : area->subWindowList()) {
            if (qobject_cast<Vtl15CwsAnalysis*>(shown->widget()))
                analysis = shown;
        }
        QVERIFY(analysis);
        QAction* entry = nullptr;
        for (QAction* listed :
             window()->findChild<QMenu*>(QStringLiteral("menuWindow"))->actions()) {
            if (!listed->isSeparator() && listed->text() == analysis->windowTitle())
                entry = listed;
        }
        QVERIFY(entry);
        entry->trigger();
        QTRY_COMPARE(area->activeSubWindow(), analysis);

        QString chosenNorm;
        Vtl15CwiReport50160* report = makeNormReport(messages, chosenNorm);
        QVERIFY(report);
        // The main window active again after the choice dialog and the progress.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(area->activeSubWindow());
        QVERIFY2(area->activeSubWindow()->isAncestorOf(report),
                 area->activeSubWindow()->widget()->metaObject()->className());
        QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last(), area->activeSubWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobNormReport)
#include "tst_userjobnormreport.moc"
