#pragma once

#include "Vtl15Bank.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtWidgets/QFrame>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;

namespace Vtl15 {

class Vtl15CmgrVerticalRange;

// The bar above a plot with two vertical scales: one combo box per scale bank listing the
// graph's vertical ranges by their waveform's name (ranges without a waveform after a
// separator), a middle choice and a checkable "Set scale" button that opens the plot's range
// modifier. The ranges belong to the graph's range commander. GUI thread.
class Vtl15CwgrVerticalRangeChoice : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kMarginPx = 2;
    static constexpr int kSpacingPx = 2;
    static constexpr int kMiddleSpacerWidthPx = 20;
    static constexpr int kScaleButtonMinimumWidthPx = 80;
    static constexpr int kLeftMaxVisibleItems = 99;
    static constexpr int kRightMaxVisibleItems = 100;

    explicit Vtl15CwgrVerticalRangeChoice(QWidget* parent = nullptr);
    ~Vtl15CwgrVerticalRangeChoice() override;

    void setRanges(const QList<Vtl15CmgrVerticalRange*>& ranges);
    void clearRanges();
    // Null ranges are ignored.
    void addRange(Vtl15CmgrVerticalRange* range);
    void removeRange(Vtl15CmgrVerticalRange* range);
    const QList<Vtl15CmgrVerticalRange*>& ranges() const { return m_ranges; }
    // Null for a bank other than left and right.
    QComboBox* comboBox(Bank bank) const;
    QPushButton* scaleButton() const { return m_scaleButton; }
    // Moves the bank's combo box to the range (no selection when it is not offered); the change
    // is announced as a choice of the user would be.
    void setCurrentRange(Bank bank, Vtl15CmgrVerticalRange* range);
    void setMiddleChoiceVisible(bool visible);
    void setScaleButtonVisible(bool visible);
    void retranslateUi();

signals:
    void signalRangeModifierVisible(bool isVisible);
    // A null range for an entry without one.
    void signalRangeSelected(Vtl15::Bank bank, Vtl15::Vtl15CmgrVerticalRange* range);

public slots:
    void slotLeftRangeChanged(int index);
    void slotRightRangeChanged(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void refill();

    QHBoxLayout* m_layout = nullptr;
    QSpacerItem* m_leftSpacer = nullptr;
    QSpacerItem* m_middleSpacer = nullptr;
    QSpacerItem* m_rightSpacer = nullptr;
    QComboBox* m_left = nullptr;
    QComboBox* m_right = nullptr;
    QComboBox* m_middle = nullptr;
    QPushButton* m_scaleButton = nullptr;
    QList<Vtl15CmgrVerticalRange*> m_ranges;
    QMap<int, Vtl15CmgrVerticalRange*> m_indexes;
};

} // namespace Vtl15
