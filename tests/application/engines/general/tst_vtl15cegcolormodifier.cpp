/*
 * Checks three colour helpers: one that makes a pale, opaque variant of a colour, one that
 * computes the contrast ratio of two colours, and one that darkens text until it can be read on
 * its background. The last is judged by means of the second, so a wrong ratio would also distort
 * the readability cases.
 */
#include "Vtl15CegColorModifier.h"
#include "VtlTest.h"

#include <QtGui/QColor>

using Vtl15::Vtl15CegColorModifier;

class TstVtl15CegColorModifier : public QObject
{
    Q_OBJECT

private slots:
    void pale_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("expected");

        // Only a tenth of the saturation remains, while hue and value stay: 0.8 becomes 0.08 in
        // the blue row. Its alpha of 0.5 becomes 1.
        QTest::newRow("red") << QColor::fromHsvF(0, 1, 1) << QColor::fromHsvF(0, 0.1, 1, 1);
        QTest::newRow("half-transparent blue") << QColor::fromHsvF(240.0 / 360, 0.8, 0.5, 0.5)
                                               << QColor::fromHsvF(240.0 / 360, 0.08, 0.5, 1);
        // Grey has no saturation to reduce and no hue; Qt reports the hue as -1 on both sides, so
        // the exact hue comparison still holds.
        QTest::newRow("grey") << QColor(128, 128, 128) << QColor(128, 128, 128);
    }

    void pale()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, expected);

        const QColor pale = Vtl15CegColorModifier().pale(colour);
        QCOMPARE(pale.spec(), QColor::Hsv);
        QCOMPARE(pale.hsvHueF(), expected.hsvHueF());
        // QColor keeps its components as 16-bit integers, so a scaled saturation can be off by a
        // rounding step of about 0.000015.
        QVERIFY(qAbs(pale.hsvSaturationF() - expected.hsvSaturationF()) < 1e-4);
        QVERIFY(qAbs(pale.valueF() - expected.valueF()) < 1e-4);
        QCOMPARE(pale.alphaF(), 1.0);
    }

    // The contrast ratio of the WCAG: (lighter luminance + 0.05) / (darker + 0.05), either way
    // round.
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // White has luminance 1 and black 0, which gives 1.05 / 0.05 = 21, the largest ratio there
        // is.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("equal") << QColor(0x5c, 0x5d, 0x63) << QColor(0x5c, 0x5d, 0x63) << 1.0;
        // Luminance 0.5946 against 0.7975.
        QTest::newRow("dips' cyan on a field")
            << QColor(0x00, 0xde, 0xff) << QColor(0xe4, 0xe7, 0xed) << 1.315;
    }
    void contrastRatio()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(Vtl15CegColorModifier::contrastRatio(first, second) - ratio) < 0.005,
                 qPrintable(QString::number(Vtl15CegColorModifier::contrastRatio(first, second))));
    }

    // A text colour too light for its background is darkened, its hue and saturation kept, just
    // enough to read at 4.5:1; one that reads already is kept, and so is its alpha.
    void readableOn_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("changed");
        const QColor field(0xe4, 0xe7, 0xed);
        QTest::newRow("dips' cyan") << QColor(0x00, 0xde, 0xff) << field << true;
        QTest::newRow("swells' blue") << QColor(0x00, 0xb4, 0xff) << field << true;
        QTest::newRow("yellow on white") << QColor(Qt::yellow) << QColor(Qt::white) << true;
        // Dark blue has a luminance of about 0.016, so its ratio on the field is roughly 0.8475 /
        // 0.066, or nearly 13, far above 4.5.
        QTest::newRow("dark blue kept") << QColor(0x00, 0x00, 0x80) << field << false;
        QTest::newRow("black kept") << QColor(Qt::black) << field << false;
    }
    void readableOn()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, changed);
        const QColor shown = Vtl15CegColorModifier::readableOn(text, background);
        const double ratio = Vtl15CegColorModifier::contrastRatio(shown, background);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        QCOMPARE(shown.alpha(), text.alpha());
        // Kept colours stop here, because the check for the least possible darkening would fail
        // for them: one step lighter they would still read.
        if (!changed) {
            QCOMPARE(shown.rgb(), text.rgb());
            return;
        }
        // Within the rounding of whole RGB steps.
        QVERIFY2(qAbs(shown.hsvHue() - text.hsvHue()) <= 1, qPrintable(shown.name()));
        QVERIFY2(qAbs(shown.hsvSaturation() - text.hsvSaturation()) <= 1, qPrintable(shown.name()));
        // No darker than it needs to be: one step lighter would not read.
        const QColor lighter =
            QColor::fromHsv(shown.hsvHue(), shown.hsvSaturation(), shown.value() + 1);
        // A changed colour was darkened, so there is room for value() + 1 within the range up to
        // 255.
        QVERIFY(Vtl15CegColorModifier::contrastRatio(lighter, background) < 4.5);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegColorModifier)
#include "tst_vtl15cegcolormodifier.moc"
