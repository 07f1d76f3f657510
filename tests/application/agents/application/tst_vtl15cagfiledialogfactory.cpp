// ctest-labels: gui
// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "ModelRoles.h"
#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CdfFileDialog.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Vtl15;

namespace {

// What the user types into the shown dialog's name field, after what the field holds, then
// Return.
void typeName(QFileDialog& dialog, const QString& text)
{
    // The lookup depends on the object name "fileNameEdit", so a dialog without a field of that
    // name fails here.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // QVERIFY returns from this helper only: the failure is recorded, but the calling test goes on
    // to its next line.
    QVERIFY(field);
    field->setFocus();
    // setText replaces the whole content, so the current text is put in front by hand. Anything
    // the dialog left in the field therefore becomes part of the typed name.
    field->setText(field->text() + text);
    // The key event is delivered before keyClick returns, so callers can read the dialog's result
    // on the next line without running an event loop.
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// Three kinds of test share this class. Some call static functions with plain values, some run a
// factory whose dialog runner is replaced by a lambda, and some drive a Vtl15CdfFileDialog
// directly. Factories, dialogs and temporary folders are local to each test. The installed modules
// and the model roles lookup are program-wide, so the test that sets them puts them back itself.
// Q_OBJECT in a .cpp file needs the .moc include at the end.
class TstVtl15CagFileDialogFactory : public QObject
{
    Q_OBJECT

private slots:
    void filters_data()
    {
        // The values of a row are streamed in the order of these columns, and filters() fetches
        // them by the same names, so a new column must be added in both places and in each row.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("title");
        const QString any = QStringLiteral("Any files (*)");
        const QString settings = QStringLiteral("Settings files (*.settings)");
        const QStringList images{"Image files (*.png)", "Image files (*.jpeg *.jpg)",
                                 "Image files (*.bmp)", "Image files (*.xpm)"};
        QTest::newRow("0") << 0 << QStringList{settings, any} << false << "Open";
        QTest::newRow("1") << 1 << QStringList{settings, any} << true << "Save";
        QTest::newRow("2") << 2 << QStringList{settings, any} << false << "Select";
        // The two analysis filters have no model patterns between them because no module is
        // installed here. modelFamiliesAreListedOnce() covers the same type with modules.
        QTest::newRow("3 without models")
            << 3 << QStringList{"Vantrel files (*.analysis)", "Analysis files (*.analysis)", any}
            << false << "Open";
        QTest::newRow("4") << 4 << QStringList{"Analysis files (*.analysis)", any} << true
                           << "Save";
        QTest::newRow("5") << 5 << QStringList{"Configuration files (*.config)", any} << false
                           << "Open";
        QTest::newRow("6") << 6 << QStringList{"Configuration files (*.config)", any} << true
                           << "Save";
        // operator<< appends to its left operand, so the shared const list is copied first and
        // stays at four entries for the later rows.
        QTest::newRow("7") << 7 << (QStringList(images) << any) << true << "Save";
        QTest::newRow("8") << 8 << (QStringList(images) << any) << true << "Save";
        QTest::newRow("9") << 9 << QStringList{"Pdf files (*.pdf)", "Html files (*.html)", any}
                           << true << "Save";
        QTest::newRow("10") << 10 << QStringList{"Csv files (*.csv)", any} << true << "Save";
        QTest::newRow("11") << 11 << (QStringList(images) << any) << false << "Select";
        // The title does not follow from the save flag: type 12 is titled "Save" with the flag
        // false, while types 2 and 11 are titled "Select".
        QTest::newRow("12") << 12 << QStringList{"Directory", any} << false << "Save";
        QTest::newRow("13") << 13
                            << QStringList{"Pdf files (*.pdf)", "Html files (*.html)",
                                           "Text files (*.txt)", "Csv files (*.csv)", any}
                            << true << "Save";
        QTest::newRow("14") << 14 << QStringList{"PQDIF Files (*.pqd)", any} << true << "Save";
    }
    void filters()
    {
        QFETCH(int, type);
        QFETCH(QStringList, filters);
        QFETCH(bool, save);
        QFETCH(QString, title);
        QCOMPARE(Vtl15CagFileDialogFactory::nameFilters(type), filters);
        QCOMPARE(Vtl15CagFileDialogFactory::isSaveType(type), save);
        QCOMPARE(Vtl15CagFileDialogFactory::title(type), title);
    }

    void invalidTypeOffersAnyFile()
    {
        // The expected warning must be announced before the call that prints it. It is also a
        // check: the test fails if exactly this text does not appear. 15 is the first number above
        // the types listed in filters_data().
        QTest::ignoreMessage(QtWarningMsg, "invalid filedialog type: 15");
        QCOMPARE(Vtl15CagFileDialogFactory::nameFilters(15), QStringList{"Any files (*)"});
    }

    // Three modules in two families: OQT-R35 and OQT-R35B both get the roles R35/r35, so their
    // family must add one filter and one pattern, not two.
    void modelFamiliesAreListedOnce()
    {
        VtlTest::FakeModule r35("OQT-R35", "SA");
        VtlTest::FakeModule r35b("OQT-R35B", "SB");
        VtlTest::FakeModule r43("OQT-R43", "SC");
        for (VtlTest::FakeModule* module : {&r35, &r35b, &r43})
            Vtl15CagModuleFactory::instance()->installModule(module);
        // Any id other than OQT-R43 is answered with the R35 family, including ids for which no
        // module is installed.
        setModelRolesLookup([](const QString& moduleId) {
            ModelRoles roles;
            roles.familyName =
                moduleId == "OQT-R43" ? QStringLiteral("R43") : QStringLiteral("R35");
            roles.familyKey = moduleId == "OQT-R43" ? QStringLiteral("r43") : QStringLiteral("r35");
            return roles;
        });
        // The three results are gathered before anything is compared. A failing QCOMPARE returns
        // at once, and doing so earlier would leave modules of this stack frame installed and the
        // lookup in place for the tests that follow.
        const QStringList filters = Vtl15CagFileDialogFactory::nameFilters(3);
        const QStringList model = Vtl15CagFileDialogFactory::modelNameFilters("OQT-R43");
        // The lookup would give this id the R35 roles too, yet no R35 filter is expected, as no
        // module with this id is installed.
        const QStringList unknown = Vtl15CagFileDialogFactory::modelNameFilters("OQT-R99");
        setModelRolesLookup(ModelRolesLookup());
        // The modules are local objects, so they have to leave the program-wide factory before
        // this function ends.
        for (VtlTest::FakeModule* module : {&r35, &r35b, &r43})
            Vtl15CagModuleFactory::instance()->removeModule(module);
        // The first filter joins *.analysis with one pattern per family, then each family has a
        // filter of its own, and the general ones come last.
        QCOMPARE(
            filters,
            (QStringList{"Vantrel files (*.analysis *.r35 *.r43)", "R35 files (*.r35)",
                         "R43 files (*.r43)", "Analysis files (*.analysis)", "Any files (*)"}));
        QCOMPARE(model, (QStringList{"R43 files (*.r43)", "Any files (*)"}));
        QCOMPARE(unknown, QStringList{"Any files (*)"});
    }

    void folderAndFilterAreRemembered()
    {
        QTemporaryDir dir;
        Vtl15CagFileDialogFactory factory;
        // A new factory has no chosen file yet and starts from the home folder.
        QCOMPARE(factory.lastDirectory(), QDir::homePath());
        QString openedIn;
        QString preselected;
        // The runner is handed the prepared dialog in place of showing it, and its return value
        // counts as the dialog's result. What it reads first is what the factory set up; what it
        // sets afterwards plays the user.
        factory.setDialogRunner([&](Vtl15CdfFileDialog& dialog) {
            openedIn = dialog.directory().absolutePath();
            preselected = dialog.selectedNameFilter();
            dialog.setDirectory(dir.path());
            dialog.selectFile(dir.path() + QStringLiteral("/report.pdf"));
            dialog.selectNameFilter(QStringLiteral("Pdf files (*.pdf)"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(factory.getFileName(FileDialogType_SaveReport),
                 dir.path() + QStringLiteral("/report.pdf"));
        QCOMPARE(openedIn, QDir::homePath());
        QCOMPARE(factory.lastDirectory(), dir.path());
        QCOMPARE(factory.lastFilter(), QStringLiteral("Pdf files (*.pdf)"));

        // A later dialog of another type opens there and selects the filter when it offers it;
        // a cancelled one changes nothing.
        factory.setDialogRunner([&](Vtl15CdfFileDialog& dialog) {
            openedIn = dialog.directory().absolutePath();
            preselected = dialog.selectedNameFilter();
            // The folder is changed before cancelling on purpose: if a cancelled dialog were
            // remembered, lastDirectory() would be the root folder below.
            dialog.setDirectory(QDir::rootPath());
            return int(QDialog::Rejected);
        });
        // A cancelled dialog is reported to the caller as an empty name.
        QVERIFY(factory.getFileName(FileDialogType_SaveUserReport).isEmpty());
        QCOMPARE(openedIn, dir.path());
        QCOMPARE(preselected, QStringLiteral("Pdf files (*.pdf)"));
        QCOMPARE(factory.lastDirectory(), dir.path());
        QVERIFY(factory.getFileName(FileDialogType_SaveCsv).isEmpty());
        // The remembered Pdf filter is not among those of this type, so the dialog keeps its own
        // first one. The same runner has run again and overwritten the value read above.
        QCOMPARE(preselected, QStringLiteral("Csv files (*.csv)"));
    }

    // Each dialog opens in the folder of the file last chosen, also when the user typed the
    // file's folder with its name: the dialog's own folder stays where the dialog opened.
    void nextDialogOpensWhereTheChosenFileLies_data()
    {
        // The three lists run in parallel, with one entry per dialog in a row. Folders and files
        // are relative to the temporary folder, where "." is that folder itself.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("openedIn");
        QTest::addColumn<QString>("remembered");
        // Dialog 1 opens in "." and the typed "out/a1.analysis" moves the remembered folder to
        // "out". Dialog 2 opens there, so "a2.analysis" gives out/a2.analysis. Dialog 3 gets "b1",
        // which also receives the filter's suffix: out/b1.analysis.
        QTest::newRow("saves typed with their folder")
            << int(FileDialogType_SaveAnalysis)
            << QStringList{"out/a1.analysis", "a2.analysis", "b1"}
            << QStringList{"out/a1.analysis", "out/a2.analysis", "out/b1.analysis"}
            << QStringList{".", "out", "out"} << "out";
        QTest::newRow("opened with its folder")
            << int(FileDialogType_OpenAnalysis) << QStringList{"out/r1.analysis", "r1.analysis"}
            << QStringList{"out/r1.analysis", "out/r1.analysis"} << QStringList{".", "out"}
            << "out";
        // For folders the chosen folder itself is remembered, not its parent: after "out" the next
        // dialog opens in "out", and "deeper" leaves out/deeper.
        QTest::newRow("folders chosen")
            << int(FileDialogType_SelectDirectory) << QStringList{"out", "deeper"}
            << QStringList{"out", "out/deeper"} << QStringList{".", "out"} << "out/deeper";
    }
    void nextDialogOpensWhereTheChosenFileLies()
    {
        QFETCH(int, type);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, openedIn);
        QFETCH(QString, remembered);
        QTemporaryDir dir;
        const QDir root(dir.path());
        // mkpath creates the missing parent as well, so this one call provides both folders used
        // by the rows.
        QVERIFY(root.mkpath(QStringLiteral("out/deeper")));
        // The row that opens a file picks this one, so it has to exist before the dialogs run.
        QFile existing(root.filePath(QStringLiteral("out/r1.analysis")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();

        Vtl15CagFileDialogFactory factory;
        // Besides recording the folders, this list counts the dialogs: empty means the first one,
        // and after the append below size() - 1 is the index of the current one.
        QStringList shown;
        factory.setDialogRunner([&](Vtl15CdfFileDialog& dialog) {
            // The first dialog opens in the home; the user goes to the temporary folder.
            if (shown.isEmpty())
                dialog.setDirectory(dir.path());
            shown << root.relativeFilePath(dialog.directory().absolutePath());
            // A name typed in another folder than the expected one is not the user's: the
            // dialog is cancelled (a folder that is not there would be told in a message box).
            if (shown.last() != openedIn.value(shown.size() - 1))
                return int(QDialog::Rejected);
            dialog.show();
            typeName(dialog, typed.value(shown.size() - 1));
            // This remains Rejected when Return did not close the dialog, for instance because the
            // name was not taken. The hide() that follows then closes it.
            const int result = dialog.result();
            dialog.hide();
            return result;
        });
        for (int i = 0; i < typed.size(); ++i) {
            // Folder and file dialogs have separate getters but go through the same runner, so a
            // single loop serves all rows.
            const QString path = type == FileDialogType_SelectDirectory
                ? factory.getDirectoryName(type)
                : factory.getFileName(type);
            QCOMPARE(path, root.filePath(chosen.at(i)));
        }
        // Compared after the loop, this also proves that one dialog was run for each typed name.
        QCOMPARE(shown, openedIn);
        QCOMPARE(factory.lastDirectory(), root.filePath(remembered));
    }

    // A folder typed into the name field and Return enter it, as Qt's own dialogs do, with the
    // field emptied: the name typed next stands alone ("out" then "a1.analysis" is
    // out/a1.analysis, not outa1.analysis), and a save does not make a file of the folder's name.
    void typedFolderIsEntered_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("accepted");
        // The open row names the existing file in full. The save row types "a2" and expects the
        // suffix of the analysis filter: out/a2.analysis.
        QTest::newRow("open") << int(QFileDialog::AcceptOpen) << "a1.analysis"
                              << "out/a1.analysis";
        QTest::newRow("save") << int(QFileDialog::AcceptSave) << "a2"
                              << "out/a2.analysis";
    }
    void typedFolderIsEntered()
    {
        QFETCH(int, mode);
        QFETCH(QString, next);
        QFETCH(QString, accepted);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("out")));
        QFile existing(root.filePath(QStringLiteral("out/a1.analysis")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();

        // The dialog is used without a factory here, so mode, filters and folder are set by hand.
        Vtl15CdfFileDialog dialog;
        dialog.setAcceptMode(QFileDialog::AcceptMode(mode));
        dialog.setNameFilters(
            {QStringLiteral("Analysis files (*.analysis)"), QStringLiteral("Any files (*)")});
        dialog.setDirectory(dir.path());
        dialog.show();
        typeName(dialog, QStringLiteral("out"));
        // Rejected is also the result of a dialog that has not finished, so visibility is checked
        // too: together they show that Return neither accepted nor closed it.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.directory().absolutePath(), root.filePath(QStringLiteral("out")));
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        QCOMPARE(field->text(), QString());
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("out.analysis"))));

        // The second name is added to what the field holds, so this step gives the right path only
        // because entering the folder emptied it.
        typeName(dialog, next);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedFiles().value(0), root.filePath(accepted));
    }

    void savedNamesGetTheFilterSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("completed");
        // The first suffix of the filter is the one added: "plot" with *.jpeg and *.jpg becomes
        // plot.jpeg.
        QTest::newRow("added") << "/a/plot"
                               << "Image files (*.jpeg *.jpg)"
                               << "/a/plot.jpeg";
        // Any suffix of the filter counts as present, whatever its case, and the name keeps its
        // spelling.
        QTest::newRow("second suffix kept") << "/a/plot.JPG"
                                            << "Image files (*.jpeg *.jpg)"
                                            << "/a/plot.JPG";
        // A foreign suffix is treated as part of the name: the new one is appended, not exchanged.
        QTest::newRow("other suffix") << "/a/r.txt"
                                      << "Pdf files (*.pdf)"
                                      << "/a/r.txt.pdf";
        // The pattern * yields no suffix to add, so the name stays as typed.
        QTest::newRow("any file") << "/a/r"
                                  << "Any files (*)"
                                  << "/a/r";
    }
    void savedNamesGetTheFilterSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, completed);
        // Both functions are static and are checked together: the filter text is turned into
        // suffixes, which then complete the name.
        QCOMPARE(Vtl15CdfFileDialog::completed(name, Vtl15CdfFileDialog::suffixesOf(filter)),
                 completed);
    }

    // What the user's typed name becomes when the save dialog accepts it.
    void acceptedSaveNames_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("selectedFilter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted");
        const QStringList pdfHtml{"Pdf files (*.pdf)", "Html files (*.html)"};
        QTest::newRow("suffix added")
            << int(QFileDialog::AcceptSave) << pdfHtml << "Pdf files (*.pdf)"
            << "report"
            << "report.pdf";
        QTest::newRow("upper-case suffix kept")
            << int(QFileDialog::AcceptSave) << pdfHtml << "Pdf files (*.pdf)"
            << "report.PDF"
            << "report.PDF";
        // The suffix may belong to any filter the dialog offers, not just the selected one.
        // savedNamesGetTheFilterSuffix() passes one filter's suffixes, so it cannot show this.
        QTest::newRow("other filter's suffix kept")
            << int(QFileDialog::AcceptSave) << pdfHtml << "Pdf files (*.pdf)"
            << "report.html"
            << "report.html";
        // The selected filter has no suffix, so the first filter supplies it. "txt" belongs to
        // none of the filters, hence data.txt.csv.
        QTest::newRow("first filter's suffix for any file")
            << int(QFileDialog::AcceptSave) << QStringList{"Csv files (*.csv)", "Any files (*)"}
            << "Any files (*)"
            << "data.txt"
            << "data.txt.csv";
        QTest::newRow("no suffixes at all")
            << int(QFileDialog::AcceptSave) << QStringList{"Any files (*)"} << "Any files (*)"
            << "data"
            << "data";
        QTest::newRow("opening never changes")
            << int(QFileDialog::AcceptOpen) << pdfHtml << "Pdf files (*.pdf)"
            << "report"
            << "report";
    }
    void acceptedSaveNames()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, filters);
        QFETCH(QString, selectedFilter);
        QFETCH(QString, typed);
        QFETCH(QString, accepted);
        QTemporaryDir dir;
        Vtl15CdfFileDialog dialog;
        dialog.setAcceptMode(QFileDialog::AcceptMode(mode));
        dialog.setNameFilters(filters);
        // The filter is picked from the list set just before, so the order of these two calls
        // matters.
        dialog.selectNameFilter(selectedFilter);
        dialog.setDirectory(dir.path());
        dialog.selectFile(dir.filePath(typed));
        // Opening a file for writing creates it, which gives the open row an existing file to
        // choose. The save rows need none.
        if (mode == QFileDialog::AcceptOpen) {
            QFile file(dir.filePath(typed));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedFiles().value(0), dir.filePath(accepted));
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // The field shows the completed name as well, without its folder: for the first row both
        // it and the end of the returned path read report.pdf.
        QCOMPARE(edit->text(), accepted);
    }
};

VTL_TEST_MAIN(TstVtl15CagFileDialogFactory)
#include "tst_vtl15cagfiledialogfactory.moc"
