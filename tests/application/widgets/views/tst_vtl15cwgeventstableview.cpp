// ctest-labels: gui
// The events table view: the mark and rich-text delegates of columns 0 and 1, and the
// oscillogram delegate that moves to the last column of every new model.
#include "Vtl15CwdCheckBoxDelegate.h"
#include "Vtl15CwdOscillogramsDelegate.h"
#include "Vtl15CwdRichTextViewDelegate.h"
#include "Vtl15CwgEventsTableView.h"
#include "VtlTest.h"

#include <QtGui/QStandardItemModel>

using namespace Vtl15;

class TstVtl15CwgEventsTableView : public QObject
{
    Q_OBJECT

private slots:
    void waveformDelegateFollowsTheLastColumn();
};

void TstVtl15CwgEventsTableView::waveformDelegateFollowsTheLastColumn()
{
    Vtl15CwgEventsTableView view;
    QVERIFY(qobject_cast<Vtl15CwdCheckBoxDelegate*>(view.itemDelegateForColumn(0)));
    QVERIFY(qobject_cast<Vtl15CwdRichTextViewDelegate*>(view.itemDelegateForColumn(1)));
    QCOMPARE(view.waveformColumnCount(), -1);

    QStandardItemModel wide(2, 6);
    view.setModel(&wide);
    QVERIFY(qobject_cast<Vtl15CwdOscillogramsDelegate*>(view.itemDelegateForColumn(5)));
    QCOMPARE(view.waveformColumnCount(), 6);

    // One column fewer: the delegate moves to the new last column.
    QStandardItemModel narrower(2, 5);
    view.setModel(&narrower);
    QVERIFY(view.itemDelegateForColumn(5) == nullptr);
    QVERIFY(qobject_cast<Vtl15CwdOscillogramsDelegate*>(view.itemDelegateForColumn(4)));
    QCOMPARE(view.waveformColumnCount(), 5);

    // The same count again keeps the installed delegate.
    QAbstractItemDelegate* installed = view.itemDelegateForColumn(4);
    QStandardItemModel same(1, 5);
    view.setModel(&same);
    QCOMPARE(view.itemDelegateForColumn(4), installed);

    // A model whose last column is the rich-text column keeps the column delegates as they are.
    QStandardItemModel two(1, 2);
    view.setModel(&two);
    QVERIFY(qobject_cast<Vtl15CwdRichTextViewDelegate*>(view.itemDelegateForColumn(1)));
    QCOMPARE(view.itemDelegateForColumn(4), installed);
    view.setModel(nullptr);
    QCOMPARE(view.waveformColumnCount(), 5);
}

VTL_TEST_MAIN(TstVtl15CwgEventsTableView)
#include "tst_vtl15cwgeventstableview.moc"
