// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney
// The main window's Open, as the user of a fresh home types into the file dialog: a folder typed
// into the name field and Return enters that folder with the field emptied, so the name typed
// next stands alone; a file the program cannot open is told once, in a message that names it;
// the next Open starts in the folder of that file, not in the home again.
#include "UserJourney.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfFileDialog.h"
#include "Vtl15CwsMain.h"
#include "Vtl15MessageId.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace Vtl15;

namespace {

Vtl15CdfFileDialog* openDialog()
{
    return qobject_cast<Vtl15CdfFileDialog*>(QApplication::activeModalWidget());
}

QLineEdit* nameField()
{
    Vtl15CdfFileDialog* dialog = openDialog();
    return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

// What the user types into the name field, then Return.
void typeName(const QString& text)
{
    QLineEdit* field = nameField();
    if (!field)
        return;
    field->setFocus();
    field->setText(field->text() + text);
    QTest::keyClick(field, Qt::Key_Return);
}

void triggerOpen()
{
    QTimer::singleShot(
        0, Vtl15CagUserInterface::instance()->mainWindow()->action(QStringLiteral("actionOpen")),
        &QAction::trigger);
}

} // namespace

class TstUserJobOpenFile : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobOpenFile(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;

    QString folder() const { return QDir(m_program.home()).filePath(QStringLiteral("out")); }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(m_program.home()).mkpath(QStringLiteral("out")));
        QFile notes(QDir(folder()).filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Measured at the feeder, no recording here.\n");
    }

    void typedFolderIsEnteredAndAFileNotOpenedIsTold()
    {
        VtlTest::MessageAnswers messages;
        QString openedIn;
        QString nameAfterFolder = QStringLiteral("(not read)");
        VtlTest::UserSteps user(
            {{"the Open dialog", [] { return openDialog() && openDialog()->isVisible(); },
              [&openedIn] {
                  openedIn = openDialog()->directory().absolutePath();
                  typeName(QStringLiteral("out"));
              }},
             {"the dialog showing the typed folder",
              [this] {
                  return openDialog() && openDialog()->directory().absolutePath() == folder();
              },
              [&nameAfterFolder] {
                  nameAfterFolder = nameField()->text();
                  typeName(QStringLiteral("notes.txt"));
              }},
             {"the dialog closed", [] { return !openDialog(); }, [] {}}});
        triggerOpen();
        QVERIFY2(user.wait(), qPrintable(user.waitedFor()));
        QCOMPARE(openedIn, m_program.home());
        QCOMPARE(nameAfterFolder, QString());

        // Told once, naming the file; nothing else asked.
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_FileNotOpened},
                                  VtlTest::kWaitTimeoutMs);
        const QString told = messages.textOf(Message_FileNotOpened);
        QVERIFY2(told.contains(QDir::toNativeSeparators(
                     QDir(folder()).filePath(QStringLiteral("notes.txt")))),
                 qPrintable(told));
        QVERIFY(!Vtl15CagUserInterface::instance()->isScreenOpen(ScreenType_Analysis));
    }

    // The next Open starts where the file last chosen lies; the user cancels it.
    void nextOpenStartsInTheFolderOfTheFileChosen()
    {
        VtlTest::MessageAnswers messages;
        QString openedIn;
        VtlTest::UserSteps user(
            {{"the Open dialog", [] { return openDialog() && openDialog()->isVisible(); },
              [&openedIn] {
                  openedIn = openDialog()->directory().absolutePath();
                  QTest::keyClick(openDialog(), Qt::Key_Escape);
              }},
             {"the dialog closed", [] { return !openDialog(); }, [] {}}});
        triggerOpen();
        QVERIFY2(user.wait(), qPrintable(user.waitedFor()));
        QCOMPARE(openedIn, folder());
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobOpenFile)
#include "tst_userjobopenfile.moc"
