// ctest-labels: gui
// The screens in the longer languages: with German or Russian chosen, the main window at its
// first size shows each screen (status and control, data retrieval, live mode, recording
// settings with every page, analyzer database, program and analyzer settings, the connection
// wizard and the report windows) with no text cut: no label, button, group title, tab or column
// title is wider than the room it has, unless it is elided and its tooltip gives the whole text.
#include "ModelModules.h"
#include "StyleResources.h"
#include "UserFolders.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsReport.h"
#include "VtlTest.h"

#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <functional>

using namespace Vtl15;

namespace {

// The main window's size at its first start (its form's size).
constexpr QSize kFirstWindowSize(1254, 767);
// The program's numbers of the two languages.
constexpr int kGerman = 8;
constexpr int kRussian = 9;
constexpr int kBritish = 1;

// A text without its accelerator marks.
QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room a label's text needs and has; false when the text is cut.
bool labelFits(const QLabel* label, QString* why)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return true;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    int width = 0;
    int height = 0;
    if (rich || label->wordWrap()) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        if (rich)
            document.setHtml(text);
        else
            document.setPlainText(text);
        if (label->wordWrap()) {
            document.setTextWidth(room.width());
            height = int(document.size().height());
            if (height <= room.height() + 2)
                return true;
            *why = QStringLiteral("needs %1 px high, has %2").arg(height).arg(room.height());
            return false;
        }
        width = int(document.idealWidth());
    } else {
        width = widestLine(label->fontMetrics(), shownText(text));
    }
    if (width <= room.width() + 1)
        return true;
    *why = QStringLiteral("needs %1 px, has %2").arg(width).arg(room.width());
    return false;
}

// A button's label: the button is as wide as its size hint, which holds its text, icon and mark.
bool buttonFits(const QAbstractButton* button, QString* why)
{
    if (button->text().trimmed().isEmpty())
        return true;
    if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return true;
    }
    // A check box or radio button sized by its layout keeps its text; one with a fixed size
    // has only the room it was given.
    const int needs = button->sizeHint().width();
    if (needs <= button->width() + 1)
        return true;
    *why = QStringLiteral("needs %1 px, has %2").arg(needs).arg(button->width());
    return false;
}

bool groupFits(const QGroupBox* box, QString* why)
{
    if (box->title().trimmed().isEmpty())
        return true;
    int needs = box->fontMetrics().horizontalAdvance(shownText(box->title())) + 12;
    if (box->isCheckable())
        needs += 20;
    if (needs <= box->width())
        return true;
    *why = QStringLiteral("title needs %1 px, has %2").arg(needs).arg(box->width());
    return false;
}

// The cut tabs of a tab bar: a tab narrower than its text, unless its tooltip gives it.
QStringList cutTabs(const QTabBar* bar)
{
    QStringList cut;
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = shownText(bar->tabText(i));
        if (text.isEmpty() || !bar->isTabVisible(i))
            continue;
        // A tab beyond the bar's end is reached with the bar's scroll buttons.
        const QRect tab = bar->tabRect(i);
        const int needs = bar->fontMetrics().horizontalAdvance(text) + 4;
        if (needs > tab.width() && bar->tabToolTip(i) != text)
            cut << QStringLiteral("tab \"%1\": needs %2 px, has %3")
                       .arg(text)
                       .arg(needs)
                       .arg(tab.width());
    }
    return cut;
}

// The cut column titles of a horizontal header: a section narrower than its title, unless the
// header's tooltip gives it.
QStringList cutColumns(const QHeaderView* header)
{
    QStringList cut;
    const QAbstractItemModel* model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return cut;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString text = model->headerData(column, Qt::Horizontal).toString();
        if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
            continue;
        const QString tip = model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        QFont font = header->font();
        const QVariant headerFont = model->headerData(column, Qt::Horizontal, Qt::FontRole);
        if (headerFont.canConvert<QFont>())
            font = headerFont.value<QFont>();
        const int needs = widestLine(QFontMetrics(font), text) + 6;
        const int has = header->sectionSize(column);
        if (needs > has && tip != text)
            cut << QStringLiteral("column \"%1\": needs %2 px, has %3")
                       .arg(text)
                       .arg(needs)
                       .arg(has);
    }
    return cut;
}

// The cut texts of the shown widgets of a screen, one line each.
QStringList cutTexts(QWidget* screen, QWidget* top)
{
    QStringList cut;
    const auto place = [](const QWidget* widget) {
        QString path = widget->objectName();
        for (const QWidget* up = widget->parentWidget(); up && path.count(QLatin1Char('/')) < 2;
             up = up->parentWidget()) {
            if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))
                path = up->objectName() + QLatin1Char('/') + path;
        }
        return path;
    };
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(top) || widget->width() < 2 || widget->height() < 2)
            continue;
        QString why;
        QString text;
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            fits = labelFits(label, &why) || label->toolTip() == text;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            fits = buttonFits(button, &why) || button->toolTip() == shownText(text);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = box->title();
            fits = groupFits(box, &why);
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (const QString& tab : cutTabs(bar))
                cut << place(widget) + QStringLiteral(": ") + tab;
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            for (const QString& column : cutColumns(header))
                cut << place(widget) + QStringLiteral(": ") + column;
        }
        if (!fits)
            cut << QStringLiteral("%1 \"%2\": %3").arg(place(widget), text, why);
    }
    return cut;
}

// Lets the screen lay itself out: shown once the places of its widgets stay the same over a pass
// of the event loop.
bool settle(QWidget* screen, QWidget* top)
{
    QList<QRect> lastPlaces;
    return QTest::qWaitFor(
        [&] {
            QList<QRect> places;
            for (QWidget* widget : screen->findChildren<QWidget*>())
                places << QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
            const bool rest = !places.isEmpty() && places == lastPlaces;
            lastPlaces = places;
            return rest;
        },
        5000);
}

// The cut texts of every page of the screen: each page of its tab and stacked widgets in turn.
QStringList cutTextsOfEveryPage(QWidget* screen, QWidget* top)
{
    QStringList cut;
    const auto add = [&cut](const QStringList& found) {
        for (const QString& line : found) {
            if (!cut.contains(line))
                cut << line;
        }
    };
    if (!settle(screen, top))
        return {QStringLiteral("the screen did not come to rest")};
    add(cutTexts(screen, top));
    for (QTabWidget* tabs : screen->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(top))
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            settle(screen, top);
            add(cutTexts(screen, top));
        }
        tabs->setCurrentIndex(current);
    }
    for (QStackedWidget* stack : screen->findChildren<QStackedWidget*>()) {
        if (!stack->isVisibleTo(top) || qobject_cast<QTabWidget*>(stack->parentWidget()))
            continue;
        const int current = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            settle(screen, top);
            add(cutTexts(screen, top));
        }
        stack->setCurrentIndex(current);
    }
    return cut;
}

} // namespace

class TstTranslatedScreens : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

    // Each cut text on a line of its own (a failure message is shortened), then the failure.
    static void report(const QStringList& cut)
    {
        for (const QString& line : cut)
            qInfo("cut: %s", qPrintable(line));
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts cut").arg(cut.size())));
    }

    void addRows()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("type");
        const QList<QPair<const char*, int>> languages = {{"Deutsch", kGerman},
                                                          {"Russian", kRussian}};
        const QList<QPair<const char*, int>> screens = {
            {"status and control", ScreenType_Status},
            {"data retrieval", ScreenType_Analysis},
            {"live mode", ScreenType_LiveMode},
            {"recording settings", ScreenType_RecordingSettings},
            {"analyzer database", ScreenType_AnalyzerBase},
            {"program settings", ScreenType_Config},
            {"analyzer settings", ScreenType_AnalyzerSettings}};
        for (const auto& language : languages) {
            for (const auto& screen : screens)
                QTest::addRow("%s, %s", language.first, screen.first)
                    << language.second << screen.second;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        registerStyleResources();
        qApp->setStyleSheet(Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Germany));
        ui().mainWindow()->setUp();
        ui().mainWindow()->resize(kFirstWindowSize);
        ui().mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui().mainWindow()));
    }

    void cleanupTestCase() { Vtl15CagTranslator::instance()->setLanguage(kBritish); }

    void screensShowTheirTextsWhole_data() { addRows(); }
    void screensShowTheirTextsWhole()
    {
        QFETCH(int, language);
        QFETCH(int, type);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        ui().showScreen(type);
        QPointer<QWidget> screen = ui().existingScreen(type);
        QVERIFY(screen);
        if (type == ScreenType_Analysis)
            ui().analysisScreen()->startDataRetrieval();
        QMdiSubWindow* sub = ui().subWindowOf(screen);
        QVERIFY(sub);
        ui().mdiArea()->setActiveSubWindow(sub);
        sub->showMaximized();
        const QStringList cut = cutTextsOfEveryPage(screen, top);
        screen->deleteLater();
        QTRY_VERIFY(!screen);
        report(cut);
    }

    // The main window itself (its start page and tool bar), the connection wizard and the
    // report windows.
    void windowsShowTheirTextsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        for (const auto& language :
             QList<QPair<const char*, int>>{{"Deutsch", kGerman}, {"Russian", kRussian}}) {
            QTest::addRow("%s, main window", language.first) << language.second << 0;
            QTest::addRow("%s, connection wizard", language.first) << language.second << 1;
            QTest::addRow("%s, norm report", language.first) << language.second << 2;
            QTest::addRow("%s, user report", language.first) << language.second << 3;
        }
    }
    void windowsShowTheirTextsWhole()
    {
        QFETCH(int, language);
        QFETCH(int, kind);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        QStringList cut;
        if (kind == 0) {
            cut = cutTextsOfEveryPage(top, top);
        } else if (kind == 1) {
            Vtl15CdcConnection wizard(top);
            wizard.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wizard));
            cut = cutTextsOfEveryPage(&wizard, &wizard);
        } else {
            Vtl15IwiReport* report = kind == 2
                ? static_cast<Vtl15IwiReport*>(new Vtl15CwiReport50160)
                : new Vtl15CwiReportUser;
            QPointer<QWidget> shown(ui().showReportWindow(report, true, QSize()));
            QVERIFY(shown);
            cut = cutTextsOfEveryPage(shown, top);
            shown->deleteLater();
            QTRY_VERIFY(!shown);
        }
        report(cut);
    }
};

VTL_TEST_MAIN(TstTranslatedScreens)
#include "tst_translatedscreens.moc"
