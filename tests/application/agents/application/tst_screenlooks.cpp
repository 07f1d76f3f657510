// ctest-labels: gui
// ctest-links: vtl_testcuttexts
// How the screens look under the application's style sheet, each opened by the user-interface
// controller as a sub-window of the main window: their texts stay readable on whatever
// background is painted under them (the status and control window, the data-retrieval page, the
// live-mode measurements with their side panel and the other screens; each shown text's colour
// against the commonest colour of its area in a grab of the main window), the data-retrieval
// page fits the main window at its first size, the pictures their style sheets name load, and
// every kind of check box shows each state alike, its mark reading against its box.
#include "CheckBoxTree.h"
#include "CutTexts.h"
#include "DescriptiveButton.h"
#include "HtmlPushButton.h"
#include "ModelModules.h"
#include "StartupWindowDialog.h"
#include "StyleResources.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdrGenerateRaportMicroinstallation.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15CwgBackground.h"
#include "Vtl15CwgCheckBoxHtml.h"
#include "Vtl15CwgTimelineSelectorMenu.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsReport.h"
#include "Vtl15CwsStatus.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QStyleOptionTitleBar>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// Every text reads at the WCAG's 4.5:1 against what is behind it.
constexpr double kMinimumContrast = 4.5;
// The main window's size at its first start (its form's size).
constexpr QSize kFirstWindowSize(1254, 767);

double luminance(const QColor& colour)
{
    auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green())
        + 0.0722 * channel(colour.blue());
}

double contrast(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The commonest colour of the rectangle of the image.
QColor commonestColour(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    }
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor(commonest);
}

// The colour of the rectangle of the image that stands out most against face: the text written
// on it.
QColor mostContrastingColour(const QImage& image, const QRect& area, const QColor& face)
{
    QColor text = face;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrast(pixel, face) > contrast(text, face))
                text = pixel;
        }
    }
    return text;
}

// How the mark written on the rectangle of the image reads against its face: empty at minimum
// or more, else the mark, the face and their ratio.
QString unreadable(const QImage& image, const QRect& area, double minimum = kMinimumContrast)
{
    const QColor face = commonestColour(image, area);
    const QColor mark = mostContrastingColour(image, area, face);
    const double ratio = contrast(mark, face);
    return ratio >= minimum
        ? QString()
        : QStringLiteral("%1 on %2 (%3:1)").arg(mark.name(), face.name()).arg(ratio, 0, 'f', 2);
}

// The warnings of failed picture loads while it lives.
class PictureFailures
{
public:
    PictureFailures() { s_previous = qInstallMessageHandler(&PictureFailures::handle); }
    ~PictureFailures() { qInstallMessageHandler(s_previous); }
    static QStringList& messages()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (text.startsWith(QLatin1String("Could not create pixmap")))
            messages() << text;
        if (s_previous)
            s_previous(type, context, text);
    }
    static QtMessageHandler s_previous;
};

QtMessageHandler PictureFailures::s_previous = nullptr;

// The resource pictures named by url() in the style sheets of the widget and its children.
QStringList pictureUrls(const QWidget* widget)
{
    static const QRegularExpression url(QStringLiteral("url\\((:[^)]*)\\)"));
    QStringList found;
    QList<const QWidget*> widgets{widget};
    for (const QWidget* child : widget->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* each : widgets) {
        QRegularExpressionMatchIterator it = url.globalMatch(each->styleSheet());
        while (it.hasNext())
            found << it.next().captured(1);
    }
    return found;
}

// How the box of a check box looks: the colour of its face and, where the box shows a mark, the
// mark's colour and its contrast against the face (1 for a box without a mark). The middle of the
// box is read, away from its frame.
struct BoxLook
{
    QColor face;
    QColor mark;
    double markContrast = 1.0;
};

BoxLook lookOf(const QImage& picture, const QRect& box)
{
    const QRect middle = box.adjusted(3, 3, -3, -3).intersected(picture.rect());
    BoxLook look;
    look.face = commonestColour(picture, middle);
    look.mark = look.face;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor colour(picture.pixel(x, y));
            const double ratio = contrast(colour, look.face);
            if (ratio > look.markContrast) {
                look.markContrast = ratio;
                look.mark = colour;
            }
        }
    }
    return look;
}

// Where the style draws the box of a check box, in the host's coordinates.
QRect checkBoxBox(const QCheckBox* box, const QWidget* host)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.state |= box->checkState() == Qt::Checked
        ? QStyle::State_On
        : (box->checkState() == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off);
    const QRect rect = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    return QRect(box->mapTo(host, rect.topLeft()), rect.size());
}

// A checkable group, opened up to find its box.
class OptionGroupBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    QRect box(const QWidget* host) const
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect rect = style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                   QStyle::SC_GroupBoxCheckBox, this);
        return QRect(mapTo(host, rect.topLeft()), rect.size());
    }
};

QRect itemBox(const QTreeWidget* tree, const QTreeWidgetItem* item, const QWidget* host)
{
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.checkState = item->checkState(0);
    option.text = item->text(0);
    const QRect rect =
        tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    return QRect(tree->viewport()->mapTo(host, rect.topLeft()), rect.size());
}

QString textOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap(Qt::ReturnByValue).isNull() ? label->text() : QString();
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    if (auto* button = dynamic_cast<const Vtl::HtmlPushButton*>(widget))
        return button->text();
    if (auto* bar = qobject_cast<const QProgressBar*>(widget))
        return bar->isTextVisible() ? bar->text() : QString();
    return QString();
}

} // namespace

class TstScreenLooks : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

    // The names of the bar's tabs, chosen or not and those that cannot be chosen now: the text's
    // darkest or lightest pixel right of the tab's icon against the tab's face in picture (of top).
    static void checkTabs(QTabBar* bar, QWidget* top, const QImage& picture, int& checked,
                          QStringList& failures)
    {
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QRect tabArea = bar->tabRect(tab);
            if (tabArea.isEmpty() || bar->tabText(tab).isEmpty())
                continue;
            const int iconRoom = bar->tabIcon(tab).isNull() ? 0 : bar->iconSize().width() + 6;
            const QRect area = QRect(bar->mapTo(top, tabArea.topLeft()), tabArea.size())
                                   .adjusted(iconRoom + 6, 4, -4, -4);
            const QColor face = commonestColour(picture, area);
            const QColor text = mostContrastingColour(picture, area, face);
            ++checked;
            if (contrast(text, face) < kMinimumContrast)
                failures << QStringLiteral("tab \"%1\"%2: %3 on %4 (%5:1)")
                                .arg(bar->tabText(tab),
                                     bar->isTabEnabled(tab) ? QString()
                                                            : QStringLiteral(" (unavailable)"),
                                     text.name(), face.name())
                                .arg(contrast(text, face), 0, 'f', 1);
        }
    }

    // Every shown label, group title and bar text of the screen against the background under it.
    void checkTexts(QWidget* screen)
    {
        QMdiSubWindow* sub = ui().subWindowOf(screen);
        QVERIFY(sub);
        ui().mdiArea()->setActiveSubWindow(sub);
        sub->showMaximized();
        QWidget* top = ui().mainWindow();
        // A screen lays out and fills its texts in the event loop after it is shown.
        const auto shownTexts = [screen, top] {
            const QList<QWidget*> children = screen->findChildren<QWidget*>();
            return std::count_if(children.cbegin(), children.cend(), [top](QWidget* widget) {
                return !textOf(widget).trimmed().isEmpty() && widget->isVisibleTo(top)
                    && widget->width() >= 4 && widget->height() >= 4;
            });
        };
        // Shown once texts show and the places of the widgets stay the same over a pass of the
        // event loop: the layout has come to rest.
        QList<QRect> lastPlaces;
        const auto settled = [screen, top, &shownTexts, &lastPlaces] {
            QList<QRect> places;
            for (QWidget* widget : screen->findChildren<QWidget*>())
                places << QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
            const bool rest = shownTexts() > 0 && places == lastPlaces;
            lastPlaces = places;
            return rest;
        };
        QVERIFY(QTest::qWaitFor(settled, 5000));
        const QImage picture = top->grab().toImage();
        int checked = 0;
        QStringList failures;
        QList<QWidget*> widgets = screen->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            const QString text = textOf(widget);
            if (text.trimmed().isEmpty() || !widget->isVisibleTo(top) || widget->width() < 4
                || widget->height() < 4)
                continue;
            QRect area(widget->mapTo(top, QPoint(0, 0)), widget->size());
            if (auto* box = qobject_cast<QGroupBox*>(widget))
                area.setHeight(box->fontMetrics().height());
            const QColor background = commonestColour(picture, area);
            // A bar writes its percentage in the text colour, over its empty part.
            const QColor foreground = qobject_cast<QProgressBar*>(widget)
                ? widget->palette().color(QPalette::Text)
                : widget->palette().color(widget->foregroundRole());
            const double ratio = contrast(foreground, background);
            ++checked;
            if (ratio < kMinimumContrast)
                failures << QStringLiteral("%1 \"%2\": %3 on %4 (%5:1)")
                                .arg(widget->objectName(), text, foreground.name(),
                                     background.name())
                                .arg(ratio, 0, 'f', 1);
        }
        for (QTabBar* bar : screen->findChildren<QTabBar*>()) {
            if (bar->isVisibleTo(top))
                checkTabs(bar, top, picture, checked, failures);
        }
        QVERIFY(checked > 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        registerStyleResources();
        qApp->setStyleSheet(Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Poland));
        ui().mainWindow()->setUp();
        ui().mainWindow()->resize(1400, 1000);
        ui().mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui().mainWindow()));
    }

    void screenTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("status and control") << int(ScreenType_Status);
        QTest::newRow("data retrieval") << int(ScreenType_Analysis);
        QTest::newRow("live mode") << int(ScreenType_LiveMode);
        QTest::newRow("recording settings") << int(ScreenType_RecordingSettings);
        QTest::newRow("analyzer database") << int(ScreenType_AnalyzerBase);
        QTest::newRow("program settings") << int(ScreenType_Config);
        QTest::newRow("analyzer settings") << int(ScreenType_AnalyzerSettings);
    }
    void screenTexts()
    {
        QFETCH(int, type);
        ui().showScreen(type);
        QWidget* screen = ui().existingScreen(type);
        QVERIFY(screen);
        if (type == ScreenType_Analysis)
            ui().analysisScreen()->startDataRetrieval();
        checkTexts(screen);
        // The controller closes a screen by deleting it.
        screen->deleteLater();
        QTRY_VERIFY(!ui().isScreenOpen(type));
    }

    // The data retrieval page's note on simulated analyzers reads on the page's grey as every
    // other text of the page does.
    void simulatorNoteReads()
    {
        ui().showScreen(ScreenType_Analysis);
        QWidget* screen = ui().existingScreen(ScreenType_Analysis);
        QVERIFY(screen);
        ui().analysisScreen()->startDataRetrieval();
        auto* note = screen->findChild<QLabel*>(QStringLiteral("label_4"));
        QVERIFY(note);
        note->setVisible(true);
        checkTexts(screen);
        screen->deleteLater();
        QTRY_VERIFY(!ui().isScreenOpen(ScreenType_Analysis));
    }

    // The analyzer's clock on the time and security page reads in every GPS state: its colour
    // tells a time fix from none, on the page's own background.
    void analyzerClockReadsInEveryGpsState_data()
    {
        QTest::addColumn<bool>("fix2D");
        QTest::addColumn<bool>("timeFix");
        QTest::newRow("time fix") << false << true;
        QTest::newRow("position fix only") << true << false;
        QTest::newRow("no signal") << false << false;
    }
    void analyzerClockReadsInEveryGpsState()
    {
        QFETCH(bool, fix2D);
        QFETCH(bool, timeFix);
        ui().showScreen(ScreenType_AnalyzerSettings);
        QPointer<QWidget> screen = ui().existingScreen(ScreenType_AnalyzerSettings);
        QVERIFY(screen);
        auto* stack = screen->findChild<QStackedWidget*>(QStringLiteral("MainStackWidget"));
        auto* page = screen->findChild<Vtl15CwvasTimeSecurity*>();
        QVERIFY(stack && page);
        stack->setCurrentWidget(page);
        Vtl15CplStatusData& status =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        status.setGps2dFix(!fix2D);
        status.setGpsTimeFix(!timeFix);
        status.setGps2dFix(fix2D);
        status.setGpsTimeFix(timeFix);
        auto* clock = page->findChild<QLabel*>(QStringLiteral("analyzer_date"));
        QVERIFY(clock);
        clock->setText(QStringLiteral("2027-01-01 12:00:00"));
        checkTexts(screen);
        screen->deleteLater();
        QTRY_VERIFY(!screen);
    }

    // The measures tree of the measurements page (the averaging periods with their measures)
    // draws its white texts on the dialog's grey, the periods' labels as the measures', and a
    // chosen row under them still reads.
    void measureTreeReadsInEveryState_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("group");
        QTest::newRow("plain") << false << false;
        QTest::newRow("chosen") << true << false;
        // The averaging periods' own labels ("10 s", "10 min", "2 h").
        QTest::newRow("group") << false << true;
        QTest::newRow("chosen group") << true << true;
    }
    void measureTreeReadsInEveryState()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, group);
        QDialog host;
        auto* layout = new QVBoxLayout(&host);
        CheckBoxTree tree;
        tree.addToLayout(layout);
        tree.addGroup(QStringLiteral("10 min"),
                      {QStringLiteral("Voltage U"), QStringLiteral("Current I")});
        tree.treeWidget()->expandAll();
        host.resize(300, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTreeWidgetItem* row = group ? tree.treeWidget()->topLevelItem(0) : tree.child(0, 1);
        if (chosen) {
            tree.treeWidget()->setFocus();
            tree.treeWidget()->setCurrentItem(row);
        }
        QCOMPARE(row->isSelected(), chosen);
        const QImage picture = host.grab().toImage();
        // The text stands right of the check box: the colour behind it, without the glyphs.
        const QRect item = tree.treeWidget()->visualItemRect(row);
        const QRect area(tree.treeWidget()->viewport()->mapTo(&host, item.topLeft()), item.size());
        const QColor background = commonestColour(picture, area.adjusted(30, 0, 0, 0));
        const double ratio = contrast(QColor(Qt::white), background);
        QVERIFY2(ratio >= kMinimumContrast,
                 qPrintable(QStringLiteral("#ffffff on %1 (%2:1)")
                                .arg(background.name())
                                .arg(ratio, 0, 'f', 2)));
    }

    // A check box looks the same in each of its states wherever it is: a plain one (as on the
    // program settings' pages), the box of a row of "Show data" (the events view), the box of a
    // checkable group and that of a row of a tree (the measurements' tree). Unchecked it shows
    // no mark; checked or partly checked its mark reads against its face, disabled too.
    void checkBoxesLookAlikeInEveryState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("marked");
        QTest::newRow("unchecked") << int(Qt::Unchecked) << true << false;
        QTest::newRow("checked") << int(Qt::Checked) << true << true;
        QTest::newRow("partly checked") << int(Qt::PartiallyChecked) << true << true;
        QTest::newRow("unchecked, disabled") << int(Qt::Unchecked) << false << false;
        QTest::newRow("checked, disabled") << int(Qt::Checked) << false << true;
        QTest::newRow("partly checked, disabled") << int(Qt::PartiallyChecked) << false << true;
    }
    void checkBoxesLookAlikeInEveryState()
    {
        QFETCH(int, state);
        QFETCH(bool, enabled);
        QFETCH(bool, marked);
        const auto checkState = Qt::CheckState(state);
        QDialog host;
        auto* layout = new QGridLayout(&host);
        auto* plain = new QCheckBox(QStringLiteral("Show the start window"), &host);
        plain->setTristate(checkState == Qt::PartiallyChecked);
        plain->setCheckState(checkState);
        plain->setEnabled(enabled);
        layout->addWidget(plain, 0, 0);
        // The rows of "Show data" and the checkable groups know no partial state.
        auto* row = new Vtl15CwgCheckBoxHtml(&host);
        row->setText(QStringLiteral("Dips L1"));
        row->setChecked(checkState != Qt::Unchecked);
        row->setEnabled(enabled);
        auto* group = new OptionGroupBox(QStringLiteral("GPS"), &host);
        group->setCheckable(true);
        group->setChecked(checkState != Qt::Unchecked);
        group->setEnabled(enabled);
        group->setMinimumSize(120, 40);
        if (checkState != Qt::PartiallyChecked) {
            layout->addWidget(row, 1, 0);
            layout->addWidget(group, 2, 0);
        } else {
            row->hide();
            group->hide();
        }
        CheckBoxTree tree;
        auto* treeLayout = new QVBoxLayout;
        layout->addLayout(treeLayout, 0, 1, 3, 1);
        tree.addToLayout(treeLayout);
        tree.addGroup(QStringLiteral("10 min"),
                      {QStringLiteral("Voltage U"), QStringLiteral("Current I")});
        tree.treeWidget()->expandAll();
        // A group of one checked and one unchecked row is partly checked.
        QTreeWidgetItem* item =
            checkState == Qt::PartiallyChecked ? tree.child(0, 0)->parent() : tree.child(0, 0);
        tree.child(0, 1)->setCheckState(0, checkState == Qt::Checked ? Qt::Checked : Qt::Unchecked);
        if (checkState != Qt::PartiallyChecked)
            tree.child(0, 0)->setCheckState(0, checkState);
        QCOMPARE(item->checkState(0), checkState);
        item->setDisabled(!enabled);
        host.resize(420, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::processEvents();
        const QImage picture = host.grab().toImage();

        const QCheckBox* rowBox = row->findChild<QCheckBox*>();
        QVERIFY(rowBox);
        QList<QPair<QString, QRect>> boxes{
            {QStringLiteral("check box"), checkBoxBox(plain, &host)},
            {QStringLiteral("tree row"), itemBox(tree.treeWidget(), item, &host)}};
        if (checkState != Qt::PartiallyChecked) {
            boxes << qMakePair(QStringLiteral("show data row"), checkBoxBox(rowBox, &host))
                  << qMakePair(QStringLiteral("checkable group"), group->box(&host));
        }
        QStringList failures;
        const BoxLook first = lookOf(picture, boxes.first().second);
        for (const auto& box : boxes) {
            const BoxLook look = lookOf(picture, box.second);
            const QString seen = QStringLiteral("%1: face %2, mark %3 (%4:1)")
                                     .arg(box.first, look.face.name(), look.mark.name())
                                     .arg(look.markContrast, 0, 'f', 2);
            if (marked ? look.markContrast < kMinimumContrast : look.markContrast > 1.5)
                failures << seen;
            else if (look.face != first.face || (marked && look.mark != first.mark))
                failures << seen + QStringLiteral(", unlike the check box's");
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A chosen row of a table reads as well as the others: the highlighted text on the
    // highlight behind it.
    void chosenTableRowReads()
    {
        QDialog host;
        auto* layout = new QVBoxLayout(&host);
        auto* table = new QTableWidget(3, 2, &host);
        layout->addWidget(table);
        for (int row = 0; row < 3; ++row)
            table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("2027-01-01")));
        host.resize(300, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        table->setFocus();
        table->selectRow(1);
        const QImage picture = host.grab().toImage();
        const QRect cell = table->visualItemRect(table->item(1, 0));
        const QRect area(table->viewport()->mapTo(&host, cell.topLeft()), cell.size());
        const QColor background = commonestColour(picture, area);
        const QColor text = table->palette().color(QPalette::Active, QPalette::HighlightedText);
        const double ratio = contrast(text, background);
        QVERIFY2(ratio >= kMinimumContrast,
                 qPrintable(QStringLiteral("%1 on %2 (%3:1)")
                                .arg(text.name(), background.name())
                                .arg(ratio, 0, 'f', 2)));
    }

    // The highlighted entry of a menu, text chosen in a field and the title bar of the active screen's sub-window carry
    // white text (the style draws an active title in white whatever the palette says): both read
    // at 4.5:1 on the blue behind them, over the whole height of the title bar's gradient.
    // A tab that cannot be chosen now (the recording settings' memory allocation before an
    // analyzer is known) still reads: the platform's grey on the tab's face read at 1.5:1.
    void unavailableTabsRead()
    {
        QTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("Analyzer type"));
        tabs.addTab(new QWidget, QStringLiteral("Memory allocation"));
        tabs.addTab(new QWidget, QStringLiteral("GPS synchronization"));
        tabs.setTabEnabled(1, false);
        tabs.setTabEnabled(2, false);
        tabs.resize(600, 200);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        const QImage picture = tabs.grab().toImage();
        int checked = 0;
        QStringList failures;
        checkTabs(tabs.findChild<QTabBar*>(), &tabs, picture, checked, failures);
        QCOMPARE(checked, 3);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A field that cannot be changed now (the recording settings' schedule before it is chosen)
    // still reads: a date field showed the platform's grey on white, 1.6:1.
    void unavailableFieldsRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("date and time") << QStringLiteral("date");
        QTest::newRow("number") << QStringLiteral("number");
        QTest::newRow("choice") << QStringLiteral("choice");
    }
    void unavailableFieldsRead()
    {
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> field;
        if (kind == QLatin1String("date")) {
            auto* date = new QDateTimeEdit(QDateTime(QDate(2027, 1, 2), QTime(14, 9)));
            date->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
            field.reset(date);
        } else if (kind == QLatin1String("number")) {
            auto* number = new QDoubleSpinBox;
            number->setValue(64);
            field.reset(number);
        } else {
            auto* choice = new QComboBox;
            choice->addItem(QStringLiteral("3-phase 4-wire Wye"));
            field.reset(choice);
        }
        field->setEnabled(false);
        field->resize(220, 30);
        field->show();
        QVERIFY(QTest::qWaitForWindowExposed(field.get()));
        const QImage picture = field->grab().toImage();
        const QString seen = unreadable(picture, field->rect().adjusted(4, 4, -30, -4));
        QVERIFY2(seen.isEmpty(), qPrintable(seen));
    }

    // The chosen entry of the timeline's menu reads as well as the others: its texts are labels
    // in the tree's rows, dark on the row's face, and stood dark on the chosen rows' deep blue
    // (2.3:1) once the user chose the configuration to analyse.
    void chosenTimelineEntryReads()
    {
        Vtl15CwgTimelineSelectorMenu menu;
        auto* tree = menu.findChild<QTreeWidget*>();
        QVERIFY(tree);
        auto* item = new QTreeWidgetItem(tree);
        auto* label = new QLabel(QStringLiteral("Configuration No. 1 (Standard, User)"));
        tree->setItemWidget(item, 0, label);
        menu.resize(400, 200);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        tree->setFocus();
        tree->setCurrentItem(item);
        QVERIFY(item->isSelected());
        const QImage picture = menu.grab().toImage();
        const QString seen =
            unreadable(picture, QRect(label->mapTo(&menu, QPoint(0, 0)), label->size()));
        QVERIFY2(seen.isEmpty(), qPrintable(seen));
    }

    // A tool bar too narrow for its entries (the program settings' pages in Russian) shows the
    // button that opens the rest with its arrow readable: the buttons' padding left the narrow
    // button a plain grey face without its arrow.
    void toolBarExtensionShowsItsArrow()
    {
        QMainWindow host;
        auto* bar = new QToolBar(&host);
        host.addToolBar(bar);
        for (const char* entry : {"General settings", "Recording settings", "Live mode",
                                  "Colour settings", "Data analysis", "Report settings"})
            bar->addAction(QString::fromLatin1(entry));
        host.resize(300, 120);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(extension);
        QTRY_VERIFY(extension->isVisible());
        const QImage picture = extension->grab().toImage();
        // A graphic that tells what a control does reads at 3:1.
        const QString seen = unreadable(picture, extension->rect().adjusted(2, 2, -2, -2), 3.0);
        QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("arrow ") + seen));
    }

    void menusAndWindowTitlesRead()
    {
        QStringList failures;
        QMenu menu(ui().mainWindow());
        QAction* first = menu.addAction(QStringLiteral("Program settings"));
        menu.addAction(QStringLiteral("Language"));
        // An entry that cannot be chosen now (the reports menu's CSV report before a selection)
        // still reads: its text was the platform's #bebebe on white (1.8:1).
        QAction* unavailable = menu.addAction(QStringLiteral("CSV report"));
        unavailable->setEnabled(false);
        menu.popup(QPoint(40, 40));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(first);
        const QImage menuPicture = menu.grab().toImage();
        const QColor menuText = menu.palette().color(QPalette::Active, QPalette::HighlightedText);
        const QColor menuBack = commonestColour(menuPicture, menu.actionGeometry(first));
        if (contrast(menuText, menuBack) < kMinimumContrast)
            failures << QStringLiteral("menu entry %1 on %2 (%3:1)")
                            .arg(menuText.name(), menuBack.name())
                            .arg(contrast(menuText, menuBack), 0, 'f', 2);
        const QRect unavailableArea = menu.actionGeometry(unavailable);
        const QColor unavailableBack = commonestColour(menuPicture, unavailableArea);
        const QColor unavailableText =
            mostContrastingColour(menuPicture, unavailableArea, unavailableBack);
        if (contrast(unavailableText, unavailableBack) < kMinimumContrast)
            failures << QStringLiteral("unavailable menu entry %1 on %2 (%3:1)")
                            .arg(unavailableText.name(), unavailableBack.name())
                            .arg(contrast(unavailableText, unavailableBack), 0, 'f', 2);
        menu.close();

        // Text chosen in a field: the field's highlighted text on the blue behind it.
        QDialog host;
        auto* field = new QLineEdit(QStringLiteral("230,00 V nominal"), &host);
        field->setGeometry(10, 10, 200, 24);
        host.resize(220, 44);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        field->setFocus();
        field->selectAll();
        QTRY_VERIFY(field->hasFocus());
        const QImage fieldPicture = host.grab().toImage();
        const QColor chosenText =
            field->palette().color(QPalette::Active, QPalette::HighlightedText);
        const QColor chosenBack =
            commonestColour(fieldPicture, field->geometry().adjusted(6, 6, -60, -6));
        if (contrast(chosenText, chosenBack) < kMinimumContrast)
            failures << QStringLiteral("chosen text %1 on %2 (%3:1)")
                            .arg(chosenText.name(), chosenBack.name())
                            .arg(contrast(chosenText, chosenBack), 0, 'f', 2);
        host.close();

        ui().showScreen(ScreenType_Status);
        QWidget* screen = ui().existingScreen(ScreenType_Status);
        QVERIFY(screen);
        QMdiSubWindow* sub = ui().subWindowOf(screen);
        QVERIFY(sub);
        ui().mdiArea()->setActiveSubWindow(sub);
        QTRY_VERIFY(sub->isActiveWindow() || ui().mdiArea()->activeSubWindow() == sub);
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
        QVERIFY(titleHeight > 4);
        const QImage title = sub->grab(QRect(0, 0, sub->width(), titleHeight)).toImage();
        const QColor white(Qt::white);
        for (int y = 2; y < title.height() - 2; ++y) {
            const QColor back = commonestColour(title, QRect(4, y, title.width() - 8, 1));
            if (contrast(white, back) < kMinimumContrast)
                failures << QStringLiteral("title bar row %1: white on %2 (%3:1)")
                                .arg(y)
                                .arg(back.name())
                                .arg(contrast(white, back), 0, 'f', 2);
        }
        screen->deleteLater();
        QTRY_VERIFY(!ui().isScreenOpen(ScreenType_Status));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The start window's choices read in every state they can show: their titles and
    // descriptions were white on the buttons' light grey (2.7:1), and on the paler face of a
    // choice the analyzer cannot do (1.5:1).
    void startWindowChoicesRead_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* state : {"normal", "under the mouse", "pressed", "focused", "unavailable"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }
    void startWindowChoicesRead()
    {
        QFETCH(QString, state);
        QAction record(QStringLiteral("record"), nullptr);
        record.setEnabled(state != QLatin1String("unavailable"));
        QAction live(QStringLiteral("live"), nullptr);
        QAction data(QStringLiteral("data"), nullptr);
        Vtl::StartupWindowDialog window(nullptr, &record, &live, &data);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<Vtl::DescriptiveButton*> choices =
            window.findChildren<Vtl::DescriptiveButton*>();
        QCOMPARE(choices.size(), 4);
        Vtl::DescriptiveButton* choice = choices.first();
        QCOMPARE(choice->title(), QStringLiteral("Set up and recording"));
        QCOMPARE(choice->isEnabled(), state != QLatin1String("unavailable"));
        if (state == QLatin1String("under the mouse")) {
            // The pointer enters the window over the button, as the platform tells it.
            const QPoint at = choice->mapTo(&window, QPoint(4, choice->height() / 2));
            QEnterEvent enter(at, at, window.mapToGlobal(at));
            QApplication::sendEvent(window.windowHandle(), &enter);
            QTRY_VERIFY(choice->underMouse());
            // The style takes the hover from the pointer's move over the button.
            QTest::mouseMove(window.windowHandle(), at + QPoint(1, 0));
        } else if (state == QLatin1String("pressed")) {
            choice->setDown(true);
        } else if (state == QLatin1String("focused")) {
            QApplication::setActiveWindow(&window);
            choice->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(choice->hasFocus());
        }
        const QImage picture = choice->grab().toImage();
        QStringList failures;
        for (QLabel* label : choice->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const QString seen =
                unreadable(picture, QRect(label->mapTo(choice, QPoint(0, 0)), label->size()));
            if (!seen.isEmpty())
                failures << QStringLiteral("\"%1\": %2").arg(label->text(), seen);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // With no screen open the work area is the grey with the picture and the logo in its
    // bottom-right corner, not the MDI area's own colour.
    // The micro-installation panel of the norm report's choice under the style sheet, on a screen
    // narrower than the panel would like: each combo box keeps the width its longest item needs
    // ("kW (3-p)" whole), and no text is cut or drawn over (a group title centred vertically by
    // its alignment was drawn across the group's first labels).
    void microinstallationChoicesShowWhole()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* panel = new Vtl15CdrGenerateRaportMicroinstallation(&window);
        layout->addWidget(panel);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList cut;
        for (QComboBox* box : panel->findChildren<QComboBox*>()) {
            if (!box->isVisibleTo(&window))
                continue;
            int widest = 0;
            for (int i = 0; i < box->count(); ++i)
                widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            if (field.width() < widest)
                cut << QStringLiteral("%1: %2 of %3")
                           .arg(box->objectName())
                           .arg(field.width())
                           .arg(widest);
        }
        cut << VtlTest::cutTexts(panel, &window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void workAreaShowsItsBackground()
    {
        QVERIFY(ui().mdiArea()->subWindowList().isEmpty());
        auto* background = qobject_cast<Vtl15CwgBackground*>(ui().mainWindow()->centralWidget());
        QVERIFY(background);
        QVERIFY(!background->logo().isNull());
        const QImage picture = background->grab().toImage();
        QCOMPARE(QColor(picture.pixel(2, 2)), QColor(Vtl15CwgBackground::kFieldColour));
        // The logo's light bar near the bottom edge.
        const QRect logo(picture.width() - background->logo().width(),
                         picture.height() - background->logo().height(), background->logo().width(),
                         background->logo().height());
        QVERIFY(luminance(commonestColour(picture, logo.adjusted(12, logo.height() - 11, -12, -8)))
                > luminance(QColor(Vtl15CwgBackground::kFieldColour)) + 0.1);
    }

    // At the main window's first size the maximised data-retrieval page shows its controls
    // whole in every language: none reaches past the work area's right or bottom edge.
    void dataRetrievalFitsTheFirstWindowSize_data()
    {
        // The program's numbers of the languages: their tool bars and the page's texts differ
        // in width.
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Dutch") << 2;
        QTest::newRow("Polish") << 5;
        QTest::newRow("Spanish (Mexico)") << 7;
        QTest::newRow("German") << 8;
        QTest::newRow("Russian") << 9;
        QTest::newRow("Ukrainian") << 12;
        QTest::newRow("Turkish") << 13;
        QTest::newRow("Chinese (traditional)") << 14;
        QTest::newRow("Chinese (simplified)") << 15;
    }
    void dataRetrievalFitsTheFirstWindowSize()
    {
        QFETCH(int, language);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        const auto british = qScopeGuard([] { Vtl15CagTranslator::instance()->setLanguage(1); });
        QWidget* top = ui().mainWindow();
        const QSize earlier = top->size();
        top->resize(kFirstWindowSize);
        ui().showScreen(ScreenType_Analysis);
        QPointer<QWidget> screen = ui().existingScreen(ScreenType_Analysis);
        QVERIFY(screen);
        ui().analysisScreen()->startDataRetrieval();
        QMdiSubWindow* sub = ui().subWindowOf(screen);
        QVERIFY(sub);
        ui().mdiArea()->setActiveSubWindow(sub);
        sub->showMaximized();
        QWidget* area = ui().mdiArea()->viewport();
        QTRY_VERIFY(sub->isMaximized());
        QCoreApplication::processEvents();
        QStringList cut;
        for (const char* name : {"readDataButton", "checkBox_delete", "checkBox_all"}) {
            auto* control = screen->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(control && control->isVisibleTo(top), name);
            const QRect place(control->mapTo(area, QPoint(0, 0)), control->size());
            if (!area->rect().contains(place))
                cut << QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                           .arg(QLatin1String(name))
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(area->width())
                           .arg(area->height());
        }
        screen->deleteLater();
        QTRY_VERIFY(!screen);
        top->resize(earlier);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The pictures in the corner of the data-retrieval page and of the report windows.
    void backgroundPicturesLoad_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("data retrieval") << 0;
        QTest::newRow("norm report") << 1;
        QTest::newRow("user report") << 2;
    }
    void backgroundPicturesLoad()
    {
        QFETCH(int, kind);
        PictureFailures failures;
        PictureFailures::messages().clear();
        QPointer<QWidget> shown;
        if (kind == 0) {
            ui().showScreen(ScreenType_Analysis);
            ui().analysisScreen()->startDataRetrieval();
            shown = ui().analysisScreen();
        } else {
            Vtl15IwiReport* report = kind == 1
                ? static_cast<Vtl15IwiReport*>(new Vtl15CwiReport50160)
                : new Vtl15CwiReportUser;
            shown = ui().showReportWindow(report, true, QSize(800, 600));
        }
        QVERIFY(shown);
        ui().mainWindow()->grab();
        const QStringList urls = pictureUrls(shown);
        QVERIFY(!urls.isEmpty());
        for (const QString& url : urls)
            QVERIFY2(!QPixmap(url).isNull(), qPrintable(url));
        QVERIFY2(PictureFailures::messages().isEmpty(),
                 qPrintable(PictureFailures::messages().join(QLatin1Char('\n'))));
        shown->deleteLater();
        QTRY_VERIFY(!shown);
    }
};

VTL_TEST_MAIN(TstScreenLooks)
#include "tst_screenlooks.moc"
