// ctest-labels: gui
// The pictures of the live mode: every path that the screen, its views, the phasor and composite
// plots, the range choice and the switches name loads from the program's resources at its size,
// once the widgets that use them are built, and the built widgets show them (tab icons, button
// icons, the installation indicators, the switches' marks).
#include "Vtl15Cwg3State.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15CwgpCompositePlotPhasor.h"
#include "Vtl15CwgrVerticalRangeChoice.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwvPhasor.h"
#include "VtlTest.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <limits>
#include <memory>

using namespace Vtl15;

namespace {

// The sizes are those of the stored pictures in pixels and are compared exactly, so a picture
// exchanged for one of another resolution fails even though it loads.
const QSize kTabIcon(24, 24);
const QSize kButton(24, 24);
const QSize kStandardMark(16, 16);
const QSize kHighDefinitionMark(24, 24);
const QSize kLoadCharacter(16, 16);
const QSize kProbesButton(60, 60);

// The paths the code builds in its anonymous namespaces (the tabs, the plots' buttons, the range
// choice's scale button, the measurements view's calculator switch).
struct ListedPicture
{
    // Becomes the name of the data row, so a failure report tells which picture is meant. The
    // names have to differ from each other for that.
    const char* name;
    const char* path;
    QSize size;
};

// These paths are written out a second time here. When one changes in the widgets, it has to
// change here too, or the test goes on checking the old picture.
const ListedPicture kListed[] = {
    {"tab waveforms", ":/pixmaps/modules/livemode/generals/tabs/tab_icon_scylogram.png", kTabIcon},
    {"tab time plots", ":/pixmaps/modules/livemode/generals/tabs/tab_icon_time_plots.png",
     kTabIcon},
    {"tab measurements", ":/pixmaps/modules/livemode/generals/tabs/tab_icon_measurements.png",
     kTabIcon},
    {"tab phasors", ":/pixmaps/modules/livemode/generals/tabs/tab_icon_vector_chart.png", kTabIcon},
    {"tab harmonics", ":/pixmaps/modules/livemode/generals/tabs/tab_icon_harmonics.png", kTabIcon},
    {"tab interharmonics", ":/pixmaps/modules/livemode/generals/tabs/tab_icon_interharmonics.png",
     kTabIcon},
    {"rotate left", ":/pixmaps/modules/livemode/phasor/icon_lm_rotatevectorchart_cw.png", kButton},
    {"rotate right", ":/pixmaps/modules/livemode/phasor/icon_lm_rotatevectorchart_ccw.png",
     kButton},
    {"minimap", ":/pixmaps/qssimages/zoom_slider/icon_chart_schow_navigator.png", kButton},
    {"set scale", ":/pixmaps/dialogs/generals/icon_chart_set_scale.png", kButton},
    {"energy cost calculator",
     ":/pixmaps/modules/livemode/measurements/icon_switch_tariff_calculator_view.png", kButton},
    {"probes setup", ":/pixmaps/dialogs/clamps/clamps_success.png", kProbesButton},
};

// Both checks are needed: a QIcon made from a file name is not null even if the file does not
// exist. Only asking it for a pixmap shows whether there is a picture behind it.
bool showsPicture(const QIcon& icon)
{
    return !icon.isNull() && !icon.pixmap(QSize(16, 16)).isNull();
}

} // namespace

class TstLiveModePictures : public QObject
{
    Q_OBJECT

    // The widgets that use the pictures, built once: building them makes their pictures
    // available, as in the program.
    std::unique_ptr<Vtl15CwsLiveMode> m_screen;
    std::unique_ptr<Vtl15CwvPhasor> m_phasorView;
    std::unique_ptr<Vtl15CwgpCompositePlotPhasor> m_phasorPlot;
    std::unique_ptr<Vtl15CwgpCompositePlot> m_compositePlot;
    std::unique_ptr<Vtl15CwgrVerticalRangeChoice> m_rangeChoice;
    std::unique_ptr<Vtl15CwgBoolean> m_switch;
    std::unique_ptr<Vtl15Cwg3State> m_threeState;

private slots:
    // QtTest runs this once before the test functions and their data functions, so the widgets
    // exist before the first path is asked for or loaded.
    void initTestCase()
    {
        m_screen = std::make_unique<Vtl15CwsLiveMode>();
        m_phasorView = std::make_unique<Vtl15CwvPhasor>();
        m_phasorPlot = std::make_unique<Vtl15CwgpCompositePlotPhasor>();
        m_compositePlot = std::make_unique<Vtl15CwgpCompositePlot>();
        m_rangeChoice = std::make_unique<Vtl15CwgrVerticalRangeChoice>();
        m_switch = std::make_unique<Vtl15CwgBoolean>();
        m_threeState = std::make_unique<Vtl15Cwg3State>();
    }

    // Widgets have to be destroyed while the application object still exists. Releasing them here,
    // in reverse order of their making, does not leave that to the end of the test object.
    void cleanupTestCase()
    {
        m_threeState.reset();
        m_switch.reset();
        m_rangeChoice.reset();
        m_compositePlot.reset();
        m_phasorPlot.reset();
        m_phasorView.reset();
        m_screen.reset();
    }

    // Gathers the written-out paths and those the widgets' own static functions return. The loop
    // over the installation states runs up to and including the count, so its last turn asks for a
    // state one past the valid ones.
    void everyNamedPictureLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const ListedPicture& picture : kListed)
            QTest::newRow(picture.name) << QString::fromLatin1(picture.path) << picture.size;
        // The installation states, and a state outside them, which shows the first.
        for (int state = 0; state <= Vtl15CwvPhasor::kCorrectnessCount; ++state)
            QTest::addRow("installation state %d", state)
                << Vtl15CwvPhasor::correctnessPicture(state) << kHighDefinitionMark;
        // One value for each case: not a number, positive, zero and negative. NaN is neither
        // above, below nor equal to zero, so comparing signs alone does not pick it out.
        const float characters[] = {std::numeric_limits<float>::quiet_NaN(), 2.5f, 0.0f, -2.5f};
        for (float character : characters)
            QTest::addRow("load character %g", double(character))
                << Vtl15CwvPhasor::loadCharacterPicture(character) << kLoadCharacter;
        // Runs through both sizes of both switches. The three-state loop stops before its count,
        // so unlike the installation states it asks for valid states only.
        for (bool highDefinition : {false, true}) {
            const QSize size = highDefinition ? kHighDefinitionMark : kStandardMark;
            for (bool checked : {false, true})
                QTest::addRow("switch %s%s", checked ? "on" : "off", highDefinition ? " hd" : "")
                    << Vtl15CwgBoolean::picture(checked, highDefinition) << size;
            for (int state = 0; state < Vtl15Cwg3State::stateCount(); ++state)
                QTest::addRow("three-state %d%s", state, highDefinition ? " hd" : "")
                    << Vtl15Cwg3State::picture(state, highDefinition) << size;
        }
    }

    void everyNamedPictureLoads()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // An empty path would also give a null pixmap, but the message below would then be blank.
        // Checked apart, the two failures can be told from each other.
        QVERIFY(!path.isEmpty());
        const QPixmap picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        QCOMPARE(picture.size(), size);
    }

    void theWidgetsShowTheirPictures()
    {
        QTabWidget* tabs = m_screen->tabWidget();
        // Six tabs, matching the six tab pictures in the list above. A new tab needs an entry
        // there and a new number here.
        QCOMPARE(tabs->count(), 6);
        for (int tab = 0; tab < tabs->count(); ++tab)
            QVERIFY2(showsPicture(tabs->tabIcon(tab)), qPrintable(QString::number(tab)));

        QVERIFY(showsPicture(m_phasorView->probesSetupButton()->icon()));
        // actualSize() may return less than was asked for but never more, so 60 by 60 comes back
        // only if the icon has a picture at least that large.
        QCOMPARE(m_phasorView->probesSetupButton()->icon().actualSize(QSize(60, 60)),
                 QSize(60, 60));
        for (int indicator = 0; indicator < Vtl15CwvPhasor::kIndicatorCount; ++indicator) {
            // The label is checked for null before its pixmap is read. A label that was never
            // given a picture returns a null pixmap, and the object name in the message tells
            // which indicator it was.
            const QLabel* label = m_phasorView->indicatorLabel(indicator);
            QVERIFY(label);
            QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(label->objectName()));
        }

        QVERIFY(showsPicture(m_phasorPlot->rotateLeftButton()->icon()));
        QVERIFY(showsPicture(m_phasorPlot->rotateRightButton()->icon()));
        // The minimap has a button for each corner, numbered 0 to 3, and each needs the picture.
        for (int corner = 0; corner < 4; ++corner)
            QVERIFY(showsPicture(m_compositePlot->minimapButton(corner)->icon()));
        // Found by its object name at any depth below the range choice, so renaming the button
        // breaks this test. A null result stops it before the icon is read.
        auto* scale = m_rangeChoice->findChild<QPushButton*>(QStringLiteral("ButtonSetScale"));
        QVERIFY(scale);
        QVERIFY(showsPicture(scale->icon()));
    }

    // The two switches paint their mark; an unloaded picture would leave them blank.
    void theSwitchesPaintAMark()
    {
        // The casts bring both switches to their common base class, as the list in the loop needs
        // elements of one type.
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_switch.get()),
                                        static_cast<QAbstractButton*>(m_threeState.get())}) {
            // A fixed size makes (15, 15) the middle of the button, where the mark is looked for.
            button->resize(30, 30);
            QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined content. Starting from full transparency, any alpha found
            // later was painted by the button.
            image.fill(Qt::transparent);
            // Passing only DrawChildren leaves out the window background, which the default flags
            // would draw. An opaque background would make the alpha check pass without any mark.
            button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            QVERIFY2(image.pixelColor(15, 15).alpha() > 0, button->metaObject()->className());
        }
    }
};

VTL_TEST_MAIN(TstLiveModePictures)
#include "tst_livemodepictures.moc"
