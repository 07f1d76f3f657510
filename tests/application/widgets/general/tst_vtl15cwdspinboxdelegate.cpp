// ctest-labels: gui
// ctest-variants: de_DE
// The spin-box delegates of the tables: the editor takes the delegate's range and decimals, a
// user edit reaches the model as text with those decimals and never outside the range, the
// editor covers the next cell, numbers are shown in the program's locale (the chosen language's,
// not the system's), and only column 0 of the
// odd/even harmonics table carries the separator.
#include "Vtl15CwdSpinBoxDelegate.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <cmath>

using namespace Vtl15;

namespace {

constexpr int kColumnWidth = 45;

// A one-row table of three cells edited through the delegate.
struct EditedTable
{
    QTableWidget table{1, 3};
    Vtl15CwdSpinBoxDelegate* delegate = new Vtl15CwdSpinBoxDelegate(&table);

    EditedTable()
    {
        table.setItemDelegate(delegate);
        for (int column = 0; column < 3; ++column) {
            table.setItem(0, column, new QTableWidgetItem);
            table.setColumnWidth(column, kColumnWidth);
        }
        table.resize(400, 200);
        table.show();
    }

    // Opens the editor of a cell as a user does (F2), or null when none opens.
    QDoubleSpinBox* open(int column)
    {
        table.setCurrentCell(0, column);
        QTest::keyClick(&table, Qt::Key_F2);
        return qobject_cast<QDoubleSpinBox*>(table.indexWidget(table.model()->index(0, column)));
    }
};

// Whether any pixel of column x of the image is not white.
bool drawnAt(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) != Qt::white)
            return true;
    }
    return false;
}

} // namespace

class TstVtl15CwdSpinBoxDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editorTakesRangeAndDecimals_data()
    {
        QTest::addColumn<DiscreteRange>("range");
        QTest::addColumn<int>("decimals");
        QTest::newRow("as constructed") << DiscreteRange() << -1;
        QTest::newRow("percent limits") << DiscreteRange(0, 20, 0.1) << 2;
        QTest::newRow("negative, one decimal") << DiscreteRange(-5, 5, 0.5) << 1;
        QTest::newRow("whole numbers") << DiscreteRange(1, 1000, 1) << 0;
    }

    void editorTakesRangeAndDecimals()
    {
        QFETCH(DiscreteRange, range);
        QFETCH(int, decimals);
        Vtl15CwdSpinBoxDelegate delegate;
        if (decimals >= 0) {
            delegate.setRange(range);
            delegate.setDecimals(decimals);
        } else {
            decimals = Vtl15CwdSpinBoxDelegate::kDefaultDecimals;
            QCOMPARE(decimals, 2);
        }
        QCOMPARE(delegate.range(), range);
        QCOMPARE(delegate.decimals(), decimals);

        QWidget parent;
        QStandardItemModel model(1, 1);
        QScopedPointer<QWidget> editor(
            delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
        auto* box = qobject_cast<QDoubleSpinBox*>(editor.data());
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &parent);
        QCOMPARE(box->minimum(), range.minimum());
        QCOMPARE(box->maximum(), range.maximum());
        QCOMPARE(box->singleStep(), range.step());
        QCOMPARE(box->decimals(), decimals);
    }

    // The settings pages hand the range over by its three fields through the meta-object.
    void rangeByItsFields()
    {
        Vtl15CwdSpinBoxDelegate delegate;
        QVERIFY(QMetaObject::invokeMethod(&delegate, "setRange", Qt::DirectConnection,
                                          Q_ARG(double, 0.5), Q_ARG(double, 40.0),
                                          Q_ARG(double, 0.25)));
        QCOMPARE(delegate.range(), DiscreteRange(0.5, 40, 0.25));
    }

    void userEditStoresText_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("kept as it was") << 3.14159 << QString() << QVariant("3.14");
        QTest::newRow("typed with more decimals") << 1.0 << "7.256" << QVariant("7.25");
        QTest::newRow("typed above the maximum") << 1.0 << "250" << QVariant("20.00");
        // The editor refuses the digits after the sign and closes without an acceptable number:
        // the model keeps its value.
        QTest::newRow("typed below the minimum") << 1.0 << "-3" << QVariant(1.0);
    }

    void userEditStoresText()
    {
        QFETCH(double, stored);
        QFETCH(QString, typed);
        QFETCH(QVariant, expected);
        EditedTable edited;
        edited.delegate->setRange(DiscreteRange(0, 20, 0.1));
        edited.table.item(0, 1)->setData(Qt::EditRole, stored);
        QDoubleSpinBox* editor = edited.open(1);
        QVERIFY(editor);
        QCOMPARE(editor->value(), qBound(0.0, std::round(stored * 100) / 100, 20.0));
        if (!typed.isEmpty()) {
            editor->selectAll();
            QTest::keyClicks(editor, QLocale().toString(typed.toDouble(), 'g', 6));
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(edited.table.indexWidget(edited.table.model()->index(0, 1))
                                     == nullptr,
                                 VtlTest::kWaitTimeoutMs);

        const QVariant value = edited.table.item(0, 1)->data(Qt::EditRole);
        QCOMPARE(value.type(), expected.type());
        QCOMPARE(value, expected);
        // Within the range whatever was typed.
        QVERIFY(value.toDouble() >= 0.0 && value.toDouble() <= 20.0);
    }

    // The editor's buttons sit over the next cell, also beyond the last column.
    void editorCoversNextCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 2;
    }

    void editorCoversNextCell()
    {
        QFETCH(int, column);
        EditedTable edited;
        edited.delegate->setRange(DiscreteRange(0, 20, 0.1));
        QDoubleSpinBox* editor = edited.open(column);
        QVERIFY(editor);
        const QRect cell = edited.table.visualRect(edited.table.model()->index(0, column));
        QCOMPARE(editor->geometry().topLeft(), cell.topLeft());
        QCOMPARE(editor->geometry().width(), 2 * cell.width());
        QCOMPARE(editor->geometry().height(), cell.height());
        if (column == 2)
            QVERIFY(editor->geometry().right()
                    > edited.table.columnViewportPosition(2) + edited.table.columnWidth(2));
    }

    void displayText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        const QLocale program;
        QTest::newRow("double") << QVariant(3.14159) << 2 << program.toString(3.14159, 'f', 2);
        QTest::newRow("number as text")
            << QVariant(QStringLiteral("2.5")) << 3 << program.toString(2.5, 'f', 3);
        QTest::newRow("integer") << QVariant(7) << 1 << program.toString(7.0, 'f', 1);
        QTest::newRow("not a number") << QVariant(QStringLiteral("n/a")) << 2 << "n/a";
        // What an edit stores, shown with the program locale's separator: a comma under German.
        const bool german = VtlTest::isDecimalCommaRun();
        QTest::newRow("stored text, worked by hand")
            << QVariant(QStringLiteral("3.14")) << 2
            << QString(german ? QStringLiteral("3,14") : QStringLiteral("3.14"));
        QTest::newRow("text with a comma is not a number")
            << QVariant(QStringLiteral("3,14")) << 2 << "3,14";
    }

    void displayText()
    {
        QFETCH(QVariant, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        Vtl15CwdSpinBoxDelegate delegate;
        delegate.setDecimals(decimals);
        // The locale the view hands over plays no part for numbers.
        QCOMPARE(delegate.displayText(value, QLocale(QLocale::German, QLocale::Germany)), expected);
    }

    // The language chosen in the program, whatever the system's: a German choice under an English
    // system writes a comma, a British one under a German system a point.
    void displayTextFollowsTheChosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << int(QLocale::German) << int(QLocale::Germany) << "3,14";
        QTest::newRow("Russian") << int(QLocale::Russian) << int(QLocale::RussianFederation)
                                 << "3,14";
        QTest::newRow("British") << int(QLocale::English) << int(QLocale::UnitedKingdom) << "3.14";
    }
    void displayTextFollowsTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, country);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Language(language), QLocale::Country(country)));
        Vtl15CwdSpinBoxDelegate delegate;
        delegate.setDecimals(2);
        const QString shown = delegate.displayText(QStringLiteral("3.14"), QLocale::c());
        QLocale::setDefault(before);
        QCOMPARE(shown, expected);
    }

    void oddEvenSeparator_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("separator");
        QTest::newRow("column 0") << 0 << true;
        QTest::newRow("column 1") << 1 << false;
    }

    void oddEvenSeparator()
    {
        QFETCH(int, column);
        QFETCH(bool, separator);
        QStandardItemModel model(1, 2);
        SpinBoxOddEvenHarmonicsDelegate delegate;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 40, 20);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            delegate.paint(&painter, option, model.index(0, column));
        }
        for (int x : {39, 38, 37})
            QCOMPARE(drawnAt(image, x), separator);
        QVERIFY(!drawnAt(image, 36));
        if (separator) {
            QCOMPARE(image.pixelColor(38, 0), QColor(Qt::black));
            QCOMPARE(image.pixelColor(38, 19), QColor(Qt::black));
        }
    }

    void invalidIndexPaintsNothing()
    {
        QImage image(40, 20, QImage::Format_RGB32);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 40, 20);
        option.state |= QStyle::State_Selected;
        option.backgroundBrush = QBrush(Qt::red);
        Vtl15CwdSpinBoxDelegate plain;
        SpinBoxOddEvenHarmonicsDelegate oddEven;
        for (QStyledItemDelegate* delegate : {static_cast<QStyledItemDelegate*>(&plain),
                                              static_cast<QStyledItemDelegate*>(&oddEven)}) {
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.setPen(Qt::black);
                delegate->paint(&painter, option, QModelIndex());
            }
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(!drawnAt(image, x));
        }
    }
};

VTL_TEST_MAIN(TstVtl15CwdSpinBoxDelegate)
#include "tst_vtl15cwdspinboxdelegate.moc"
