// ctest-labels: gui
#include "Vtl15CesStyler.h"
#include "Vtl15IesStyledWidgets.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace Vtl15;

namespace StylerTest {

// Q_OBJECT gives the class a meta-object of its own. Without it staticMetaObject would be the one
// inherited from QWidget, and the stem would come out as "QWidget".
class SampleView : public QWidget
{
    Q_OBJECT
};

// Two steps from QWidget, by way of SampleView, so that the base-class rows can tell a search that
// stops at the direct base from one that goes on.
class DerivedView : public SampleView
{
    Q_OBJECT
};

namespace Inner {

class NestedView : public QWidget
{
    Q_OBJECT
};

} // namespace Inner

} // namespace StylerTest

namespace {

// Records the widgets the styler registers.
class RecordingWidgets final : public Vtl15IesStyledWidgets
{
public:
    // Pointers are kept in call order and without a check for duplicates, so a widget registered
    // twice shows up twice. The widgets are not owned.
    void registerWidget(QWidget* widget) override { registered.append(widget); }
    QList<QWidget*> registered;
};

// The sheet a widget has before it is styled. No test file holds this text, so finding it
// afterwards means that no file was applied.
const QString kKept = QStringLiteral("kept");

} // namespace

class TstVtl15CesStyler : public QObject
{
    Q_OBJECT

private:
    // Replaced before each case and data row. Resetting the pointer deletes the old QTemporaryDir,
    // which removes its folder, so one row's files cannot be picked up by the next.
    QScopedPointer<QTemporaryDir> m_dir;

    // Every file holds its own stem, so the applied text tells which file was taken.
    void writeFiles(const QStringList& stems)
    {
        for (const QString& stem : stems) {
            QFile file(m_dir->path() + QLatin1Char('/') + stem + QStringLiteral(".qss"));
            // On failure QVERIFY returns from this helper only: the test is marked as failed, but
            // its caller runs on.
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The text reaches the disk at the latest when the QFile goes out of scope at the end
            // of the round, which is before a caller applies a sheet.
            file.write(stem.toUtf8());
        }
    }

private slots:
    // Qt Test calls this before each test function and before each data row. The styler is one
    // shared instance, so the folder, the search switch and the registry set by one case would
    // otherwise carry over into the next.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        styler->setStyleSheetFolder(m_dir->path());
        styler->setBaseClassSearch(false);
        styler->setStyledWidgets(nullptr);
    }

    void defaults()
    {
        // A fresh styler, not the shared one the other cases change.
        const Vtl15CesStyler styler;
        // The ":/" prefix names Qt's resource system, so by default no folder on disk is searched.
        QCOMPARE(styler.styleSheetFolder(), QStringLiteral(":/styler"));
        QVERIFY(!styler.isBaseClassSearch());
    }

    // Each "::" of the class name becomes three underscores, which gives a name that can serve as
    // a file stem: StylerTest::Inner::NestedView turns into StylerTest___Inner___NestedView. The
    // stems are computed while the table is built, and the test function only compares strings.
    void classStem_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one namespace")
            << Vtl15CesStyler::classStem(&StylerTest::SampleView::staticMetaObject)
            << QStringLiteral("StylerTest___SampleView");
        QTest::newRow("two namespaces")
            << Vtl15CesStyler::classStem(&StylerTest::Inner::NestedView::staticMetaObject)
            << QStringLiteral("StylerTest___Inner___NestedView");
        QTest::newRow("none") << Vtl15CesStyler::classStem(&QWidget::staticMetaObject)
                              << QStringLiteral("QWidget");
    }
    void classStem()
    {
        QFETCH(QString, stem);
        QFETCH(QString, expected);
        QCOMPARE(stem, expected);
    }

    // The object-name file comes before the class-and-name file, which comes before the class
    // file; base classes count only with the base-class search on; without a file the widget
    // keeps its style sheet.
    void fileChoice_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<bool>("derived");
        QTest::addColumn<bool>("baseSearch");
        QTest::addColumn<QString>("expected");

        // Three underscores stand between namespace and class, two before an object name. For a
        // SampleView called "plot" the candidates are thus "__plot",
        // "StylerTest___SampleView__plot" and "StylerTest___SampleView".
        const QString cls = QStringLiteral("StylerTest___SampleView");
        const QString named = cls + QStringLiteral("__plot");
        const QString byName = QStringLiteral("__plot");
        const QString derived = QStringLiteral("StylerTest___DerivedView");
        const QStringList all{byName, named, cls};

        // The two files for "plot" exist here too, but a widget without a name must not match
        // them.
        QTest::newRow("class without name") << all << QString() << false << false << cls;
        QTest::newRow("object name first") << all << "plot" << false << false << byName;
        QTest::newRow("class and name next")
            << QStringList{named, cls} << "plot" << false << false << named;
        QTest::newRow("class last") << QStringList{cls} << "plot" << false << false << cls;
        QTest::newRow("other name ignored")
            << QStringList{QStringLiteral("__other"), cls + "__other"} << "plot" << false << false
            << kKept;
        // Joining an empty object name to the prefixes would give exactly these two stems, "__"
        // and "StylerTest___SampleView__". The kept sheet shows that an empty name skips both name
        // candidates.
        QTest::newRow("no name, name files unused") << QStringList{QStringLiteral("__"), cls + "__"}
                                                    << QString() << false << false << kKept;
        QTest::newRow("no file keeps sheet") << QStringList() << "plot" << false << false << kKept;
        // The widget is a DerivedView and none of the files carries its class stem. SampleView's
        // file is there, but with the search off it does not count.
        QTest::newRow("base class off") << all << QString() << true << false << kKept;
        QTest::newRow("base class on") << all << QString() << true << true << cls;
        // The object-name file is not tied to a class, so it wins for a derived widget as well,
        // ahead of the files of the base class.
        QTest::newRow("base class and name on") << all << "plot" << true << true << byName;
        QTest::newRow("own class before base")
            << QStringList{derived, cls} << QString() << true << true << derived;
        // The search has to climb from DerivedView past SampleView, which has no file here, up to
        // QWidget.
        QTest::newRow("base class of base") << QStringList{QStringLiteral("QWidget")} << QString()
                                            << true << true << QStringLiteral("QWidget");
    }
    void fileChoice()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, objectName);
        QFETCH(bool, derived);
        QFETCH(bool, baseSearch);
        QFETCH(QString, expected);

        writeFiles(files);
        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        // init() has switched the search off for this row, so it is set again from the table.
        styler->setBaseClassSearch(baseSearch);
        QScopedPointer<QWidget> widget(derived ? new StylerTest::DerivedView
                                               : new StylerTest::SampleView);
        // The object name takes part in the choice of file, so it must be set before the sheet is
        // applied.
        widget->setObjectName(objectName);
        widget->setStyleSheet(kKept);
        styler->applyStyleSheet(widget.data());
        QCOMPARE(widget->styleSheet(), expected);
    }

    // The text ends at the first zero byte; a folder named like a style file is no file.
    void fileContent()
    {
        QFile file(m_dir->path() + QStringLiteral("/StylerTest___SampleView.qss"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because a QByteArray made from the bare literal would stop at the
        // first zero. The 29 bytes are 23 of style sheet, the zero, 4 of junk and the literal's
        // own closing zero.
        file.write(QByteArray("QWidget { color: red; }\0junk", 29));
        file.close();
        // The path of NestedView's style file now exists but is a folder, so a check for mere
        // existence would take it. The last comparison of this test relies on it.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("StylerTest___Inner___NestedView.qss")));

        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        StylerTest::SampleView sample;
        styler->applyStyleSheet(&sample);
        QCOMPARE(sample.styleSheet(), QStringLiteral("QWidget { color: red; }"));

        QFile utf8(m_dir->path() + QStringLiteral("/StylerTest___DerivedView.qss"));
        QVERIFY(utf8.open(QIODevice::WriteOnly));
        // The bytes C3 A9 are the UTF-8 form of U+00E9. Read as Latin-1 they would become two
        // characters, and the comparison below would fail.
        utf8.write("/* \xc3\xa9 */");
        utf8.close();
        StylerTest::DerivedView derived;
        styler->applyStyleSheet(&derived);
        QCOMPARE(derived.styleSheet(), QStringLiteral("/* \u00e9 */"));

        StylerTest::Inner::NestedView nested;
        nested.setStyleSheet(kKept);
        styler->applyStyleSheet(&nested);
        QCOMPARE(nested.styleSheet(), kKept);
    }

    // A changed folder restyles nothing until the widget is styled again.
    void folderChangeTakesEffectOnNextApply()
    {
        writeFiles({QStringLiteral("StylerTest___SampleView")});
        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        StylerTest::SampleView sample;
        styler->applyStyleSheet(&sample);
        QCOMPARE(sample.styleSheet(), QStringLiteral("StylerTest___SampleView"));

        QTemporaryDir other;
        QFile file(other.path() + QStringLiteral("/StylerTest___SampleView.qss"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text differs from the file's stem, so it tells this folder's file from the one of
        // the same name in the first folder.
        file.write("other");
        file.close();
        styler->setStyleSheetFolder(other.path());
        QCOMPARE(sample.styleSheet(), QStringLiteral("StylerTest___SampleView"));
        // The same widget is styled a second time, so a path or text remembered from the first
        // folder would show up here.
        styler->applyStyleSheet(&sample);
        QCOMPARE(sample.styleSheet(), QStringLiteral("other"));
    }

    // Every styled widget is registered, with or without a file of its own; null is ignored.
    void registersStyledWidgets()
    {
        writeFiles({QStringLiteral("StylerTest___SampleView")});
        RecordingWidgets widgets;
        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        styler->setStyledWidgets(&widgets);
        StylerTest::SampleView sample;
        StylerTest::Inner::NestedView nested;
        styler->applyStyleSheet(&sample);
        // Null is passed between the two real widgets, so if it were recorded it would stand in
        // the middle of the list.
        styler->applyStyleSheet(nullptr);
        styler->applyStyleSheet(&nested);
        // The styler outlives this function, so the local recorder is taken out before it is
        // destroyed.
        styler->setStyledWidgets(nullptr);
        // Order and number both count. The outer parentheses keep the macro from splitting its
        // arguments at the comma inside the braces.
        QCOMPARE(widgets.registered, (QList<QWidget*>{&sample, &nested}));
    }

    // Only the bool true and the exact text "true" count. QVariant::toBool() would not do as the
    // test, since it also yields true for "True" and for 1.
    void changedForPrint_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("bool true") << QVariant(true) << true;
        QTest::newRow("text true") << QVariant(QStringLiteral("true")) << true;
        QTest::newRow("capital True") << QVariant(QStringLiteral("True")) << false;
        QTest::newRow("one") << QVariant(1) << false;
        QTest::newRow("bool false") << QVariant(false) << false;
        // Setting an invalid QVariant leaves the widget without the dynamic property, so this row
        // covers a widget that was never marked.
        QTest::newRow("absent") << QVariant() << false;
    }
    void changedForPrint()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QWidget widget;
        widget.setProperty("changedforprint", value);
        QCOMPARE(Vtl15CesStyler::instance()->isChangedForPrint(&widget), expected);
    }

    void printProperties()
    {
        // A const pointer is enough for these calls: the flags live as dynamic properties on the
        // widget, not in the styler.
        const Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        QWidget widget;
        // Print starts as true, so the false found further down can only come from
        // markChangedForPrint(), which sets both properties in one call.
        styler->setPrintProperty(&widget, true);
        QCOMPARE(widget.property("print"), QVariant(true));
        styler->markChangedForPrint(&widget);
        QCOMPARE(widget.property("print"), QVariant(false));
        QCOMPARE(widget.property("changedforprint"), QVariant(true));
        QVERIFY(styler->isChangedForPrint(&widget));
        styler->setChangedForPrintProperty(&widget, false);
        QVERIFY(!styler->isChangedForPrint(&widget));

        // Null widgets are left alone.
        styler->setPrintProperty(nullptr, true);
        styler->setChangedForPrintProperty(nullptr, true);
        styler->markChangedForPrint(nullptr);
        // For null the answer is false, the same as for a widget without the mark.
        QVERIFY(!styler->isChangedForPrint(nullptr));
    }
};

VTL_TEST_MAIN(TstVtl15CesStyler)
#include "tst_vtl15cesstyler.moc"
