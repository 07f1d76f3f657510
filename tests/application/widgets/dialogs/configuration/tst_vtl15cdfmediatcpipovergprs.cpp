// ctest-labels: gui
#include "EditedConfigurationSource.h"
#include "Vtl15CdfMediaTcpIpOverGprs.h"
#include "Vtl15CdfMediaTcpIpOverGprsAdd.h"
#include "Vtl15CdfMediaTcpIpOverGprsEdit.h"
#include "Vtl15CdfMediaTcpIpOverGprsRemove.h"
#include "Vtl15Cpd.h"
#include "Vtl15CwgBoolean.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// Gives the page a media working copy (or none), as the media option page of the open
// configuration screen does.
class MediaSource : public EditedConfigurationSource
{
public:
    // Returns null, as does the presentation getter below, so only the media reaches whatever asks
    // this source.
    Vtl15Cpc* editedConfiguration() override { return nullptr; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }
    Vtl15Cpd* editedMedia() override { return media; }

    // Not owned. Tests swap this pointer while the page is alive and then call refresh(), which is
    // when the page's table follows the change.
    Vtl15Cpd* media = nullptr;
};

// Lookup is by Qt object name and yields null for a name the dialog lacks. Callers dereference the
// result at once, so the names used here must match those set in the forms.
QLineEdit* field(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Fills the address fields of a dialog: four octets, the port and the name.
void fill(QWidget* dialog, const QStringList& texts)
{
    // The position in the list of texts picks the field, so the order matters: four octets, then
    // lineEdit_5 for the port and the unnumbered lineEdit for the name. Six texts are the maximum.
    const char* const names[] = {"lineEdit_1", "lineEdit_2", "lineEdit_3",
                                 "lineEdit_4", "lineEdit_5", "lineEdit"};
    // Only as many fields as there are texts are written. An empty list therefore leaves the
    // dialog as its slot prepared it, which the cancel and remove cases rely on.
    for (int index = 0; index < texts.size(); ++index)
        field(dialog, names[index])->setText(texts.at(index));
}

QStringList octets(QWidget* dialog)
{
    QStringList texts;
    for (const char* name : {"lineEdit_1", "lineEdit_2", "lineEdit_3", "lineEdit_4"})
        texts << field(dialog, name)->text();
    return texts;
}

} // namespace

// The GPRS address list: entries added, edited and removed through its three dialogs and
// switched on and off in the table, all in the media working copy (a private list without one).
class TstVtl15CdfMediaTcpIpOverGprs : public QObject
{
    Q_OBJECT

    MediaSource m_source;
    // Held by value and declared before the page, so it outlives the page that works on it through
    // m_source.
    Vtl15Cpd m_media;
    std::unique_ptr<Vtl15CdfMediaTcpIpOverGprs> m_page;
    // What the scripted answer saw of the dialog while it was open.
    QStringList m_seenOctets;
    // Taken after the texts are filled in and before any button is clicked, so it tells whether
    // that input was acceptable.
    bool m_seenAcceptEnabled = false;

    QTableWidget* table() { return m_page->findChild<QTableWidget*>("tableWidget"); }
    QPushButton* button(const char* name)
    {
        return m_page->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Column 3 holds a cell widget instead of a table item. The switch is looked up anew on each
    // call, so no pointer is kept across a refresh that may replace it.
    Vtl15CwgBoolean* activeSwitch(int row)
    {
        return qobject_cast<Vtl15CwgBoolean*>(table()->cellWidget(row, 3));
    }
    // Runs slot while the dialog it opens is answered: filled with texts, then accepted or not.
    void answer(QDialog* dialog, const char* acceptName, const QStringList& texts, bool accept,
                const std::function<void()>& slot)
    {
        // The timer is armed before the slot runs, because the slot blocks in the dialog's own
        // event loop and only that loop can fire it. The lambda copies its captures, and with the
        // dialog as context it is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [=] {
            // Read before fill() overwrites the fields, so it records what the page itself had put
            // into the dialog.
            m_seenOctets = octets(dialog);
            fill(dialog, texts);
            auto* acceptButton = dialog->findChild<QToolButton*>(acceptName);
            // click() does nothing on a disabled button, so a caller that accepts must pass texts
            // that enable it; otherwise the dialog stays open and the slot does not return.
            m_seenAcceptEnabled = acceptButton->isEnabled();
            if (accept)
                acceptButton->click();
            else
                dialog->findChild<QToolButton*>("toolButton_Cancel")->click();
        });
        slot();
    }
    void add(const QStringList& texts, bool accept = true)
    {
        // The answer is scheduled on the page's own dialog object, so slotAdd() has to open that
        // same object for the script to reach it.
        answer(&m_page->addDialog(), "toolButton_Ok", texts, accept, [this] { m_page->slotAdd(); });
    }
    void seed()
    {
        m_media.gprs().append(Vtl15CpdGprsItem("10.0.0.1", 5001, "first", true));
        // The one inactive entry, in the middle: edits, removals and switch clicks can be told
        // apart from code that treats all rows alike or resets the flag to true.
        m_media.gprs().append(Vtl15CpdGprsItem("10.0.0.2", 5002, "second", false));
        m_media.gprs().append(Vtl15CpdGprsItem("10.0.0.3", 5003, "third", true));
        // The entries were appended straight to the media, so the table has to be told to read
        // them.
        m_page->refresh();
    }
    QStringList addresses() const
    {
        // Reads the stored entries and not the table, so a test can check the two separately.
        QStringList list;
        for (const Vtl15CpdGprsItem& item : m_media.gprs().items())
            list << item.ipAddress();
        return list;
    }

private slots:
    void init()
    {
        // Assigning a fresh value keeps the object's address while dropping the entries of the
        // previous test or data row.
        m_media = Vtl15Cpd();
        m_source.media = &m_media;
        // Installed before the page is built, so the page finds its media from the start.
        EditedConfigurationSource::setInstalled(&m_source);
        m_page.reset(new Vtl15CdfMediaTcpIpOverGprs);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void cleanup()
    {
        // The page goes first, so it never lives without an installed source.
        m_page.reset();
        EditedConfigurationSource::setInstalled(nullptr);
    }

    void emptyListShowsNoRowsAndNoEditing()
    {
        QCOMPARE(table()->rowCount(), 0);
        QCOMPARE(table()->columnCount(), 4);
        QCOMPARE(table()->horizontalHeaderItem(3)->text(), QString("Scan Status:"));
        QVERIFY(!button("pushButton_3")->isEnabled());
        QVERIFY(!button("pushButton_2")->isEnabled());
        QVERIFY(button("pushButton_1")->isEnabled());
    }

    void addAppendsAnActiveEntryAndKeepsTheInput()
    {
        seed();
        add({"192", "168", "0", "10", "4001", ""});
        QCOMPARE(m_media.gprs().count(), 4);
        // The octets are joined with dots, the port text becomes a number, and the entry is active
        // although the dialog was given no such choice.
        QCOMPARE(m_media.gprs().item(3), Vtl15CpdGprsItem("192.168.0.10", 4001, QString(), true));
        QCOMPARE(table()->rowCount(), 4);
        QCOMPARE(table()->item(3, 0)->text(), QString("192.168.0.10"));
        QCOMPARE(table()->item(3, 1)->text(), QString("4001"));
        QVERIFY(activeSwitch(3)->isChecked());
        QVERIFY(!m_page->addDialog().isVisible());

        // Nothing is typed this time, so the octets seen are those left from the accepted input
        // above; cancelling keeps the count at 4.
        add({}, false);
        QCOMPARE(m_seenOctets, (QStringList{"192", "168", "0", "10"}));
        QCOMPARE(m_media.gprs().count(), 4);
    }

    // The accept button of the add dialog waits for the four octets and the port; the name may
    // stay empty.
    void addNeedsEveryOctetAndThePort_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << QStringList{} << false;
        // Only the fourth octet is blank here; the port and name are filled, so they cannot make
        // up for it.
        QTest::newRow("three octets") << QStringList{"1", "2", "3", "", "80", "x"} << false;
        QTest::newRow("no port") << QStringList{"1", "2", "3", "4", "", "x"} << false;
        QTest::newRow("no name") << QStringList{"1", "2", "3", "4", "80", ""} << true;
    }
    void addNeedsEveryOctetAndThePort()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, enabled);
        Vtl15CdfMediaTcpIpOverGprsAdd dialog;
        QVERIFY(!dialog.findChild<QToolButton*>("toolButton_Ok")->isEnabled());
        fill(&dialog, texts);
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_Ok")->isEnabled(), enabled);
    }

    void editReplacesTheCurrentEntryAndKeepsItsFlag()
    {
        seed();
        // slotEdit() works on the table's current row, here the second entry, 10.0.0.2.
        table()->setCurrentCell(1, 0);
        QVERIFY(button("pushButton_3")->isEnabled());
        answer(&m_page->editDialog(), "toolButton_Ok", {"10", "0", "0", "9", "6000", "moved"}, true,
               [this] { m_page->slotEdit(); });
        QCOMPARE(m_seenOctets, (QStringList{"10", "0", "0", "2"}));
        // The flag is still false, as seeded; an entry rebuilt the way slotAdd() does it would
        // have come out true.
        QCOMPARE(m_media.gprs().item(1), Vtl15CpdGprsItem("10.0.0.9", 6000, "moved", false));
        QCOMPARE(addresses(), (QStringList{"10.0.0.1", "10.0.0.9", "10.0.0.3"}));
        QCOMPARE(table()->item(1, 2)->text(), QString("moved"));
    }

    void editOfAMalformedAddressStartsEmpty()
    {
        // Three parts cannot be spread over four octet fields, so all four stay blank instead of
        // showing 10, 0 and 1. Cancelling leaves the stored text as it was.
        m_media.gprs().append(Vtl15CpdGprsItem("10.0.1", 5001, "short", true));
        m_page->refresh();
        table()->setCurrentCell(0, 0);
        answer(&m_page->editDialog(), "toolButton_Ok", {}, false, [this] { m_page->slotEdit(); });
        QCOMPARE(m_seenOctets, (QStringList{"", "", "", ""}));
        QVERIFY(!m_seenAcceptEnabled);
        QCOMPARE(m_media.gprs().item(0).ipAddress(), QString("10.0.1"));
    }

    void removeDeletesOnlyTheCurrentEntry_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("accepted") << true << QStringList{"10.0.0.1", "10.0.0.3"};
        QTest::newRow("cancelled") << false << QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3"};
    }
    void removeDeletesOnlyTheCurrentEntry()
    {
        QFETCH(bool, accept);
        QFETCH(QStringList, left);
        seed();
        table()->setCurrentCell(1, 0);
        QDialog* dialog = &m_page->removeDialog();
        // No texts are passed because this dialog only shows the entry to be removed; setText()
        // would overwrite even read-only fields.
        answer(dialog, "toolButton_Remove", {}, accept, [this] { m_page->slotRemove(); });
        QCOMPARE(m_seenOctets, (QStringList{"10", "0", "0", "2"}));
        QVERIFY(field(dialog, "lineEdit_5")->isReadOnly());
        QCOMPARE(field(dialog, "lineEdit_5")->text(), QString("5002"));
        QCOMPARE(addresses(), left);
        QCOMPARE(table()->rowCount(), left.size());
    }

    // The program's own filling of the switches stores nothing; the user's switch changes only
    // its own entry.
    void switchesChangeOnlyTheirEntry()
    {
        seed();
        // Fills the switches a second time over existing rows, where a stray toggle signal would
        // show up as a changed flag.
        m_page->refresh();
        QCOMPARE(m_media.gprs().item(0).isActive(), true);
        QCOMPARE(m_media.gprs().item(1).isActive(), false);
        QCOMPARE(m_media.gprs().item(2).isActive(), true);
        activeSwitch(2)->click();
        QCOMPARE(m_media.gprs().item(0).isActive(), true);
        QCOMPARE(m_media.gprs().item(1).isActive(), false);
        QCOMPARE(m_media.gprs().item(2).isActive(), false);
    }

    void withoutAWorkingCopyThePrivateListIsUsed()
    {
        seed();
        // The seeded media keeps its three entries; the page merely loses access to it at the next
        // refresh.
        m_source.media = nullptr;
        m_page->refresh();
        // The private list starts empty and is not a copy of the media's entries.
        QCOMPARE(table()->rowCount(), 0);
        add({"1", "2", "3", "4", "80", "private"});
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(m_media.gprs().count(), 3);
        m_source.media = &m_media;
        m_page->refresh();
        // Three rows and not four: the private entry is not merged into the media when it comes
        // back.
        QCOMPARE(table()->rowCount(), 3);
    }

    // Typed input outside the ranges cannot get into the fields.
    void fieldsRefuseValuesOutOfRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Keys are judged one at a time: 2 and 25 are accepted, then the 6 would make 256 and is
        // refused, leaving 25.
        QTest::newRow("octet 256") << "lineEdit_1"
                                   << "256"
                                   << "25";
        // The minus sign is refused by itself, and the 1 after it is a valid octet.
        QTest::newRow("octet -1") << "lineEdit_2"
                                  << "-1"
                                  << "1";
        QTest::newRow("octet 255") << "lineEdit_3"
                                   << "255"
                                   << "255";
        // A port starts at 1, so a lone 0 is refused, whereas an octet may be 0.
        QTest::newRow("port 0") << "lineEdit_5"
                                << "0"
                                << "";
        // 6553 is still a valid port; the last 6 would pass 65535 and is dropped.
        QTest::newRow("port 65536") << "lineEdit_5"
                                    << "65536"
                                    << "6553";
        QTest::newRow("port 65535") << "lineEdit_5"
                                    << "65535"
                                    << "65535";
        // Only decimal digits: no blank or sign gets into an address or a port.
        QTest::newRow("octet 0") << "lineEdit_4"
                                 << "0"
                                 << "0";
        QTest::newRow("octet with a blank after") << "lineEdit_1"
                                                  << "12 "
                                                  << "12";
        QTest::newRow("octet with a sign") << "lineEdit_1"
                                           << "+7"
                                           << "7";
        QTest::newRow("port with a blank after") << "lineEdit_5"
                                                 << "80 "
                                                 << "80";
        QTest::newRow("port with a sign") << "lineEdit_5"
                                          << "+80"
                                          << "80";
    }
    void fieldsRefuseValuesOutOfRange()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Vtl15CdfMediaTcpIpOverGprsEdit dialog;
        // The temporary byte array lives until the end of this full expression, which covers the
        // lookup that uses its pointer.
        QLineEdit* edit = field(&dialog, name.toLatin1().constData());
        // Key events go through the field's validator. setText(), as used by fill(), would bypass
        // it and prove nothing here.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }
};

// Supplies main() with an application object and runs the private slots. The moc include after it
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstVtl15CdfMediaTcpIpOverGprs)
#include "tst_vtl15cdfmediatcpipovergprs.moc"
