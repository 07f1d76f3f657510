// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 900
// The card the run command's simulator writes (the registered OQT-R69P, its week of recording),
// read as a memory card in a reader, as the user takes it from the main window: the start
// window's "Get recorded data", the card's row chosen in the connection wizard, its PIN, then
// point 1 read into an analysis whose recording reaches the timeline and is imported; every
// event of its events page opens its waveform, and its General band marks the rows and waveforms
// of both families over the week in their own colours. A card
// whose point file cannot be read is told as a card that cannot be read, not as a lost
// connection; a card of older firmware is told so with the firmware needed, and aggregate
// records of a length the settings give none of are named in the import's notice.
#include "AnalysisJourney.h"
#include "DescriptiveButton.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "StartupWindowDialog.h"
#include "UserJourney.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcEnterPin.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CdcStatusOk.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrGraphAnalysisOscillograms.h"
#include "Vtl15CmaHistoryProjectionGeneral.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwhHistoryPoints.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvHistory.h"
#include "Vtl15Imd.h"
#include "Vtl15IwvPlotScreens.h"
#include "Vtl15MessageId.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Vtl15;

namespace {

// The run command's analyzer.
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kPin = 472;
constexpr int kJobTimeoutMs = 240000;
// The run command's card records a dip of L1, a swell of L2 and an interruption of L3 a day.
constexpr int kDisturbancesPerDay = 3;
// The search of every model's links, some ten seconds, and the user's steps in the wizard.
constexpr int kConnectTimeoutMs = 120000;

} // namespace

class TstUserJobRunCommandCard : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobRunCommandCard(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    static QList<Vtl15IegeScene*> shownScenes()
    {
        QList<Vtl15IegeScene*> scenes;
        if (Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed())
            for (Vtl15CwiPlot* window : screens->plotWindows())
                scenes << window->scene().data();
        return scenes;
    }

    // The shown plot window of an oscillogram scene that was not shown before, or null.
    static Vtl15CwiPlot* newWaveformWindow(const QList<Vtl15IegeScene*>& earlier)
    {
        Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed();
        if (!screens)
            return nullptr;
        for (Vtl15CwiPlot* window : screens->plotWindows()) {
            Vtl15IegeScene* scene = window->scene().data();
            if (scene && !earlier.contains(scene) && window->isVisible()
                && dynamic_cast<Vtl15CegrGraphAnalysisOscillograms*>(scene))
                return window;
        }
        return nullptr;
    }

    QString pointFile() const
    {
        return QDir(m_program.cardRoot()).filePath(QStringLiteral("POINT1/POINT1.PQC"));
    }

    // The aggregate files of point 1 on the card, by path.
    QMap<QString, QByteArray> pointAggregateFiles() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator found(QDir(m_program.cardRoot()).filePath(QStringLiteral("POINT1")),
                           {QStringLiteral("*.PQA")}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                files.insert(path, file.readAll());
        }
        return files;
    }

    // An aggregate block of a file: where it begins and its length, as its header's length
    // field (bytes 2 and 3, little-endian) gives it.
    struct Block
    {
        int offset = 0;
        int length = 0;
    };

    static QList<Block> blocksOf(const QByteArray& bytes)
    {
        QList<Block> blocks;
        int offset = 0;
        while (offset + 4 <= bytes.size()) {
            const int length = qFromLittleEndian<quint16>(bytes.constData() + offset + 2);
            if (length < 4 || offset + length > bytes.size())
                break;
            blocks.append({offset, length});
            offset += length;
        }
        return blocks;
    }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
    }

    // "Get recorded data" of the start window, the card's row (not the simulator's link of the
    // same serial number) chosen once the search lists it, the PIN typed and the summary
    // accepted; false with a warning naming the step the user waited for.
    static bool getRecordedDataFromCard()
    {
        Vtl15CdcConnection* wizard = Vtl15CagOtherDialogFactory::instance()->connectionDialog();
        const QString card = Vtl15CdcScanList::connectionKindText(Vtl15Imd::Medium_SDCard);
        auto cardRow = [wizard, card] {
            QListWidget* list = wizard->scanListPage()->list();
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->item(i)->text();
                if (text.contains(kSerial) && text.endsWith(card))
                    return i;
            }
            return -1;
        };
        VtlTest::UserSteps steps(
            {{"the start window",
              [] {
                  return qobject_cast<Vtl::StartupWindowDialog*>(QApplication::activeModalWidget())
                      != nullptr;
              },
              [] {
                  for (auto* button :
                       QApplication::activeModalWidget()->findChildren<Vtl::DescriptiveButton*>()) {
                      // Clicked after this step: the click opens the wizard's modal loop,
                      // in which the next steps are played.
                      if (button->title() == QLatin1String("Get recorded data")) {
                          QTimer::singleShot(
                              0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
                          return;
                      }
                  }
              }},
             {"the card listed",
              [wizard, cardRow] {
                  const int row = VtlTest::searchShown(wizard) ? cardRow() : -1;
                  if (!VtlTest::searchListed(wizard, row >= 0))
                      return false;
                  if (wizard->scanListPage()->list()->currentRow() != row)
                      wizard->scanListPage()->list()->setCurrentRow(row);
                  auto* select = wizard->scanListPage()->findChild<QAbstractButton*>(
                      QStringLiteral("toolButton_select"));
                  return select && select->isEnabled();
              },
              [wizard] { VtlTest::clickButton(wizard->scanListPage(), "toolButton_select"); }},
             {"PIN page",
              [wizard] { return wizard->currentPage() == Vtl15CdcConnection::Page_EnterPin; },
              [wizard] {
                  Vtl15CdcEnterPin* page = wizard->enterPinPage();
                  QTest::keyClicks(page->findChild<QLineEdit*>(), QString::number(kPin));
                  VtlTest::clickButton(page, "toolButton_enter");
              }},
             {"summary",
              [wizard] { return wizard->currentPage() == Vtl15CdcConnection::Page_StatusOk; },
              [wizard] { VtlTest::clickButton(wizard->statusOkPage(), "toolButton_ok"); }}},
            kConnectTimeoutMs);
        Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow();
        QTimer::singleShot(0, window->action(QStringLiteral("actionQuickStart")),
                           &QAction::trigger);
        if (!steps.wait()) {
            VtlTest::screenshot(QStringLiteral("run-command-card-") + steps.waitedFor());
            qWarning().noquote() << "the user waited for" << steps.waitedFor();
            return false;
        }
        return QTest::qWaitFor([wizard] { return !wizard->isVisible(); }, kConnectTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        // The simulator as the run command starts it, its card in the reader's folder.
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
        QVERIFY(QFileInfo(pointFile()).size() > 0);
    }

    void cleanupTestCase() { m_simulator.reset(); }

    void cleanup()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // The card's settings are read (no message on the way), and its week of recording is
    // downloaded, reaches the timeline and is imported.
    void readsTheRecordingFromTheCard()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(getRecordedDataFromCard());
        QTRY_COMPARE_WITH_TIMEOUT(
            int(Vtl15CagUnitsTransfer::instance()->presentUnit().medium().medium()),
            int(Vtl15Imd::Medium_SDCard), VtlTest::kWaitTimeoutMs);
        QCOMPARE(Vtl15CagUnitsTransfer::instance()->presentUnit().medium().serial(), kSerial);
        const QString saved = m_program.home() + QStringLiteral("/run-command-card.oqtR35");
        QVERIFY(VtlTest::readPointIntoAnalysis(saved, kJobTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(saved).size() > 0, VtlTest::kWaitTimeoutMs);
        QCOMPARE(messages.asked(), QList<int>());
    }

    // The General page of the analysis just read: over the week the band shows, at its width,
    // each of the four family lines has its marks (a row ends every ten minutes in both
    // families, a waveform of each family is recorded every hour), and the band draws them: its
    // picture holds the line's mark colour on the line.
    void generalBandMarksBothFamiliesOverTheWeek()
    {
        QAbstractButton* general = SemiFunctionalTestingSpace::ScriptedRunWidgets::selectorButton(
            QStringLiteral("toolButton_General"));
        QVERIFY(general);
        QTest::mouseClick(general, Qt::LeftButton);
        auto* history =
            Vtl15CagUserInterface::instance()->mainWindow()->findChild<Vtl15CwvHistory*>(
                QStringLiteral("wvHistory"));
        QVERIFY(history);
        QTRY_VERIFY_WITH_TIMEOUT(
            history->isVisible()
                && qobject_cast<Vtl15CmaHistoryProjectionGeneral*>(history->band()->projection()),
            VtlTest::kWaitTimeoutMs);
        auto* band = qobject_cast<Vtl15CwhHistoryPoints*>(history->band());
        QVERIFY(band);
        auto* projection = qobject_cast<Vtl15CmaHistoryProjectionGeneral*>(band->projection());
        const int width = band->viewportRect().width();
        QVERIFY(width > 0 && band->timeScale() > 0);
        const quint64 from = Vtl15CwhHistory::toUnsigned(band->visibleBegin());
        const quint64 to =
            Vtl15CwhHistory::toUnsigned(band->visibleBegin() + width / band->timeScale());
        const Vtl15CmtDateTimeRange visible{Vtl15CmtDateTime(from), Vtl15CmtDateTime(to)};
        const Vtl15CmtDateTimeRange available = band->currentSelection()->availableRange();
        // The recorded part of the visible range, in whole hours.
        constexpr quint64 kHourNs = 3600000000000ull;
        const quint64 begin =
            (std::max(from, available.begin().nanoseconds()) + kHourNs - 1) / kHourNs * kHourNs;
        const quint64 end = std::min(to, available.end().nanoseconds()) / kHourNs * kHourNs;
        QVERIFY2(end > begin + 24 * kHourNs,
                 qPrintable(QStringLiteral("%1 %2").arg(begin).arg(end)));
        // Buckets of two hours for the rows and three for the waveforms: each holds a pixel of
        // the band's (a week in its width, under half an hour a pixel) with a row end inside it,
        // or a waveform at least an hour from its edges.
        struct Line
        {
            int kind;
            quint64 bucketNs;
        };
        QVERIFY(band->viewport());
        const QImage picture =
            band->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (const Line& expected :
             {Line{Vtl15CmaHistoryProjectionGeneral::Kind_MeasurementsStandard, 2 * kHourNs},
              Line{Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsStandard, 3 * kHourNs},
              Line{Vtl15CmaHistoryProjectionGeneral::Kind_MeasurementsUser, 2 * kHourNs},
              Line{Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsUser, 3 * kHourNs}}) {
            const int line = projection->lineOfKind(expected.kind);
            QVERIFY2(line >= 0, qPrintable(QString::number(expected.kind)));
            const QString name = projection->lineName(uint(line));
            const int buckets = int((end - begin) / expected.bucketNs);
            QVector<bool> met(buckets, false);
            for (const Vtl15CmtDateTime& dot :
                 projection->lineDots(visible, uint(line), 0, width)) {
                const quint64 ns = dot.nanoseconds();
                if (ns >= begin && (ns - begin) / expected.bucketNs < quint64(buckets))
                    met[int((ns - begin) / expected.bucketNs)] = true;
            }
            QCOMPARE(QString::number(met.count(true)) + ' ' + name,
                     QString::number(buckets) + ' ' + name);

            // The marks in the line's own colour (the analysis configuration's: #9a9ea3 for the
            // measurements, #8ae1e9 for the waveforms, unless the user chose others), not washed
            // out towards the band's pale ground: a few steps apart at most per channel.
            const QColor colour = projection->lineColor(uint(line));
            auto isMark = [&colour](QRgb pixel) {
                return std::abs(qRed(pixel) - colour.red()) <= 4
                    && std::abs(qGreen(pixel) - colour.green()) <= 4
                    && std::abs(qBlue(pixel) - colour.blue()) <= 4;
            };
            const int lineY = int(band->lineY(line));
            if (lineY + 5 >= picture.height())
                continue; // scrolled out of the band's height
            int marked = 0;
            for (int y = std::max(0, lineY - 5); y <= lineY + 5; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    marked += isMark(picture.pixel(x, y)) ? 1 : 0;
            QVERIFY2(marked > 0, qPrintable(name));
        }
    }

    // A card whose analyzer runs firmware older than its model's full functionality is told as
    // needing an update, with the firmware that gives all of it: 1.56 for the OQT-R69P, the
    // highest of its model's firmware minima (its norm option B).
    void aCardOfOlderFirmwareNamesTheFirmwareNeeded()
    {
        m_simulator.reset();
        m_simulator = VtlTest::startRunCommandSimulator(
            m_program, {{QStringLiteral("--firmware"), QStringLiteral("1.16")}, QString()});
        QVERIFY(m_simulator);
        VtlTest::MessageAnswers messages;
        const bool connected = getRecordedDataFromCard();
        const QString firmware =
            Vtl15CagUnitsTransfer::instance()->presentUnit().medium().firmware();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
        // The run command's card again, for the tests after this one.
        m_simulator.reset();
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
        QVERIFY(connected);
        QCOMPARE(firmware, QStringLiteral("1.16"));
        // Told once; the analysis of the test before is offered to be closed besides.
        QCOMPARE(messages.asked().count(Message_AnalyzerNeedsUpdate), 1);
        const QString text = messages.textOf(Message_AnalyzerNeedsUpdate);
        QVERIFY2(text.contains(QLatin1String("Analyzer needs to be updated")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("Firmware 1.56 or later is needed.")),
                 qPrintable(text));
    }

    // Aggregate records of a length the recording's settings give none of: the import's notice
    // says how many of which length were left out and which lengths the settings give.
    void aggregateRecordsOfAnotherLengthAreNamedInTheNotice()
    {
        const QMap<QString, QByteArray> original = pointAggregateFiles();
        QVERIFY(!original.isEmpty());
        // Every block two bytes longer than the card's, or longer still where that is the length
        // of another block of the card.
        QSet<int> lengths;
        for (const QByteArray& bytes : original) {
            for (const Block& block : blocksOf(bytes))
                lengths.insert(block.length);
        }
        QVERIFY(!lengths.isEmpty());
        int longer = 2;
        while (std::any_of(lengths.cbegin(), lengths.cend(), [&lengths, longer](int length) {
            return lengths.contains(length + longer);
        }))
            ++longer;
        QMap<int, int> counted;
        bool written = true;
        for (auto file = original.cbegin(); file != original.cend(); ++file) {
            QByteArray lengthened;
            for (const Block& block : blocksOf(file.value())) {
                QByteArray bytes =
                    file.value().mid(block.offset, block.length) + QByteArray(longer, '\0');
                qToLittleEndian(quint16(block.length + longer), bytes.data() + 2);
                lengthened += bytes;
                ++counted[block.length + longer];
            }
            written = written && writeFile(file.key(), lengthened);
        }

        VtlTest::MessageAnswers messages;
        const bool connected = written && getRecordedDataFromCard();
        QString notice;
        const QString saved = m_program.home() + QStringLiteral("/other-lengths.oqtR35");
        const bool imported =
            connected && VtlTest::readPointIntoAnalysis(saved, kJobTimeoutMs, &notice);
        // The card as it was, for the tests after this one.
        for (auto file = original.cbegin(); file != original.cend(); ++file)
            QVERIFY(writeFile(file.key(), file.value()));
        QVERIFY(written);
        QVERIFY(connected);
        QVERIFY(imported);
        // One sentence a length: how many records of it the import met (those of the recording
        // it imported, so at most those lengthened) and the lengths of the settings, the card's
        // own among them.
        for (auto length = counted.cbegin(); length != counted.cend(); ++length) {
            const QRegularExpression sentence(
                QStringLiteral("([0-9]+) aggregate records of %1 bytes do not match the lengths "
                               "the recording's settings give \\(([0-9, ]+)\\): their values "
                               "were not imported\\.")
                    .arg(length.key()));
            const QRegularExpressionMatch match = sentence.match(notice);
            QVERIFY2(match.hasMatch(), qPrintable(notice));
            const int met = match.captured(1).toInt();
            QVERIFY2(met > 0 && met <= length.value(), qPrintable(notice));
            QVERIFY2(match.captured(2)
                         .split(QStringLiteral(", "))
                         .contains(QString::number(length.key() - longer)),
                     qPrintable(notice));
        }
    }

    // On the imported card's events page every event of the week (a dip of L1, a swell of L2
    // and an interruption of L3 a day, each with the oscillograms recorded around it) offers its
    // waveform, and Plots > Waveform opens it: the plot window of the event's type holds the
    // recorded lines.
    void everyEventOpensItsWaveform()
    {
        const int days = VtlTest::runCommandOption(QStringLiteral("--recording-days")).toInt();
        QVERIFY(days > 0);
        int rows = 0;
        int withWaveform = 0;
        QVERIFY(VtlTest::shownEvents(&rows, &withWaveform));
        QCOMPARE(rows, kDisturbancesPerDay * days);
        QCOMPARE(withWaveform, rows);
        auto* preview =
            Vtl15CagUserInterface::instance()->mainWindow()->findChild<Vtl15CwvEventsPreview*>();
        QVERIFY(preview);
        Vtl15CwgEventsTableView* table = preview->currentPage()->tableView();
        QAction* waveform = preview->toolbox()->waveformAction();
        const QRegularExpression title(
            QStringLiteral("^Waveform \\(V (dip|swell|interruption)\\)$"));
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = table->model()->index(row, 1);
            table->scrollTo(index);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(index).center());
            QVERIFY2(waveform->isEnabled(), qPrintable(QString::number(row)));
            const QList<Vtl15IegeScene*> earlier = shownScenes();
            waveform->trigger();
            Vtl15CwiPlot* opened = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((opened = newWaveformWindow(earlier)) != nullptr,
                                     VtlTest::kWaitTimeoutMs);
            QVERIFY2(title.match(opened->title()).hasMatch(), qPrintable(opened->title()));
            auto* graph = dynamic_cast<Vtl15CegrGraph*>(opened->scene().data());
            QVERIFY(graph);
            QVERIFY2(graph->waveformCount() >= 3,
                     qPrintable(QStringLiteral("%1: %2 lines")
                                    .arg(opened->title())
                                    .arg(graph->waveformCount())));
        }
    }

    // A point file that cannot be read ends the card's connection with the message that the
    // card cannot be read; the user is not told that a connection was lost.
    void anUnreadablePointFileIsToldAsSuch_data()
    {
        QTest::addColumn<int>("damage");
        // 0: CRC spoilt, 1: a body of no point layout's length under a right CRC.
        QTest::newRow("wrong CRC") << 0;
        QTest::newRow("no layout's length") << 1;
    }
    void anUnreadablePointFileIsToldAsSuch()
    {
        QFETCH(int, damage);
        QFile file(pointFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        file.close();
        QByteArray damaged = original;
        if (damage == 0)
            damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x5A);
        else
            damaged = original.left(original.size() / 2)
                + Vtl15CmgR35CrcCalculator().calculate(original.left(original.size() / 2));
        auto write = [this](const QByteArray& bytes) {
            QFile out(pointFile());
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        };
        QVERIFY(write(damaged));

        VtlTest::MessageAnswers messages;
        const bool connected = getRecordedDataFromCard();
        const bool told = QTest::qWaitFor(
            [&messages] {
                return messages.asked().contains(Message_CardMissing)
                    || messages.asked().contains(Message_ConnectionLost);
            },
            VtlTest::kWaitTimeoutMs);
        // The card as it was, for the rows after this one.
        QVERIFY(write(original));
        QVERIFY(connected);
        QVERIFY(told);
        QVERIFY2(!messages.asked().contains(Message_ConnectionLost),
                 qPrintable(messages.textOf(Message_ConnectionLost)));
        QVERIFY(messages.textOf(Message_CardMissing).contains(QLatin1String("damaged")));
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                                 VtlTest::kWaitTimeoutMs);
    }
};

VTL_JOURNEY_MAIN(TstUserJobRunCommandCard)
#include "tst_userjobruncommandcard.moc"
