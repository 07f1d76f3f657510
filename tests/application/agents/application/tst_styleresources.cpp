// ctest-labels: gui
#include "StyleResources.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "VtlTest.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace {

QStringList s_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_warnings << message;
}

// One selector of a style sheet with the declarations of its rule.
struct SheetRule
{
    QString selector;
    QHash<QString, QString> properties;
};

QList<SheetRule> sheetRules(QString sheet)
{
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                    QRegularExpression::DotMatchesEverythingOption));
    QList<SheetRule> rules;
    const QRegularExpression block(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    QRegularExpressionMatchIterator it = block.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QHash<QString, QString> properties;
        for (const QString& declaration : match.captured(2).split(QLatin1Char(';'))) {
            const int colon = declaration.indexOf(QLatin1Char(':'));
            if (colon > 0)
                properties.insert(declaration.left(colon).trimmed().toLower(),
                                  declaration.mid(colon + 1).trimmed());
        }
        for (const QString& selector : match.captured(1).split(QLatin1Char(',')))
            rules << SheetRule{selector.simplified(), properties};
    }
    return rules;
}

// The colour a value names ("#rrggbb", a colour name, or the first colour of a "background"
// shorthand); an invalid colour for none, a transparent one for "transparent".
QColor colourOf(const QString& value)
{
    for (const QString& token : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("transparent"))
            return QColor(Qt::transparent);
        if (QColor::isValidColor(token))
            return QColor(token);
    }
    return QColor();
}

double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours after the WCAG (1 to 21).
double contrast(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour pairs of a sheet that read below 4.5:1, one line each. Each rule's text colour is
// paired with its background, where the rule sets none with that of the rule without its
// pseudo-states, then with the nearest ancestor selector's; a widget type standing alone sits on
// the frames and pages that the sheet paints (main window, dialogs, sub-windows, tab pages).
// Where a descendant's background cannot be determined from the sheet the pair is left out.
// Disabled controls are exempt, as the WCAG exempts inactive components.
QStringList lowContrastPairs(const QString& sheet)
{
    const QList<SheetRule> rules = sheetRules(sheet);
    const auto merged = [&rules](const QString& selector) {
        QHash<QString, QString> properties;
        for (const SheetRule& rule : rules) {
            if (rule.selector == selector)
                properties.insert(rule.properties);
        }
        return properties;
    };
    const auto backgroundOf = [](const QHash<QString, QString>& properties) {
        QColor colour = colourOf(properties.value(QStringLiteral("background-color")));
        if (!colour.isValid())
            colour = colourOf(properties.value(QStringLiteral("background")));
        return colour.isValid() && colour.alpha() == 255 ? colour : QColor();
    };
    const QRegularExpression pseudoState(QStringLiteral("(?<!:):(?!:)!?[A-Za-z-]+"));
    const QStringList pages = {"QMainWindow", "QDialog", "QMdiSubWindow", "QTabWidget::pane",
                               "QWidget"};
    QList<QColor> pageBackgrounds;
    for (const QString& page : pages) {
        const QColor colour = backgroundOf(merged(page));
        if (colour.isValid())
            pageBackgrounds << colour;
    }

    QStringList found;
    QStringList seen;
    for (const SheetRule& rule : rules) {
        const QString selector = rule.selector;
        if (seen.contains(selector) || selector.contains(QLatin1String(":disabled")))
            continue;
        seen << selector;
        QString base = selector;
        base.remove(pseudoState);
        QHash<QString, QString> properties = merged(base);
        properties.insert(merged(selector));
        const QColor text = colourOf(properties.value(QStringLiteral("color")));
        if (!text.isValid())
            continue;
        QList<QColor> backgrounds;
        if (backgroundOf(properties).isValid())
            backgrounds << backgroundOf(properties);
        QStringList compounds = base.split(QLatin1Char(' '));
        while (backgrounds.isEmpty() && compounds.size() > 1) {
            compounds.removeLast();
            const QColor colour = backgroundOf(merged(compounds.join(QLatin1Char(' '))));
            if (colour.isValid())
                backgrounds << colour;
        }
        if (backgrounds.isEmpty() && !base.contains(QLatin1Char(' ')))
            backgrounds = pageBackgrounds;
        for (const QColor& background : qAsConst(backgrounds)) {
            const double ratio = contrast(text, background);
            if (ratio < 4.5)
                found << QStringLiteral("%1: %2 on %3 reads %4:1")
                             .arg(selector, text.name(), background.name())
                             .arg(ratio, 0, 'f', 2);
        }
    }
    return found;
}

} // namespace

// The style sheets built into the program: the application's sheet for each country that the
// start-up and the language switch apply, and per-class sheets the styler finds by class name.
class TstStyleResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Vtl15::registerStyleResources(); }

    void sheetOfEveryCountryIsBuiltIn_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("extraFolder");
        QTest::newRow("default") << int(QLocale::Poland) << ":/styles/desktop/extra";
        QTest::newRow("China") << int(QLocale::China) << ":/styles/desktop/extraChina";
        QTest::newRow("Macau") << int(QLocale::Macau) << ":/styles/desktop/extraChina";
    }

    void sheetOfEveryCountryIsBuiltIn()
    {
        QFETCH(int, country);
        QFETCH(QString, extraFolder);
        const QString sheet =
            Vtl15::Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Country(country));
        QVERIFY(sheet.startsWith("file:///:/styles/desktop/"));
        QFile file(sheet.mid(int(qstrlen("file:///"))));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(sheet));
        QVERIFY(!file.readAll().trimmed().isEmpty());
        QVERIFY(QFileInfo(extraFolder).isDir());
        QVERIFY(QFileInfo(extraFolder + "/Vtl15___Vtl15CwgCurveEditorView.qss").isFile());
    }

    // Every built-in sheet parses: Qt warns about one it cannot read when a widget takes it.
    void everySheetParses()
    {
        QStringList sheets;
        QDirIterator it(":/styles", QStringList() << "*.qss", QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            sheets << it.next();
        QCOMPARE(sheets.size(), 7);
        for (const QString& path : qAsConst(sheets)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QWidget widget;
            s_warnings.clear();
            const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
            widget.setStyleSheet(QString::fromUtf8(file.readAll()));
            widget.ensurePolished();
            qInstallMessageHandler(previous);
            QVERIFY2(s_warnings.isEmpty(), qPrintable(path + ": " + s_warnings.join("; ")));
        }
    }

    // Every text colour of every built-in sheet reads at 4.5:1 against what stands behind it.
    void everyTextReadsAtContrast()
    {
        QDirIterator it(":/styles", QStringList() << "*.qss", QDir::Files,
                        QDirIterator::Subdirectories);
        int pairs = 0;
        QStringList found;
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString sheet = QString::fromUtf8(file.readAll());
            for (const QString& pair : lowContrastPairs(sheet))
                found << path + QStringLiteral(": ") + pair;
            pairs += sheetRules(sheet).size();
        }
        QVERIFY(pairs > 20);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        // The check finds what the tester found: light text on the frames' grey.
        const QStringList sample = lowContrastPairs(QStringLiteral(
            "QDialog { background-color: #71737a; color: #eff2f8; } QLabel { color: #eff2f8; }"
            " QTreeView { background-color: #ffffff; } QTreeView QLabel { color: #eff2f8; }"
            " QPushButton { background: #9a9da6; color: #1e1f23; }"
            " QPushButton:hover { background-color: #5c5d63; }"
            " QPushButton:disabled { color: #c8cad0; }"));
        QCOMPARE(sample,
                 QStringList({"QDialog: #eff2f8 on #71737a reads 4.22:1",
                              "QLabel: #eff2f8 on #71737a reads 4.22:1",
                              "QTreeView QLabel: #eff2f8 on #ffffff reads 1.12:1",
                              "QPushButton:hover: #1e1f23 on #5c5d63 reads 2.51:1"}));
    }

    // The application sheet as the start-up gives it ("file:///" form) reaches the widgets.
    void applicationSheetApplies()
    {
        const QString sheet =
            Vtl15::Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Poland);
        qApp->setStyleSheet(sheet);
        QDialog dialog;
        dialog.ensurePolished();
        const QColor background = dialog.palette().color(QPalette::Window);
        qApp->setStyleSheet(QString());
        QCOMPARE(background, QColor("#72747b"));
    }
};

VTL_TEST_MAIN(TstStyleResources)
#include "tst_styleresources.moc"
