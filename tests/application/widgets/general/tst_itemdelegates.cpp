// ctest-labels: gui
// The switch delegates of the tables: the picture each cell shows, no text, and the round trip of
// a value from the model into the editor, through a click, and back into the model.
#include "Vtl15Cwd3StateDelegate.h"
#include "Vtl15CwdCheckBoxDelegate.h"
#include "Vtl15Cwg3State.h"
#include "Vtl15CwgBoolean.h"
#include "VtlTest.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QTableView>

using namespace Vtl15;

// Takes each cell delegate through its whole editing cycle by hand: create the editor, place it,
// load the model value, click, and write the value back. The tests call the delegate's methods
// themselves instead of opening an editor through the view, so the order of these calls is theirs
// to keep. Functions ending in _data feed rows to the test of the same name, and every test builds
// its own model and view.
class TstItemDelegates : public QObject
{
    Q_OBJECT

private slots:
    void threeStateRoundTrip_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("afterClick");
        QTest::newRow("0") << 0 << Vtl15Cwg3State::picture(0, false) << 1;
        QTest::newRow("2") << 2 << Vtl15Cwg3State::picture(2, false) << 0;
        // A stored 5 has an empty picture, but the editor still takes it over as state 5, and one
        // click brings it to 0.
        QTest::newRow("5 shows nothing") << 5 << QString() << 0;
    }

    void threeStateRoundTrip()
    {
        QFETCH(int, stored);
        QFETCH(QString, picture);
        QFETCH(int, afterClick);
        QStandardItemModel model(1, 2);
        model.setData(model.index(0, 1), stored, Qt::EditRole);
        QTableView view;
        view.setModel(&model);
        // setItemDelegateForColumn() does not take ownership, so the view is made the parent and
        // deletes the delegate.
        auto* delegate = new Vtl15Cwd3StateDelegate(&view);
        view.setItemDelegateForColumn(1, delegate);
        const QModelIndex cell = model.index(0, 1);
        QCOMPARE(Vtl15Cwd3StateDelegate::cellPicture(cell, false), picture);
        QCOMPARE(Vtl15Cwd3StateDelegate::cellPicture(QModelIndex(), false), QString());

        QStyleOptionViewItem option;
        option.rect = view.visualRect(cell);
        // The view does not know an editor made this way, so the test must fill it, commit it and
        // delete it itself.
        QWidget* editor = delegate->createEditor(view.viewport(), option, cell);
        auto* selector = qobject_cast<Vtl15Cwg3State*>(editor);
        QVERIFY(selector);
        delegate->updateEditorGeometry(editor, option, cell);
        QCOMPARE(editor->geometry(), option.rect);
        delegate->setEditorData(editor, cell);
        QCOMPARE(selector->state(), stored);
        QTest::mouseClick(selector, Qt::LeftButton);
        delegate->setModelData(editor, &model, cell);
        // The type is checked apart from the number, because toInt() would also accept a bool or
        // the text "1".
        QCOMPARE(model.data(cell, Qt::EditRole).type(), QVariant::Int);
        QCOMPARE(model.data(cell, Qt::EditRole).toInt(), afterClick);
        delete editor;
    }

    void checkBoxRoundTrip_data()
    {
        // A QVariant column keeps the type of each row, so the delegate meets a bool, an int and a
        // string.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("number") << QVariant(1) << true;
        QTest::newRow("text") << QVariant(QStringLiteral("true")) << true;
    }

    void checkBoxRoundTrip()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, shown);
        QStandardItemModel model(1, 1);
        const QModelIndex cell = model.index(0, 0);
        model.setData(cell, stored, Qt::EditRole);
        QTableView view;
        view.setModel(&model);
        auto* delegate = new Vtl15CwdCheckBoxDelegate(&view);
        view.setItemDelegate(delegate);
        // The expected picture follows from the boolean reading of the value: the number 1 and the
        // text "true" must give the same picture as a real true.
        QCOMPARE(Vtl15CwdCheckBoxDelegate::cellPicture(cell, true),
                 Vtl15CwgBoolean::picture(shown, true));
        QCOMPARE(Vtl15CwdCheckBoxDelegate::cellPicture(QModelIndex(), true), QString());
        // The value is never written as text.
        QCOMPARE(delegate->displayText(stored, QLocale()), QString());

        QStyleOptionViewItem option;
        option.rect = view.visualRect(cell);
        QWidget* editor = delegate->createEditor(view.viewport(), option, cell);
        auto* selector = qobject_cast<Vtl15CwgBoolean*>(editor);
        QVERIFY(selector);
        delegate->updateEditorGeometry(editor, option, cell);
        QCOMPARE(editor->geometry(), option.rect);
        delegate->setEditorData(editor, cell);
        QCOMPARE(selector->isChecked(), shown);
        QTest::mouseClick(selector, Qt::LeftButton);
        delegate->setModelData(editor, &model, cell);
        // Whatever type was stored, a bool comes back: the number 1 is shown as checked, and the
        // click leaves false in the model, not 0.
        QCOMPARE(model.data(cell, Qt::EditRole).type(), QVariant::Bool);
        QCOMPARE(model.data(cell, Qt::EditRole).toBool(), !shown);
        delete editor;
    }

    // Painting a whole view goes through both delegates, invalid cells included, without text.
    void viewPaints()
    {
        QStandardItemModel model(2, 2);
        model.setData(model.index(0, 0), true);
        model.setData(model.index(1, 0), false);
        model.setData(model.index(0, 1), 1);
        // 7 is the value without a picture here, so its cell must get through painting with
        // nothing to draw.
        model.setData(model.index(1, 1), 7);
        QTableView view;
        view.setModel(&model);
        view.setItemDelegateForColumn(0, new Vtl15CwdCheckBoxDelegate(&view));
        view.setItemDelegateForColumn(1, new Vtl15Cwd3StateDelegate(&view));
        view.resize(300, 120);
        // grab() renders the view into a pixmap without showing it on screen, and this calls the
        // delegates for the visible cells.
        QVERIFY(!view.grab().isNull());
    }
};

// The Q_OBJECT class stands in a source file, so its moc output is included after it.
VTL_TEST_MAIN(TstItemDelegates)
#include "tst_itemdelegates.moc"
