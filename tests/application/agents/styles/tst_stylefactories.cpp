// ctest-labels: gui
#include "Vtl15CagDesktopStyleSheetPathProvider.h"
#include "Vtl15CagDesktopTableHeaderStyle.h"
#include "Vtl15CagScreenGeometry.h"
#include "Vtl15CagStyleSheetPathFactory.h"
#include "Vtl15CagTableHeaderStyleFactory.h"
#include "VtlTest.h"

#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFormat>

using namespace Vtl15;

namespace {

// A screen of a given size, judged by the real large-screen rule.
class FixedScreen final : public Vtl15CagScreenGeometry
{
public:
    explicit FixedScreen(const QSize& size)
        : m_size(size)
    {
    }

    // Only the rectangle is replaced here, so isHighResolution() still applies the base class's
    // own rule to the size the test row gives.
    QRect geometry() const override { return QRect(QPoint(0, 0), m_size); }

private:
    QSize m_size;
};

} // namespace

class TstStyleFactories : public QObject
{
    Q_OBJECT

private slots:
    void styleSheetFactoryGivesNewDesktopProviders()
    {
        std::unique_ptr<Vtl15IagStyleSheetPathProvider> first;
        std::unique_ptr<Vtl15IagStyleSheetPathProvider> second;
        {
            // The factory is destroyed at the end of this block while both providers live on, so
            // every check below also shows that a provider needs nothing from its factory after
            // create().
            Vtl15CagStyleSheetPathFactory factory;
            first = factory.create();
            second = factory.create();
        }
        QVERIFY(first && second);
        // Each unique_ptr owns and deletes its object. If create() returned the same object twice,
        // it would be deleted twice when the test ends.
        QVERIFY(first.get() != second.get());
        QVERIFY(dynamic_cast<Vtl15CagDesktopStyleSheetPathProvider*>(first.get()));
        // A new provider starts at code 0, so the two paths below are those of row "0" in
        // styleSheetPathsByCode_data().
        QCOMPARE(first->currentCode(), 0);
        QCOMPARE(first->styleSheetPath(), QString("file:///:/styles/desktop/styles.qss"));
        QCOMPARE(first->extraStyleSheetFolder(), QString(":/styles/desktop/extra"));
    }

    void styleSheetPathsByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("extra");

        QTest::newRow("0") << 0 << "file:///:/styles/desktop/styles.qss"
                           << ":/styles/desktop/extra";
        // Codes 44 and 126 share one sheet and one extra folder; 82 stands for the codes without
        // their own entry, which fall back to the paths of code 0.
        QTest::newRow("China") << 44 << "file:///:/styles/desktop/styles_china.qss"
                               << ":/styles/desktop/extraChina";
        QTest::newRow("Macau") << 126 << "file:///:/styles/desktop/styles_china.qss"
                               << ":/styles/desktop/extraChina";
        QTest::newRow("other code") << 82 << "file:///:/styles/desktop/styles.qss"
                                    << ":/styles/desktop/extra";
    }

    void styleSheetPathsByCode()
    {
        QFETCH(int, code);
        QFETCH(QString, sheet);
        QFETCH(QString, extra);

        Vtl15CagDesktopStyleSheetPathProvider provider;
        // Both paths follow from the code last set, so it has to be set before they are read.
        provider.setCurrentCode(code);
        QCOMPARE(provider.currentCode(), code);
        QCOMPARE(provider.styleSheetPath(), sheet);
        QCOMPARE(provider.extraStyleSheetFolder(), extra);
    }

    void headerStyleIsABoldTemplateWithTheMarker()
    {
        std::unique_ptr<Vtl15IagStyle> first;
        std::unique_ptr<Vtl15IagStyle> second;
        {
            Vtl15CagTableHeaderStyleFactory factory;
            first = factory.create();
            second = factory.create();
        }
        QVERIFY(first && second);
        QVERIFY(first.get() != second.get());
        QVERIFY(dynamic_cast<Vtl15CagDesktopTableHeaderStyle*>(first.get()));

        const QString text = first->text();
        // The caption replaces each occurrence of the marker. With two markers "U L1" would appear
        // twice, and with none the header would show no caption.
        QCOMPARE(text.count("##V##"), 1);
        QVERIFY(text.contains("HTML 4.0"));
        QVERIFY(text.contains(
            "<body style=\" font-family:'Sans Serif'; font-size:8pt; font-weight:bold; "
            "font-style:normal;\">"));
        // What the header view makes of it: the caption in bold 8-point Sans Serif.
        QTextDocument document;
        // QString::replace() changes the string in place, so the constant template is copied
        // first.
        QString filled = text;
        document.setHtml(filled.replace("##V##", "U L1"));
        QCOMPARE(document.toPlainText(), QString("U L1"));
        // The first begin() gives the first text block, the second the first run of equally
        // formatted text in it. The format checked is therefore that of the caption's opening
        // characters.
        const QTextCharFormat format = document.begin().begin().fragment().charFormat();
        QCOMPARE(format.fontWeight(), int(QFont::Bold));
        QCOMPARE(format.fontPointSize(), 8.0);
        QCOMPARE(format.fontFamily(), QString("Sans Serif"));
        const QTextBlockFormat block = document.begin().blockFormat();
        QCOMPARE(block.topMargin(), 5.0);
        QCOMPARE(block.bottomMargin(), 5.0);
        QCOMPARE(block.leftMargin(), 2.0);
        QCOMPARE(block.rightMargin(), 2.0);
    }

    void fitsScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fits");

        // Both limits are inclusive and both must hold: 1680 x 1050 fits, while one pixel less in
        // either direction does not.
        QTest::newRow("1680 x 1050") << QSize(1680, 1050) << true;
        QTest::newRow("1679 x 1050") << QSize(1679, 1050) << false;
        QTest::newRow("1680 x 1049") << QSize(1680, 1049) << false;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << true;
        // A default QSize is -1 x -1, so the rectangle built from it has negative sides and fails
        // both minimums without a special case.
        QTest::newRow("no screen") << QSize() << false;
    }

    void fitsScreen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fits);

        // The factory is given a function that makes the screen geometry. The size is captured by
        // value, so it is valid whenever the factory calls the function.
        const Vtl15CagTableHeaderStyleFactory factory(
            [size] { return std::make_unique<FixedScreen>(size); });
        QCOMPARE(factory.fitsScreen(), fits);
    }

    void screenGeometryReadsTheFirstScreen()
    {
        // first() must not be called on an empty list; QVERIFY leaves the test before that
        // happens.
        QVERIFY(!QGuiApplication::screens().isEmpty());
        const QRect first = QGuiApplication::screens().first()->geometry();
        Vtl15CagScreenGeometry geometry;
        QCOMPARE(geometry.geometry(), first);
        // The limits are repeated here because the real screen's size differs between machines, so
        // the expected answer has to be worked out at run time.
        const bool large = first.width() >= 1680 && first.height() >= 1050;
        QCOMPARE(geometry.isHighResolution(), large);
        QCOMPARE(Vtl15CagTableHeaderStyleFactory().fitsScreen(), large);
    }
};

VTL_TEST_MAIN(TstStyleFactories)
#include "tst_stylefactories.moc"
