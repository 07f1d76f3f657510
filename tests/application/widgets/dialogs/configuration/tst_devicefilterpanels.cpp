// ctest-labels: gui
// The three panels of the excluded-devices list: what enables OK in the add and edit panels, the
// folder chooser's answer, and the signals of every panel's buttons.
#include "DeviceFolderChooser.h"
#include "Vtl15CdfDeviceAdd.h"
#include "Vtl15CdfDeviceEdit.h"
#include "Vtl15CdfDeviceRemove.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;

namespace {

// One of the two panels with a path field the user edits.
struct EditablePanel
{
    // Owns the panel. The three pointers below are children found inside it and go away with it.
    std::unique_ptr<Vtl15CwgWidget> widget;
    QLineEdit* field = nullptr;
    QToolButton* ok = nullptr;
    QToolButton* browse = nullptr;
};

// Any kind other than "add" gives the edit panel. Both panels have to use the same object names
// for the field and the buttons, because the lookups below serve both and are not checked for
// null.
EditablePanel makePanel(const QString& kind)
{
    EditablePanel panel;
    if (kind == QLatin1String("add"))
        panel.widget = std::make_unique<Vtl15CdfDeviceAdd>();
    else
        panel.widget = std::make_unique<Vtl15CdfDeviceEdit>();
    panel.field = panel.widget->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    panel.ok = panel.widget->findChild<QToolButton*>(QStringLiteral("toolButton_Ok"));
    panel.browse = panel.widget->findChild<QToolButton*>(QStringLiteral("toolButton"));
    return panel;
}

} // namespace

// Puts a recording function in place of the folder chooser, so no file dialog opens. The function
// notes its arguments in m_asked and answers with m_chosen; the tests set the answer, click the
// browse button and then look at the path and at OK.
class TstDeviceFilterPanels : public QObject
{
    Q_OBJECT

    struct Asked
    {
        QWidget* parent = nullptr;
        QString caption;
        QString start;
        QFileDialog::Options options;
    };
    // Holds one entry per call of the chooser, in call order.
    QList<Asked> m_asked;
    // The next answer of the chooser. It is not reset between rows, so a test has to set it before
    // clicking the browse button.
    QString m_chosen;

private slots:
    void init()
    {
        // init() runs before each data row, not just once per test function. Clearing here lets a
        // row expect exactly one recorded call.
        m_asked.clear();
        // The lambda works on members of this object through the captured this, which is why
        // cleanup() replaces it after each row.
        setDeviceFolderChooser([this](QWidget* parent, const QString& caption, const QString& start,
                                      QFileDialog::Options options) {
            m_asked.append({parent, caption, start, options});
            return m_chosen;
        });
    }
    void cleanup() { setDeviceFolderChooser(DeviceFolderChooser()); }

    // What the user does to the path, and what the panel then shows: the path and whether OK
    // is enabled.
    void okFollowsThePath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("erased");
        // Has three meanings: empty means the browse button is not clicked, "cancel" means it is
        // clicked and the chooser answers with an empty path, and any other text is the folder
        // chosen.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        for (const char* kind : {"add", "edit"}) {
            const QString k = QLatin1String(kind);
            QTest::addRow("%s: nothing typed", kind)
                << k << QString() << 0 << QString() << QString() << false;
            QTest::addRow("%s: typed", kind) << k << QStringLiteral("/media/usb") << 0 << QString()
                                             << QStringLiteral("/media/usb") << true;
            // Two backspaces remove both characters of "/m", and OK has to be disabled again once
            // the field is empty.
            QTest::addRow("%s: typed and erased", kind)
                << k << QStringLiteral("/m") << 2 << QString() << QString() << false;
            // Here the path arrives without a key press, so OK has to follow the text itself and
            // not just typing.
            QTest::addRow("%s: chosen", kind) << k << QString() << 0 << QStringLiteral("/mnt/card")
                                              << QStringLiteral("/mnt/card") << true;
            QTest::addRow("%s: chosen over typed", kind)
                << k << QStringLiteral("/old") << 0 << QStringLiteral("/mnt/card")
                << QStringLiteral("/mnt/card") << true;
            // The empty answer of a cancelled chooser keeps what was there.
            QTest::addRow("%s: chooser cancelled", kind)
                << k << QStringLiteral("/old") << 0 << QStringLiteral("cancel")
                << QStringLiteral("/old") << true;
        }
    }
    void okFollowsThePath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(int, erased);
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        QFETCH(bool, ok);
        EditablePanel panel = makePanel(kind);
        // A new panel has no path, so OK starts out disabled in both kinds.
        QVERIFY(!panel.ok->isEnabled());
        QTest::keyClicks(panel.field, typed);
        for (int i = 0; i < erased; ++i)
            QTest::keyClick(panel.field, Qt::Key_Backspace);
        if (!chosen.isEmpty()) {
            // Turns the word "cancel" from the table into the empty string a cancelled chooser
            // returns.
            m_chosen = chosen == QLatin1String("cancel") ? QString() : chosen;
            QTest::mouseClick(panel.browse, Qt::LeftButton);
            QCOMPARE(m_asked.size(), 1);
            QCOMPARE(m_asked.first().parent, panel.widget.get());
            QCOMPARE(m_asked.first().caption, QStringLiteral("Select device"));
            // The chooser starts at the root even in the rows where "/old" is already in the
            // field.
            QCOMPARE(m_asked.first().start, QStringLiteral("/"));
            QCOMPARE(m_asked.first().options,
                     QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        }
        QCOMPARE(panel.field->text(), path);
        QCOMPARE(panel.ok->isEnabled(), ok);
    }

    void editPanelIsFilledByThePage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("ok");
        QTest::newRow("entry") << QStringLiteral("/media/usb") << true;
        QTest::newRow("empty entry") << QString() << false;
    }
    void editPanelIsFilledByThePage()
    {
        QFETCH(QString, entry);
        QFETCH(bool, ok);
        Vtl15CdfDeviceEdit panel;
        // Makes the second call a replacement. With the empty entry, setDevice() then has to clear
        // an existing text and disable OK again, which a fresh panel would not show.
        panel.setDevice(QStringLiteral("/before"));
        panel.setDevice(entry);
        QCOMPARE(panel.device(), entry);
        QCOMPARE(panel.findChild<QToolButton*>(QStringLiteral("toolButton_Ok"))->isEnabled(), ok);
    }

    // Each panel's buttons report OK and Cancel and nothing else; the remove panel shows its
    // entry read-only and accepts whatever it shows.
    void buttonsReportTheChoice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("add: Add") << "add"
                                  << "toolButton_Ok" << true;
        QTest::newRow("add: Cancel") << "add"
                                     << "toolButton_Cancel" << false;
        QTest::newRow("edit: OK") << "edit"
                                  << "toolButton_Ok" << true;
        QTest::newRow("edit: Cancel") << "edit"
                                      << "toolButton_Cancel" << false;
        QTest::newRow("remove: Remove") << "remove"
                                        << "toolButton_Remove" << true;
        QTest::newRow("remove: Cancel") << "remove"
                                        << "toolButton_Cancel" << false;
    }
    void buttonsReportTheChoice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        std::unique_ptr<Vtl15CwgWidget> panel;
        if (kind == QLatin1String("add"))
            panel = std::make_unique<Vtl15CdfDeviceAdd>();
        else if (kind == QLatin1String("edit"))
            panel = std::make_unique<Vtl15CdfDeviceEdit>();
        else
            panel = std::make_unique<Vtl15CdfDeviceRemove>();
        QLineEdit* field = panel->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        // The remove panel's field cannot be typed into, so it is filled through setDevice(). The
        // other two get typed text, which also enables their OK button; a click on a disabled
        // button would report nothing.
        if (auto* remove = qobject_cast<Vtl15CdfDeviceRemove*>(panel.get())) {
            remove->setDevice(QStringLiteral("/media/usb"));
            QVERIFY(field->isReadOnly());
            // With nothing to edit, this panel has no browse button either.
            QVERIFY(!panel->findChild<QToolButton*>(QStringLiteral("toolButton")));
            QCOMPARE(remove->device(), QStringLiteral("/media/usb"));
        } else {
            QTest::keyClicks(field, QStringLiteral("/media/usb"));
        }
        // The signals are looked up by name at run time, so the same two lines serve all three
        // panels through the common base pointer.
        QSignalSpy accepts(panel.get(), SIGNAL(signalAccept()));
        QSignalSpy rejects(panel.get(), SIGNAL(signalReject()));
        QTest::mouseClick(panel->findChild<QToolButton*>(button), Qt::LeftButton);
        // Exactly one of the two signals is expected, and exactly once. For a Cancel row that
        // means no accept signal and one reject signal.
        QCOMPARE(accepts.count(), accepted ? 1 : 0);
        QCOMPARE(rejects.count(), accepted ? 0 : 1);
        // Neither answer clears or alters the path, so it can still be read after the signal.
        QCOMPARE(field->text(), QStringLiteral("/media/usb"));
    }
};

VTL_TEST_MAIN(TstDeviceFilterPanels)
#include "tst_devicefilterpanels.moc"
