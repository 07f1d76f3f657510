// ctest-labels: gui
#include "StyleResources.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "VtlTest.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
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
// the frames and pages that the sheet paints (main window, dialogs, sub-windows, tab pages), a
// part of a control (a tab) without a face of the sheet's on the platform's face.
// Where a descendant's background cannot be determined from the sheet the pair is left out.
// Every state counts (hover, checked, selected, disabled: a disabled field still shows its value),
// and a rule's selection colours are a pair of their own.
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
        if (seen.contains(selector))
            continue;
        seen << selector;
        QString base = selector;
        base.remove(pseudoState);
        QHash<QString, QString> properties = merged(base);
        properties.insert(merged(selector));
        const QColor selectedText = colourOf(properties.value(QStringLiteral("selection-color")));
        const QColor selected =
            backgroundOf({{QStringLiteral("background-color"),
                           properties.value(QStringLiteral("selection-background-color"))}});
        if (selectedText.isValid() && selected.isValid() && contrast(selectedText, selected) < 4.5)
            found << QStringLiteral("%1 (selected): %2 on %3 reads %4:1")
                         .arg(selector, selectedText.name(), selected.name())
                         .arg(contrast(selectedText, selected), 0, 'f', 2);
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
        // A part of a control whose face the sheet does not paint (a tab) sits on the platform's
        // face, which the screens' own pictures are checked against.
        if (backgrounds.isEmpty() && !base.contains(QLatin1Char(' '))
            && !base.contains(QStringLiteral("::")))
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
            " QPushButton:disabled { color: #c8cad0; }"
            " QTreeView:focus { selection-color: #ffffff; selection-background-color: #9a9da6; }"));
        QCOMPARE(sample,
                 QStringList({"QDialog: #eff2f8 on #71737a reads 4.22:1",
                              "QLabel: #eff2f8 on #71737a reads 4.22:1",
                              "QTreeView QLabel: #eff2f8 on #ffffff reads 1.12:1",
                              "QPushButton:hover: #1e1f23 on #5c5d63 reads 2.51:1",
                              "QPushButton:disabled: #c8cad0 on #9a9da6 reads 1.65:1",
                              "QTreeView:focus (selected): #ffffff on #9a9da6 reads 2.71:1"}));
    }

    // Under the application sheet a chosen option shows: the dot in the circle of a checked
    // radio button, or the tick in a checked check box's box, stands out from the face of an
    // unchecked one at 4.5:1, enabled or not.
    void chosenOptionShows_data()
    {
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("radio button") << false << true;
        QTest::newRow("disabled radio button") << false << false;
        QTest::newRow("check box") << true << true;
        QTest::newRow("disabled check box") << true << false;
    }
    void chosenOptionShows()
    {
        QFETCH(bool, checkBox);
        QFETCH(bool, enabled);
        qApp->setStyleSheet(
            Vtl15::Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Poland));
        QDialog dialog;
        QAbstractButton* chosen = nullptr;
        QAbstractButton* other = nullptr;
        if (checkBox) {
            chosen = new QCheckBox(QStringLiteral("L1"), &dialog);
            other = new QCheckBox(QStringLiteral("L2"), &dialog);
        } else {
            chosen = new QRadioButton(QStringLiteral("All Parameters"), &dialog);
            other = new QRadioButton(QStringLiteral("Voltages"), &dialog);
        }
        other->move(0, 40);
        chosen->setChecked(true);
        dialog.setEnabled(enabled);
        dialog.resize(200, 80);
        dialog.ensurePolished();
        chosen->adjustSize();
        other->adjustSize();
        const QImage picture = dialog.grab().toImage();
        qApp->setStyleSheet(QString());
        const auto indicator = [checkBox](QAbstractButton* button) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect area = button->style()->subElementRect(
                checkBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option,
                button);
            return area.translated(button->pos());
        };
        const QRect mark = indicator(chosen);
        const QRect empty = indicator(other);
        QVERIFY(mark.width() >= 8);
        const QColor face = picture.pixelColor(empty.center());
        // The dot fills the circle's middle; the tick is the colour in the box's middle that
        // stands out most.
        QColor centre = picture.pixelColor(mark.center());
        if (checkBox) {
            const QRect middle = mark.adjusted(3, 3, -3, -3);
            for (int y = middle.top(); y <= middle.bottom(); ++y) {
                for (int x = middle.left(); x <= middle.right(); ++x) {
                    if (contrast(picture.pixelColor(x, y), face) > contrast(centre, face))
                        centre = picture.pixelColor(x, y);
                }
            }
        }
        QVERIFY2(contrast(centre, face) >= 4.5, qPrintable(centre.name() + " on " + face.name()));
        // The radio button's dot lies inside its circle's face.
        if (!checkBox)
            QCOMPARE(picture.pixelColor(mark.center() + QPoint(0, mark.height() / 2 - 2)), face);
    }

    // A field that cannot be changed does not look like one that can: its face differs from that
    // of an enabled field, and its text still reads at 4.5:1 on it.
    void disabledFieldsLookDisabled_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("combo box") << "QComboBox";
        QTest::newRow("spin box") << "QDoubleSpinBox";
        QTest::newRow("line edit") << "QLineEdit";
        QTest::newRow("push button") << "QPushButton";
    }
    void disabledFieldsLookDisabled()
    {
        QFETCH(QString, type);
        qApp->setStyleSheet(
            Vtl15::Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Poland));
        const auto look = [&type](bool enabled) {
            QWidget* field = nullptr;
            if (type == QLatin1String("QComboBox"))
                field = new QComboBox;
            else if (type == QLatin1String("QDoubleSpinBox"))
                field = new QDoubleSpinBox;
            else if (type == QLatin1String("QLineEdit"))
                field = new QLineEdit;
            else
                field = new QPushButton(QStringLiteral("Send"));
            QDialog dialog;
            field->setParent(&dialog);
            field->setEnabled(enabled);
            field->ensurePolished();
            const QColor text = field->palette().color(
                enabled ? QPalette::Active : QPalette::Disabled, field->foregroundRole());
            field->resize(120, 28);
            const QImage picture = field->grab().toImage();
            return qMakePair(picture.pixelColor(6, picture.height() / 2), text);
        };
        const auto enabled = look(true);
        const auto disabled = look(false);
        qApp->setStyleSheet(QString());
        QVERIFY2(contrast(enabled.first, disabled.first) > 1.2,
                 qPrintable(enabled.first.name() + " and " + disabled.first.name()));
        QVERIFY2(contrast(disabled.second, disabled.first) >= 4.5,
                 qPrintable(disabled.second.name() + " on " + disabled.first.name()));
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
