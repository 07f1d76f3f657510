// ctest-labels: gui
#include "EditedConfigurationSource.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CdfActiveMedia.h"
#include "Vtl15CdfMedia.h"
#include "Vtl15CdfMediaSerial.h"
#include "Vtl15CesSerialEnumerator.h"
#include "Vtl15Cpd.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;

namespace {

// Gives the pages the working copy of the media page under test (or none), as the configuration
// window of the open configuration screen does.
class PageSource : public EditedConfigurationSource
{
public:
    // Null for the other kinds of working copy; the media pages are served by editedMedia() alone.
    Vtl15Cpc* editedConfiguration() override { return nullptr; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }
    // Hands out the copy that the page itself holds, so the active-media box and the serial page
    // edit the same object the tests read through m_page->media().
    Vtl15Cpd* editedMedia() override { return page ? &page->media() : nullptr; }

    // Not owned. It points at the page in m_page, so the source must be uninstalled before that
    // page is deleted.
    Vtl15CdfMedia* page = nullptr;
};

// The ports the simulated system has. The installed lister reads this at each call, so a test
// plugs and unplugs ports by changing the list and asking for a rescan.
QStringList g_ports;

// The presenter's media settings, from which the page takes its working copy. They belong to a
// shared instance and outlast a single test, hence the reset in init().
Vtl15Cpd& committed()
{
    return *Vtl15CagPresenterMedia::instance()->media();
}

// Whether the icon shows the picture of the resource file.
bool showsPicture(const QIcon& icon, const char* file)
{
    // Both icons are rendered at the same size and compared as images. The null check comes first
    // because two null images compare equal, which would let a missing icon pass for a file that
    // could not be loaded.
    const QSize size(24, 24);
    return !icon.isNull()
        && icon.pixmap(size).toImage() == QIcon(QString::fromLatin1(file)).pixmap(size).toImage();
}

} // namespace

// The media option page, its active-media box and its serial-link page: they edit only the
// working copy found through editedMedia, each tick at once, and store nothing without one.
class TstVtl15CdfMedia : public QObject
{
    Q_OBJECT

    PageSource m_source;
    std::unique_ptr<Vtl15CdfMedia> m_page;

    // Refers to the page's working copy, not to the presenter's settings.
    Vtl15CpdSerial& serial() { return m_page->media().serial(); }
    // Finds nothing until the form is built, so a test has to show the page first.
    QCheckBox* box(const char* name)
    {
        return m_page->findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    // Port boxes are identified by their text. The result is null for a port that is not offered,
    // and it is looked up afresh for every use because a rescan can change the set of boxes.
    QCheckBox* portBox(const QString& name)
    {
        const QList<QCheckBox*> boxes =
            m_page->findChild<QWidget*>("sa_ports")->findChildren<QCheckBox*>();
        for (QCheckBox* candidate : boxes) {
            if (candidate->text() == name)
                return candidate;
        }
        return nullptr;
    }
    // The texts in the order of the child boxes, which the tests compare with the order in which
    // the ports were listed.
    QStringList portBoxTexts()
    {
        QStringList texts;
        const QList<QCheckBox*> boxes =
            m_page->findChild<QWidget*>("sa_ports")->findChildren<QCheckBox*>();
        for (QCheckBox* candidate : boxes)
            texts << candidate->text();
        return texts;
    }
    QStackedWidget* stack() { return m_page->findChild<QStackedWidget*>("stack"); }
    QTreeWidget* tree() { return m_page->findChild<QTreeWidget*>("treeWidget"); }
    void showPage()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    // Goes through the slot with the index of row 1, so it does not depend on where the row is
    // drawn; treeRowsSwitchTheStack() covers real mouse clicks.
    void showSerialPage()
    {
        showPage();
        m_page->slotItemClicked(tree()->model()->index(1, 0));
        QVERIFY(m_page->serialPage()->isVisible());
    }

private slots:
    void init()
    {
        g_ports = QStringList{"COM1", "COM3"};
        Vtl15CesSerialEnumerator::setPortLister([] { return g_ports; });
        // Reset before the page is made. Tests that need other values set them after this and
        // before the first show, when the page takes them over.
        committed() = Vtl15Cpd();
        m_page.reset(new Vtl15CdfMedia);
        m_source.page = m_page.get();
        EditedConfigurationSource::setInstalled(&m_source);
    }
    // The source goes first, since it holds a plain pointer to the page that the next line
    // deletes. The variable is cleared here as well, so that a test which stopped early does not
    // leave its device to the next one.
    void cleanup()
    {
        EditedConfigurationSource::setInstalled(nullptr);
        m_page.reset();
        Vtl15CesSerialEnumerator::setPortLister(nullptr);
        qunsetenv("VTL_SERIAL_PORTS");
    }

    void formIsBuiltOnTheFirstShow()
    {
        // Both calls must be harmless on a page that has no form yet, and must not build one
        // either.
        m_page->retranslate();
        m_page->refresh();
        QVERIFY(!m_page->hasChildObjects());
        QVERIFY(!m_page->activeMediaPage());
        QVERIFY(!m_page->serialPage());
        QVERIFY(!m_page->gprsPage());
        // Changed after the page was constructed, yet expected in its working copy below: the
        // values are taken at the first show and not in the constructor.
        committed().wifi().setEnabled(true);
        committed().serial().setPorts({"COM3"});
        showPage();
        QCOMPARE(m_page->objectName(), QString("Vtl15CdfMedia"));
        QCOMPARE(tree()->headerItem()->text(0), QString("Connection settings"));
        QCOMPARE(tree()->topLevelItemCount(), 3);
        QCOMPARE(tree()->topLevelItem(0)->text(0), QString("Active media"));
        QCOMPARE(tree()->topLevelItem(1)->text(0), QString("Serial port settings"));
        QCOMPARE(tree()->topLevelItem(2)->text(0), QString("TCP/IP over GSM"));
        QCOMPARE(tree()->currentItem(), tree()->topLevelItem(0));
        QCOMPARE(stack()->count(), 3);
        QCOMPARE(stack()->currentWidget()->objectName(), QString("page_active"));
        QCOMPARE(m_page->activeMediaPage()->objectName(), QString("mediaActive"));
        QCOMPARE(m_page->serialPage()->objectName(), QString("mediaSerial"));
        QVERIFY(m_page->media().wifi().isEnabled());
        QVERIFY(box("check_wifi")->isChecked());
        // Kept to compare the address after the second show, which must reuse the form and not
        // build another.
        QObject* active = m_page->activeMediaPage();
        m_page->hide();
        m_page->show();
        QCOMPARE(m_page->activeMediaPage(), active);
    }

    // The tree's header and rows carry their pictures and the header its font, which the form
    // test does not see.
    void treeShowsItsPictures()
    {
        showPage();
        const char folder[] = ":/pixmaps/dialogs/configuration/generals/";
        const QTreeWidgetItem* header = tree()->headerItem();
        // The joined path is a temporary that lives to the end of the full expression, long enough
        // for the pointer from qPrintable().
        QVERIFY(showsPicture(header->icon(0),
                             qPrintable(folder + QStringLiteral("icon_connection_settings.png"))));
        QCOMPARE(header->font(0).family(), QString("Liberation Sans"));
        QCOMPARE(header->font(0).pointSize(), 11);
        QCOMPARE(header->textAlignment(0), int(Qt::AlignLeft | Qt::AlignVCenter));
        // The three rows share one picture; the row number in the message tells which one differs.
        for (int row = 0; row < tree()->topLevelItemCount(); ++row) {
            QVERIFY2(showsPicture(
                         tree()->topLevelItem(row)->icon(0),
                         qPrintable(folder + QStringLiteral("icon_tree_serial_port_settings.png"))),
                     qPrintable(QString::number(row)));
        }
    }

    void treeRowsSwitchTheStack_data()
    {
        // The rows are clicked in turn and the last one decides the page. The cases with the same
        // row twice make sure that a second click does not leave it.
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("page");
        QTest::newRow("serial") << QList<int>{1} << "page_serial";
        QTest::newRow("serial then active") << QList<int>{1, 0} << "page_active";
        QTest::newRow("active again") << QList<int>{0, 0} << "page_active";
        QTest::newRow("serial again") << QList<int>{1, 1} << "page_serial";
        QTest::newRow("address list") << QList<int>{2} << "page_tcpip";
    }
    void treeRowsSwitchTheStack()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, page);
        showPage();
        for (int row : rows) {
            // The rectangle is in viewport coordinates, so the click has to be sent to the
            // viewport and not to the tree.
            const QRect cell = tree()->visualItemRect(tree()->topLevelItem(row));
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, cell.center());
        }
        QCOMPARE(stack()->currentWidget()->objectName(), page);
    }

    // Every combination of the three medium flags is shown and left unchanged by a refresh.
    void activeMediaShowsAndKeepsTheFlags_data()
    {
        QTest::addColumn<bool>("serialOn");
        QTest::addColumn<bool>("gprsOn");
        QTest::addColumn<bool>("wifiOn");
        // The three low bits are the three flags: 5 is binary 101, which gives serial on, gprs off
        // and wifi on.
        for (int bits = 0; bits < 8; ++bits)
            QTest::addRow("flags %d", bits) << bool(bits & 1) << bool(bits & 2) << bool(bits & 4);
    }
    void activeMediaShowsAndKeepsTheFlags()
    {
        QFETCH(bool, serialOn);
        QFETCH(bool, gprsOn);
        QFETCH(bool, wifiOn);
        committed().serial().setEnabled(serialOn);
        committed().gprs().setEnabled(gprsOn);
        committed().wifi().setEnabled(wifiOn);
        showPage();
        // An extra refresh on top of the one the show brings, as setting the boxes again must not
        // count as a tick.
        m_page->activeMediaPage()->refresh();
        QCOMPARE(box("check_serial")->isChecked(), serialOn);
        QCOMPARE(box("check_gprs")->isChecked(), gprsOn);
        QCOMPARE(box("check_wifi")->isChecked(), wifiOn);
        // Checks the other side: filling the boxes has not written anything different back into
        // the working copy.
        QCOMPARE(m_page->media().serial().isEnabled(), serialOn);
        QCOMPARE(m_page->media().gprs().isEnabled(), gprsOn);
        QCOMPARE(m_page->media().wifi().isEnabled(), wifiOn);
    }

    void activeMediaClicksWriteOnlyTheWorkingCopy()
    {
        committed().wifi().setEnabled(true);
        showPage();
        // Wifi starts on from the presenter and goes off with the click; serial starts off and
        // goes on. The presenter's settings must still show the opposite of both.
        box("check_wifi")->click();
        QVERIFY(!m_page->media().wifi().isEnabled());
        box("check_serial")->click();
        QVERIFY(m_page->media().serial().isEnabled());
        QVERIFY(committed().wifi().isEnabled());
        QVERIFY(!committed().serial().isEnabled());
    }

    void reloadReplacesTheEdits()
    {
        showSerialPage();
        // The active-media box is hidden behind the serial page at this point; click() works on a
        // hidden box as long as it is enabled.
        box("check_gprs")->click();
        portBox("COM1")->click();
        box("cb_9600")->click();
        // The presenter still has the defaults from init(), so the reload brings back gprs off and
        // empty lists.
        m_page->reloadFromPresenter();
        QVERIFY(!m_page->media().gprs().isEnabled());
        QVERIFY(serial().ports().isEmpty());
        QVERIFY(serial().baudRates().isEmpty());
        // The boxes have to follow without a separate refresh, or they would show ticks that are
        // no longer stored.
        QVERIFY(!box("check_gprs")->isChecked());
        QVERIFY(!portBox("COM1")->isChecked());
        QVERIFY(!box("cb_9600")->isChecked());
    }

    // Without a working copy (the configuration screen is closed) ticks store nothing, a refresh
    // leaves the boxes as they are and a rescan still lists the ports.
    void withoutAWorkingCopyNothingIsStored()
    {
        showSerialPage();
        // Done after the page is shown, so the form and its port boxes already exist when the
        // working copy disappears.
        EditedConfigurationSource::setInstalled(nullptr);
        box("check_wifi")->click();
        portBox("COM3")->click();
        box("cb_2400")->click();
        box("checkBox_11")->click();
        m_page->refresh();
        // The ticks stay visible although nothing was stored, because a refresh without a working
        // copy does not touch the boxes.
        QVERIFY(box("check_wifi")->isChecked());
        QVERIFY(box("cb_2400")->isChecked());
        g_ports << "COM9";
        // The rescan asks the enumerator for the ports and needs no working copy for that.
        m_page->serialPage()->slotRescanPorts();
        QCOMPARE(portBoxTexts(), (QStringList{"COM1", "COM3", "COM9"}));
        const Vtl15Cpd fresh;
        QCOMPARE(m_page->media().wifi().isEnabled(), fresh.wifi().isEnabled());
        QVERIFY(serial().ports().isEmpty());
        QVERIFY(serial().baudRates().isEmpty());
        // True is the default; a stored tick of checkBox_11 would have made it false.
        QVERIFY(serial().tryOthers());
    }

    void portsKeepTheOrderOfTicking()
    {
        showSerialPage();
        portBox("COM3")->click();
        portBox("COM1")->click();
        QCOMPARE(serial().ports(), (QStringList{"COM3", "COM1"}));
        // Unticking leaves COM1 alone, and ticking again appends COM3 at the end, so the order
        // turns from COM3, COM1 into COM1, COM3.
        portBox("COM3")->click();
        portBox("COM3")->click();
        QCOMPARE(serial().ports(), (QStringList{"COM1", "COM3"}));
    }

    // Listed ports are ticked after a rescan in the system's order; a listed port that is absent
    // keeps its place in the list and is ticked again when it comes back.
    void rescanTicksTheListedPorts()
    {
        // COM7 is in the list but not among the system's ports. It gets no box, yet must not be
        // dropped from the list.
        committed().serial().setPorts({"COM3", "COM7", "COM1"});
        showSerialPage();
        QCOMPARE(portBoxTexts(), (QStringList{"COM1", "COM3"}));
        QVERIFY(portBox("COM1")->isChecked());
        QVERIFY(portBox("COM3")->isChecked());
        // Now COM7 is there and COM1 and COM3 are gone. COM7 is ticked because it is still listed,
        // while COM2 is new and stays unticked.
        g_ports = QStringList{"COM7", "COM2"};
        m_page->findChild<QToolButton*>("tb_rescan")->click();
        QCOMPARE(portBoxTexts(), (QStringList{"COM7", "COM2"}));
        QVERIFY(portBox("COM7")->isChecked());
        QVERIFY(!portBox("COM2")->isChecked());
        // Compared as sets because what matters here is that no port was lost or added.
        QCOMPARE(QSet<QString>(serial().ports().begin(), serial().ports().end()),
                 (QSet<QString>{"COM3", "COM7", "COM1"}));
        // With no ports at all the boxes of the previous scan have to go too.
        g_ports.clear();
        m_page->serialPage()->slotRescanPorts();
        QVERIFY(portBoxTexts().isEmpty());
    }

    // A port name matches its box only with the same case: "com3" does not tick "COM3".
    void listedPortsMatchWithTheirCase()
    {
        // The first entry differs from the system's COM3 by case alone. It matches no box and
        // still stays in the list, as the last check shows.
        committed().serial().setPorts({"com3", "COM1"});
        showSerialPage();
        QVERIFY(!portBox("COM3")->isChecked());
        QVERIFY(portBox("COM1")->isChecked());
        QCOMPARE(serial().ports(), (QStringList{"com3", "COM1"}));
    }

    // A serial device the environment names (a pseudo-terminal the system does not list) is
    // offered after the listed ports and is ticked into the scan's ports like them; gone, the
    // next rescan no longer offers it.
    void configuredDeviceIsOfferedAfterTheListedPorts()
    {
        // An ordinary file in a temporary folder takes the place of the device, since the path
        // merely has to exist for it to be offered.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString device = folder.filePath(QStringLiteral("pts7"));
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("VTL_SERIAL_PORTS", device.toUtf8());
        showSerialPage();
        QCOMPARE(portBoxTexts(), (QStringList{"COM1", "COM3", device}));
        portBox(device)->click();
        portBox("COM1")->click();
        QCOMPARE(serial().ports(), (QStringList{device, "COM1"}));
        // The variable still names the path during the rescan, so it is the missing file that
        // takes the device off the offer. The variable is cleared after that, before the checks.
        QVERIFY(file.remove());
        m_page->findChild<QToolButton*>("tb_rescan")->click();
        qunsetenv("VTL_SERIAL_PORTS");
        QCOMPARE(portBoxTexts(), (QStringList{"COM1", "COM3"}));
        // The device has lost its box but keeps its place in the stored list, like any other
        // absent port.
        QCOMPARE(serial().ports(), (QStringList{device, "COM1"}));
    }

    // One rule for the four value lists: a ticked value is appended once, an unticked one removed.
    void valueBoxesEditTheirLists_data()
    {
        // The names of the boxes to click in turn and the values expected afterwards, as the
        // numbers of the QSerialPort enums.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("baud") << "baud" << QStringList{"cb_9600"} << QList<int>{9600};
        QTest::newRow("baud unticked")
            << "baud" << QStringList{"cb_9600", "cb_9600"} << QList<int>{};
        // After the four clicks in turn the list is 9600, then 9600 and 2400, then 2400, and last
        // 2400 and 9600: a value ticked again does not get its old place back.
        QTest::newRow("baud moves to the end")
            << "baud" << QStringList{"cb_9600", "cb_2400", "cb_9600", "cb_9600"}
            << QList<int>{2400, 9600};
        QTest::newRow("all baud rates")
            << "baud" << QStringList{"cb_115200", "cb_57600", "cb_38400", "cb_19200", "cb_4800"}
            << QList<int>{115200, 57600, 38400, 19200, 4800};
        // The numbers are those of QSerialPort::Parity: odd is 3, none 0 and even 2. The list
        // follows the clicks and is not sorted.
        QTest::newRow("parities") << "parity" << QStringList{"cb_odd", "cb_none", "cb_even"}
                                  << QList<int>{3, 0, 2};
        QTest::newRow("flow controls")
            << "flow" << QStringList{"cb_hardware", "cb_off"} << QList<int>{1, 0};
        // The second click on cb_stop2 takes the value 2 out again, which leaves 1 for one stop
        // bit.
        QTest::newRow("stop bits")
            << "stops" << QStringList{"cb_stop2", "cb_stop1", "cb_stop2"} << QList<int>{1};
    }
    void valueBoxesEditTheirLists()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, values);
        showSerialPage();
        for (const QString& name : clicks)
            box(name.toLatin1().constData())->click();
        // The four lists have different enum types; as plain numbers they can be compared with one
        // data column.
        QList<int> stored;
        if (list == "baud") {
            for (auto value : serial().baudRates())
                stored << int(value);
        } else if (list == "parity") {
            for (auto value : serial().parities())
                stored << int(value);
        } else if (list == "flow") {
            for (auto value : serial().flowControls())
                stored << int(value);
        } else {
            for (auto value : serial().stopBits())
                stored << int(value);
        }
        QCOMPARE(stored, values);
        // The ticks went to the page's working copy, and the presenter's list stays empty.
        QVERIFY(committed().serial().baudRates().isEmpty());
    }

    // A refresh ticks the stored values and leaves the lists as they were, whatever their order.
    void refreshShowsTheStoredValues()
    {
        // The higher rate comes first on purpose of the check below: a refresh that rebuilt the
        // list from the boxes in rising order would turn it round.
        committed().serial().setBaudRates({QSerialPort::Baud115200, QSerialPort::Baud2400});
        committed().serial().setParities({QSerialPort::NoParity});
        committed().serial().setFlowControls({QSerialPort::HardwareControl});
        committed().serial().setStopBits({QSerialPort::TwoStop});
        // Stored as false, so checkBox_11, which shows the opposite, is expected among the ticked
        // boxes.
        committed().serial().setTryOthers(false);
        showSerialPage();
        for (const char* name :
             {"cb_115200", "cb_2400", "cb_none", "cb_hardware", "cb_stop2", "checkBox_11"})
            QVERIFY2(box(name)->isChecked(), name);
        for (const char* name : {"cb_9600", "cb_even", "cb_odd", "cb_off", "cb_stop1"})
            QVERIFY2(!box(name)->isChecked(), name);
        // Everything is already shown; this second pass has to leave the lists exactly as they
        // are.
        m_page->refresh();
        QCOMPARE(serial().baudRates(),
                 (QList<QSerialPort::BaudRate>{QSerialPort::Baud115200, QSerialPort::Baud2400}));
        QCOMPARE(serial().parities(), QList<QSerialPort::Parity>{QSerialPort::NoParity});
        QVERIFY(!serial().tryOthers());
    }

    void lastSavedOnlyIsTheInverseOfTryOthers()
    {
        showSerialPage();
        // By default other settings are tried as well, so the box starts unticked while the stored
        // flag is true.
        QVERIFY(!box("checkBox_11")->isChecked());
        QVERIFY(serial().tryOthers());
        box("checkBox_11")->click();
        QVERIFY(!serial().tryOthers());
        box("checkBox_11")->click();
        QVERIFY(serial().tryOthers());
    }

    // Controls that would store nothing cannot be used: the rates the configuration file cannot
    // name and the button whose meaning is not settled.
    void controlsWithoutEffectAreDisabled()
    {
        showSerialPage();
        for (const char* name : {"cb_921600", "cb_460800", "cb_230400"})
            QVERIFY2(!box(name)->isEnabled(), name);
        // The highest rate that can still be chosen, next to the three that cannot.
        QVERIFY(box("cb_115200")->isEnabled());
        QVERIFY(!m_page->findChild<QPushButton*>("pushButton")->isEnabled());
    }
};

// Supplies main() with the application object that the widgets need; the moc output follows for
// the Q_OBJECT class defined above.
QTEST_MAIN(TstVtl15CdfMedia)
#include "tst_vtl15cdfmedia.moc"
