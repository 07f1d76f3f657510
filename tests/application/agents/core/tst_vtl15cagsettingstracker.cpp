// ctest-labels: gui
#include "Vtl15CagSettingsTracker.h"
#include "VtlTest.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolBar>

using namespace Vtl15;

// Two windows are used so that the position read back can only come from the settings: the first
// window writes its state and the second has only ever had its bar at the top.
class TstVtl15CagSettingsTracker : public QObject
{
    Q_OBJECT

private slots:
    void toolBarStateRoundTrip()
    {
        QTemporaryDir dir;
        // Declared after the directory, so it is destroyed first and writes its file while the
        // directory still exists.
        QSettings settings(dir.path() + QStringLiteral("/window.ini"), QSettings::IniFormat);
        Vtl15CagSettingsTracker& tracker = *Vtl15CagSettingsTracker::instance();

        QMainWindow window;
        QToolBar* bar = window.addToolBar(QStringLiteral("bar"));
        // QMainWindow's saved state identifies tool bars by object name, so the second window's
        // bar must carry the same one.
        bar->setObjectName(QStringLiteral("bar"));
        window.show();
        // Without a stored state the tool bars stay as they are.
        tracker.restoreToolBarState(&window, settings);
        QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);

        window.removeToolBar(bar);
        window.addToolBar(Qt::LeftToolBarArea, bar);
        // removeToolBar() hides the bar and adding it again does not show it.
        bar->show();
        tracker.saveToolBarState(&window, settings);
        const QString stored = settings.value(QStringLiteral("ToolBar")).toString();
        // The value is the hex text of the state saved with version 0.
        QCOMPARE(QByteArray::fromHex(stored.toLatin1()), window.saveState(0));

        QMainWindow restored;
        QToolBar* other = restored.addToolBar(QStringLiteral("bar"));
        other->setObjectName(QStringLiteral("bar"));
        tracker.restoreToolBarState(&restored, settings);
        QCOMPARE(restored.toolBarArea(other), Qt::LeftToolBarArea);

        // A null window must neither overwrite nor clear the stored text.
        tracker.saveToolBarState(nullptr, settings);
        tracker.restoreToolBarState(nullptr, settings);
        QCOMPARE(settings.value(QStringLiteral("ToolBar")).toString(), stored);
    }
};

VTL_TEST_MAIN(TstVtl15CagSettingsTracker)
#include "tst_vtl15cagsettingstracker.moc"
