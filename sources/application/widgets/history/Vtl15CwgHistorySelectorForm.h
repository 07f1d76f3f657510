#pragma once

#include <QtCore/QCoreApplication>

class QGroupBox;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Vtl15 {

// The widgets of the selector of the four analysis views: the "Analysis results" group with its
// four exclusive tool buttons. It builds and names them and sets their texts (context
// "Vtl15CwgHistorySelector"); the widgets belong to the selector they are built on.
class Vtl15CwgHistorySelectorForm
{
    Q_DECLARE_TR_FUNCTIONS(Vtl15CwgHistorySelector)

public:
    static constexpr int kButtonMinimumWidthPx = 150;
    static constexpr int kButtonHeightPx = 50;
    static constexpr int kIconSizePx = 24;

    // Builds the widgets on selector, sets the texts, then connects the selector's slots by name.
    void setupUi(QWidget* selector);
    // The group title, the button texts and their shortcuts.
    void retranslateUi(QWidget* selector);

    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QToolButton* toolButton_General = nullptr;
    QToolButton* toolButton_Measurements = nullptr;
    QToolButton* toolButton_Events = nullptr;
    QToolButton* toolButton_Settings = nullptr;
};

} // namespace Vtl15
