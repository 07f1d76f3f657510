// ctest-labels: gui
// Every picture the program names loads from its resources: each path written out in the
// sources, the style sheets and the norm catalogue, each file name the sources put after a folder
// they name, and the names the code builds at run time (the splash of the system's country, the
// measurement points of every state, the mains systems of every model, the table status icons,
// the clamps' orientation, the GPS signal, the numbered marks, the flags of the additional page).
#include "ButtonIcons.h"
#include "ModelModules.h"
#include "ScreenPictures.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStartup.h"
#include "Vtl15IcgMainModule.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>

// Every picture resource file of resources/pixmaps, registered as the program's screens do when
// they are built (Q_INIT_RESOURCE must be used outside any namespace).
static void registerEveryPictureResource()
{
    Q_INIT_RESOURCE(backgrounds);
    Q_INIT_RESOURCE(boolean);
    Q_INIT_RESOURCE(chartscale);
    Q_INIT_RESOURCE(datetimeinterval);
    Q_INIT_RESOURCE(dialogs);
    Q_INIT_RESOURCE(hardware);
    Q_INIT_RESOURCE(history);
    Q_INIT_RESOURCE(livemode);
    Q_INIT_RESOURCE(livetabs);
    Q_INIT_RESOURCE(mainwindow);
    Q_INIT_RESOURCE(memorypoints);
    Q_INIT_RESOURCE(optionpages);
    Q_INIT_RESOURCE(plotbuttons);
    Q_INIT_RESOURCE(tariffclock);
    Q_INIT_RESOURCE(timelineselector);
    Q_INIT_RESOURCE(workarea);
    Q_INIT_RESOURCE(zoomslider);
    Q_INIT_RESOURCE(zul);
    Vtl15::registerScreenPictures();
}

using namespace Vtl15;

namespace {

const QStringList kResourceFiles{
    "backgrounds.qrc", "boolean.qrc",    "chartscale.qrc",   "datetimeinterval.qrc",
    "dialogs.qrc",     "hardware.qrc",   "history.qrc",      "livemode.qrc",
    "livetabs.qrc",    "mainwindow.qrc", "memorypoints.qrc", "optionpages.qrc",
    "plotbuttons.qrc", "screens.qrc",    "tariffclock.qrc",  "timelineselector.qrc",
    "workarea.qrc",    "zoomslider.qrc", "zul.qrc"};

// The analyzer's own menu icons are listed in one table of the live-plot component, which shows
// only its zoom and close buttons (checked below); the rest of the table is not shown anywhere.
const QString kAnalyzerMenuTable = QStringLiteral("ButtonIcons.cpp");

QDir projectFolder()
{
    const QString marker = QFINDTESTDATA("../../../../sources/CMakeLists.txt");
    return QFileInfo(marker).absoluteDir().absoluteFilePath(QStringLiteral(".."));
}

struct SourceText
{
    QString file;
    QString text;
};

// The files that name pictures, with adjacent string literals joined (a path split over two
// lines is one path).
QList<SourceText> sourceTexts()
{
    static const QList<SourceText> texts = [] {
        QList<SourceText> result;
        const QDir root = projectFolder();
        const QRegularExpression adjacent(QStringLiteral("\"\\s+\""));
        const QList<QPair<QString, QStringList>> folders{
            {QStringLiteral("sources"), {"*.cpp", "*.h", "*.ui"}},
            {QStringLiteral("resources/styles"), {"*.qss"}},
            {QStringLiteral("resources/norms"), {"*.xml"}}};
        for (const auto& folder : folders) {
            QDirIterator it(root.absoluteFilePath(folder.first), folder.second, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (file.open(QIODevice::ReadOnly))
                    result.append({QFileInfo(file).fileName(),
                                   QString::fromUtf8(file.readAll()).replace(adjacent, QString())});
            }
        }
        return result;
    }();
    return texts;
}

QStringList matches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// A resource path as the code writes it, with or without the "qrc" scheme.
QString loadable(QString path)
{
    if (path.startsWith(QLatin1String("qrc:")))
        path.remove(0, 3);
    return path;
}

void addRow(const QString& path)
{
    QTest::newRow(qPrintable(path)) << path;
}

} // namespace

class TstScreenPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerEveryPictureResource();
        QVERIFY(!sourceTexts().isEmpty());
    }

    // A picture resource file added without being registered here would leave its pictures
    // unchecked.
    void everyPictureResourceFileIsRegistered()
    {
        const QDir pixmaps(projectFolder().absoluteFilePath(QStringLiteral("resources/pixmaps")));
        QStringList files = pixmaps.entryList({QStringLiteral("*.qrc")}, QDir::Files);
        files.sort();
        QStringList expected = kResourceFiles;
        expected.sort();
        QCOMPARE(files, expected);
    }

    void everyWrittenPathLoads_data()
    {
        QTest::addColumn<QString>("path");
        // After a quote, a bracket (style sheets' url) or a tag (designer files).
        const QRegularExpression written(QStringLiteral(
            "(?<=[\"(>])((?:qrc)?:/{0,3}[A-Za-z_][A-Za-z0-9_/.-]*\\.png)(?=[\")<])"));
        QSet<QString> seen;
        for (const SourceText& source : sourceTexts()) {
            for (const QString& path : matches(source.text, written)) {
                if (!seen.contains(path)) {
                    seen.insert(path);
                    addRow(path);
                }
            }
        }
        // The pictures of the dialogs, the wizard and the message catalogue are among them.
        QVERIFY(seen.contains(QStringLiteral(":/pixmaps/dialogs/generals/attention.png")));
        QVERIFY(seen.contains(QStringLiteral(":/pixmaps/qssimages/general/editanalyzer_1.png")));
        QVERIFY(seen.contains(QStringLiteral(":/pixmaps/flags/eu.png")));
        QVERIFY(seen.size() > 150);
    }

    void everyWrittenPathLoads()
    {
        QFETCH(QString, path);
        QVERIFY2(!QPixmap(loadable(path)).isNull(), qPrintable(path));
    }

    // A file name that the code puts after a folder: it loads in one of the folders the sources
    // name.
    void everyNamedFileLoadsInANamedFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("folders");
        const QRegularExpression folder(
            QStringLiteral("(?<=\")((?:qrc)?:/{0,3}[A-Za-z_][A-Za-z0-9_/.-]*/)(?=\")"));
        const QRegularExpression name(QStringLiteral("(?<=\")([a-z][A-Za-z0-9_.-]*\\.png)(?=\")"));
        QStringList folders;
        for (const SourceText& source : sourceTexts())
            folders << matches(source.text, folder);
        folders.removeDuplicates();
        QVERIFY(folders.contains(QStringLiteral(":/pixmaps/modules/configuration/menu/tabs/")));
        QSet<QString> seen;
        for (const SourceText& source : sourceTexts()) {
            if (source.file == kAnalyzerMenuTable)
                continue;
            for (const QString& file : matches(source.text, name)) {
                if (!seen.contains(file)) {
                    seen.insert(file);
                    QTest::newRow(qPrintable(file)) << file << folders;
                }
            }
        }
        QVERIFY(seen.contains(QStringLiteral("tab_icon_harmonics_voltage.png")));
        QVERIFY(seen.contains(QStringLiteral("icon_save_norm_report.png")));
    }

    void everyNamedFileLoadsInANamedFolder()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, folders);
        // Some models' pictures are only in the high-definition set, whose names the code
        // begins with "hd_".
        for (const QString& folder : folders) {
            if (!QPixmap(loadable(folder) + name).isNull()
                || !QPixmap(loadable(folder) + QStringLiteral("hd_") + name).isNull()) {
                return;
            }
        }
        QFAIL(qPrintable(name + QStringLiteral(" in none of the folders")));
    }

    void everyBuiltNameLoads_data()
    {
        QTest::addColumn<QString>("path");
        for (QLocale::Country country : {QLocale::Poland, QLocale::Germany})
            addRow(Vtl15CwsStartup::picturePath(country));
        for (bool highDefinition : {false, true}) {
            for (const QString& path : Vtl15CwsMain::iconPaths(highDefinition))
                addRow(path);
        }
        // The configuration tree's points in every state, its pages, and the other lists'
        // points.
        for (int number = 1; number <= 4; ++number) {
            for (int state = 0; state < Vtl15CwgConfigurationMenu::kStateCount; ++state)
                addRow(Vtl15CwgConfigurationMenu::pointIconFile(number, state));
            const QString n = QString::number(number);
            addRow(":/pixmaps/modules/configuration/menu/configure_registration_point_blue_" + n
                   + ".png");
            addRow(":/pixmaps/qssimages/general/memory_config_dark_point_" + n + ".png");
            addRow(":/pixmaps/modules/configuration/defaults/memory_config_point_" + n + ".png");
            addRow(":/pixmaps/qssimages/datetimeinterval/harmonogram_point_" + n + ".png");
            addRow(":/pixmaps/dialogs/generals/icon_current_settings_wireless_comm_tel_num" + n
                   + ".png");
            addRow(":/pixmaps/dialogs/generals/graph_gps_signal_" + n + ".png");
        }
        for (int page = 0; page < Vtl15CwgConfigurationMenu::kPageCount; ++page)
            addRow(Vtl15CwgConfigurationMenu::pageIconFile(page));
        // The events table's status icons, and the measurement table's with their fast-stream
        // variants and the flicker icons.
        for (const QString& path : Vtl15CmstEventsQTableModel::statusPixmapPaths(0xFF))
            addRow(path);
        const QString table =
            QStringLiteral(":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_");
        for (const char* name :
             {"time_desynch", "events", "shape_desynch", "rtc_resynch", "overflow"}) {
            addRow(table + name + "_fastStream.png");
        }
        addRow(table + "flicker_pst.png");
        addRow(table + "flicker_plt.png");
        // The clamps' orientation of each wire, and the languages of the additional page.
        for (const char* wire : {"L1", "L2", "L3", "N"}) {
            for (const char* side : {"compliant", "opposite"}) {
                addRow(QStringLiteral(":/pixmaps/dialogs/clamps/img_clapsorientation_%1_%2.png")
                           .arg(QLatin1String(wire), QLatin1String(side)));
            }
        }
        for (const char* flag : {"pl", "en", "us", "de", "ru", "uk", "cn_trad", "cn_simp"})
            addRow(QStringLiteral(":/pixmaps/languages/big/flag_icon_%1.png").arg(flag));
        // The analyzer base's tool bar in both sizes.
        for (const char* prefix : {"", "hd_"}) {
            for (const char* action :
                 {"add_new_analyser", "edit_analyser", "delete_analyser", "connect_selected"}) {
                addRow(QStringLiteral(":pixmaps/dialogs/analyzerbase/%1icon_analyzers_base_%2.png")
                           .arg(QLatin1String(prefix), QLatin1String(action)));
            }
        }
    }

    void everyBuiltNameLoads()
    {
        QFETCH(QString, path);
        QVERIFY(!path.isEmpty());
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }

    // Every installed model's picture and every mains system it offers, at every frequency.
    void everyModelsPicturesLoad()
    {
        installProgramModels(true);
        int mainsPictures = 0;
        const QList<Vtl15IcgMainModule*> modules = Vtl15CagModuleFactory::instance()->modules();
        QVERIFY(!modules.isEmpty());
        for (const Vtl15IcgMainModule* module : modules) {
            const Vtl15ImgModuleDescription* description = module->moduleDescription();
            QVERIFY2(!QPixmap(description->picture()).isNull(), qPrintable(description->picture()));
            for (int mains = 0; mains < 16; ++mains) {
                for (int frequency = 0; frequency < 4; ++frequency) {
                    const QString path =
                        description->mainsPicture(quint8(mains), quint8(frequency));
                    if (path.isEmpty())
                        continue;
                    ++mainsPictures;
                    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
                }
            }
        }
        QVERIFY(mainsPictures > 20);
    }

    // The live-plot component's buttons, normal and clicked.
    void analyzerMenuButtonsLoad()
    {
        for (Zul::ButtonIcon icon : {Zul::kIconZoomIn, Zul::kIconZoomOut, Zul::kIconCloseSubmenu}) {
            for (bool clicked : {false, true})
                QVERIFY2(!Zul::buttonIconPixmap(icon, clicked).isNull(),
                         qPrintable(QString::number(icon)));
        }
    }

    // The drawn pictures have the size their widgets show them at.
    void picturesHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("splash") << Vtl15CwsStartup::picturePath(QLocale::Germany)
                                << QSize(Vtl15CwsStartup::kWidthPx, Vtl15CwsStartup::kHeightPx);
        QTest::newRow("message") << ":/pixmaps/dialogs/generals/attention.png" << QSize(64, 64);
        QTest::newRow("configuration tree point")
            << Vtl15CwgConfigurationMenu::pointIconFile(1, 0) << QSize(32, 32);
        QTest::newRow("tab icon")
            << ":/pixmaps/modules/configuration/menu/tabs/tab_icon_harmonics_voltage.png"
            << QSize(24, 24);
        QTest::newRow("table icon")
            << ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_events.png"
            << QSize(16, 16);
        QTest::newRow("norm flag") << ":/pixmaps/flags/pl.png" << QSize(24, 16);
    }

    void picturesHaveTheirSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(QPixmap(path).size(), size);
    }
};

VTL_TEST_MAIN(TstScreenPictures)
#include "tst_screenpictures.moc"
