#pragma once

class QAbstractButton;
class QString;
class QWidget;

namespace Vtl15 {

class Vtl15CwgHistoryRange;
class Vtl15CwgHistorySelector;
class Vtl15CwgMeasurementsTableView;
class Vtl15CwsAnalysis;
class Vtl15CwvAnalysis;
class Vtl15CwvMeasurementsPreview;

namespace SemiFunctionalTestingSpace {

// The widgets the scripted runs act on, found as a user would find them on the analysis screen:
// the analysis window of its page 3 and, inside it, the history selector and range and the
// measurements preview with its table and buttons. Each answer is null while the widget is not
// there (no analysis opened, another page showing). GUI thread.
class ScriptedRunWidgets
{
public:
    // The analysis screen of the user-interface controller; made when it did not exist yet.
    static Vtl15CwsAnalysis* analysisScreen();
    static Vtl15CwvAnalysis* analysisWindow();
    static Vtl15CwgHistorySelector* historySelector();
    static Vtl15CwgHistoryRange* historyRange();
    static Vtl15CwvMeasurementsPreview* measurementsPreview();
    static Vtl15CwgMeasurementsTableView* measurementsTable();
    // A button of the measurements preview by its object name.
    static QAbstractButton* previewButton(const QString& objectName);
    // A button of the history selector by its object name.
    static QAbstractButton* selectorButton(const QString& objectName);

    // The history selector's Measurements button checked, as the runs choose the measurements.
    static void checkMeasurementsButton();
    // The history selector takes its checked button, as a click makes it do.
    static void applySelectorChoice();
};

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
