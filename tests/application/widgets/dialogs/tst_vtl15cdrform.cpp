// ctest-labels: gui
#include "ReportAdditionalData.h"
#include "Vtl15CdrForm.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <clocale>

#include <libintl.h>

using namespace Vtl15;
using Reports::ReportAdditionalData;

namespace {

// Finds the line edit by object name among all descendants of the form. A name without a match
// gives a null pointer, and the tests use the result directly, so the names here and in the form
// have to change together.
QLineEdit* edit(QWidget* form, const char* name)
{
    return form->findChild<QLineEdit*>(QLatin1String(name));
}

QGroupBox* group(QWidget* form, const char* name)
{
    return form->findChild<QGroupBox*>(QLatin1String(name));
}

} // namespace

// The report header form: what a fresh form holds, a record shown without being written back,
// every edit in the record at once, the groups by the two flags, and the logo chosen through
// the program's file dialog.
class TstVtl15CdrForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, also after one that failed. The chooser is
    // static and outlives the form, and the logo test installs a lambda that refers to its local
    // variables, so it has to be dropped before another test could open it.
    void cleanup() { Vtl15CdrForm::setImageFileChooser(Vtl15CdrForm::ImageFileChooser()); }

    void freshFormHoldsTheDefaults()
    {
        Vtl15CdrForm form;
        // The pointer is read again after later edits in other tests without any apply step, so
        // the form has to keep this record current by itself.
        const ReportAdditionalData* data = form.data();
        QCOMPARE(data->placeTitle(), ReportAdditionalData::defaultPlaceTitle());
        QCOMPARE(data->noteTitle(), ReportAdditionalData::defaultNoteTitle());
        QCOMPARE(edit(&form, "measurement_by_title")->text(), QString("Measured by:"));
        // Place, author and coordinates start switched on and only the note starts off here, so a
        // report built from an untouched form has no note section.
        QVERIFY(data->placeState() && data->authorState() && data->gpsCoordinateState());
        QVERIFY(!data->noteState());
        QVERIFY(data->place().isEmpty() && data->logo().isEmpty());
        QCOMPARE(data->analyzerClass(), ReportAdditionalData::kAnalyzerClassA);
        QCOMPARE(edit(&form, "measurement_places_title")->maxLength(), 32);
        QCOMPARE(edit(&form, "report_number_line")->maxLength(), 32);
    }

    void recordIsShownWithoutBeingWrittenBack()
    {
        ReportAdditionalData given;
        given.setPlace("Substation 4");
        // Differs from the default title "Measured by:" only by the missing colon, so a form that
        // put its default back would be noticed.
        given.setAuthorTitle("Measured by");
        given.setObjectTitle("Measured object:");
        given.setNoteState(true);
        given.setGpsCoordinate("52.1 N 21.0 E");
        // The two limits come from the record and replace those of the fields. The reason field
        // has no limit set here and is expected at 192 below.
        given.setGpsCoordinateMaxLength(300);
        given.setNoteMaxLength(250);
        given.setAnalyzerClass(7); // not a class the form offers
        given.setReportNumber("R-12");
        Vtl15CdrForm form;
        form.setGostComponentsVisible(true);
        form.setData(given);
        form.updateWidgets();
        QCOMPARE(edit(&form, "measurement_places_description")->text(), QString("Substation 4"));
        QCOMPARE(edit(&form, "measurement_by_title")->text(), QString("Measured by"));
        QCOMPARE(edit(&form, "measurement_object_title")->text(), QString("Measured object:"));
        QVERIFY(form.findChild<QCheckBox*>("notes_checkBox")->isChecked());
        QCOMPARE(edit(&form, "GPS_coordinate_description")->maxLength(), 300);
        QCOMPARE(edit(&form, "notes_description")->maxLength(), 250);
        QCOMPARE(edit(&form, "reason_description")->maxLength(), 192);
        // An index of -1 is the combo box's state of no selection. Class 7 matches no item, so the
        // box stays empty instead of falling back to the first class.
        QCOMPARE(form.findChild<QComboBox*>("analyzer_class_comboBox")->currentIndex(), -1);
        // Nothing went back into the record while it was shown.
        QCOMPARE(form.data()->analyzerClass(), 7);
        QCOMPARE(form.data()->authorTitle(), QString("Measured by"));
        QCOMPARE(form.data()->reportNumber(), QString("R-12"));
        // A later edit keeps the class the combo could not show.
        edit(&form, "reason_description")->setText("Complaint");
        QCOMPARE(form.data()->reason(), QString("Complaint"));
        QCOMPARE(form.data()->analyzerClass(), 7);
    }

    void editsGoIntoTheRecordAtOnce()
    {
        Vtl15CdrForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Typed as key events, which is why the form is shown and exposed first. The other edits
        // here are made by program.
        QTest::keyClicks(edit(&form, "measurement_object_description"), "Transformer T2");
        QCOMPARE(form.data()->object(), QString("Transformer T2"));
        form.findChild<QCheckBox*>("reason_checkBox")->setChecked(false);
        QVERIFY(!form.data()->reasonState());
        // setText emits textChanged but not textEdited, so a form that listened to textEdited
        // alone would miss this edit.
        edit(&form, "application_number_lineEdit")->setText("A-7");
        QCOMPARE(form.data()->applicationNumber(), QString("A-7"));
        form.findChild<QComboBox*>("analyzer_class_comboBox")->setCurrentIndex(1);
        QCOMPARE(form.data()->analyzerClass(), ReportAdditionalData::kAnalyzerClassS);
    }

    void groupsFollowTheFlags_data()
    {
        QTest::addColumn<bool>("reportNumber");
        QTest::addColumn<bool>("gost");
        // The three rows cover both flags off, the report number alone, and both on. The GOST flag
        // without a report number has no row.
        QTest::newRow("user report") << true << false;
        QTest::newRow("header dialog") << false << false;
        QTest::newRow("GOST norm report") << true << true;
    }
    void groupsFollowTheFlags()
    {
        QFETCH(bool, reportNumber);
        QFETCH(bool, gost);
        Vtl15CdrForm form;
        form.setReportNumberVisible(reportNumber);
        form.setGostComponentsVisible(gost);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // isVisible is true only when the widget and all its parents are shown, so these checks
        // mean nothing before the form itself is on screen.
        QCOMPARE(group(&form, "report_number")->isVisible(), reportNumber);
        QCOMPARE(group(&form, "application_number")->isVisible(), gost);
        QCOMPARE(group(&form, "measurement_protocol_no")->isVisible(), gost);
        QCOMPARE(group(&form, "permissible_errors")->isVisible(), gost);
        // The headline group depends on neither flag and has to be there in each row.
        QVERIFY(group(&form, "headline_of_report")->isVisible());
    }

    void logoChosenThroughTheFileDialog()
    {
        QTemporaryDir dir;
        const QString logo = dir.filePath("logo.png");
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(logo));
        QString answer = logo;
        // The lambda holds answer by reference, so changing that variable later changes what the
        // next click on the button receives, without installing a new chooser.
        Vtl15CdrForm::setImageFileChooser([&](QWidget*) { return answer; });
        Vtl15CdrForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* select = form.findChild<QPushButton*>("logo_image_select");
        QTest::mouseClick(select, Qt::LeftButton);
        QCOMPARE(form.data()->logo(), logo);
        QCOMPARE(edit(&form, "logo_image_line")->text(), logo);
        auto* preview = form.findChild<QLabel*>("logo_image_label");
        QVERIFY(!preview->pixmap(Qt::ReturnByValue).isNull());
        // Only the upper bound is checked. The test picture is 100 pixels wide and meets it even
        // when it is not scaled.
        QVERIFY(preview->pixmap(Qt::ReturnByValue).width() <= 290);
        // Cancelling keeps the logo; a path that is no picture shows none but stays.
        answer.clear();
        QTest::mouseClick(select, Qt::LeftButton);
        QCOMPARE(form.data()->logo(), logo);
        // The path is entered in the line this time, so the preview has to follow the text and not
        // only the file dialog.
        edit(&form, "logo_image_line")->setText(dir.filePath("missing.png"));
        QCOMPARE(form.data()->logo(), dir.filePath("missing.png"));
        QVERIFY(preview->pixmap(Qt::ReturnByValue).isNull());
    }

    // A language change event in the same language (a dialog's own right after it is built)
    // keeps titles the user typed.
    void sameLanguageKeepsTypedTitles()
    {
        Vtl15CdrForm form;
        edit(&form, "reason_title")->setText("Why:");
        QEvent change(QEvent::LanguageChange);
        // sendEvent returns after the form has handled the event, so the results can be read at
        // once, without running the event loop.
        QApplication::sendEvent(&form, &change);
        QCOMPARE(form.data()->reasonTitle(), QString("Why:"));
        QCOMPARE(edit(&form, "reason_title")->text(), QString("Why:"));
    }

    // A change to another language puts the new language's default titles in place of the
    // default ones, in the form and in the record; a title the user typed stays.
    void languageChangeKeepsTypedTitles()
    {
        const QByteArray catalogues = QFile::encodeName(QCoreApplication::applicationDirPath()
                                                        + QStringLiteral("/../sources/vantrel/tr"));
        // Without the catalogues gettext answers with the English source text, and the German
        // comparisons would fail for a reason outside the form.
        if (!QDir(QFile::decodeName(catalogues)).exists())
            QSKIP("the report text catalogues are not built");
        bindtextdomain("vantrel", catalogues.constData());
        // gettext otherwise converts its answers to the character set of the current locale, which
        // need not be UTF-8.
        bind_textdomain_codeset("vantrel", "UTF-8");
        Vtl15CdrForm form;
        // Confirms that the form starts with the English default, so that "Messort:" later proves
        // a change.
        QCOMPARE(edit(&form, "measurement_places_title")->text(), QString("Measurement place:"));
        edit(&form, "reason_title")->setText("Why:");

        const bool hadLanguage = qEnvironmentVariableIsSet("LANGUAGE");
        const QByteArray language = qgetenv("LANGUAGE");
        // The byte array copies the name, because a later setlocale call may overwrite the string
        // that this one returns.
        const QByteArray locale = std::setlocale(LC_ALL, nullptr);
        // gettext prefers LANGUAGE to the locale's own language but ignores it in the "C" locale,
        // so the variable and the locale are both switched.
        qputenv("LANGUAGE", "de_DE");
        const bool german = std::setlocale(LC_ALL, "de_DE.utf8") != nullptr;
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&form, &change);
        // The results are copied out first and compared only after the language is restored. A
        // failing QCOMPARE returns from the function at once and would otherwise leave the German
        // settings to the tests that follow.
        const QString place = edit(&form, "measurement_places_title")->text();
        const QString reason = edit(&form, "reason_title")->text();
        const ReportAdditionalData record = *form.data();
        if (hadLanguage)
            qputenv("LANGUAGE", language);
        else
            qunsetenv("LANGUAGE");
        std::setlocale(LC_ALL, locale.constData());
        // Skipped only here, after the environment is back, because QSKIP leaves the function as
        // well.
        if (!german)
            QSKIP("no German locale on this system");

        QCOMPARE(place, QString("Messort:"));
        QCOMPARE(record.placeTitle(), QString("Messort:"));
        // The author title was never touched in the form, so it shows that the record follows for
        // more than the one field read above.
        QCOMPARE(record.authorTitle(), QString("Gemessen von:"));
        QCOMPARE(reason, QString("Why:"));
        QCOMPARE(record.reasonTitle(), QString("Why:"));
    }
};

VTL_TEST_MAIN(TstVtl15CdrForm)
#include "tst_vtl15cdrform.moc"
