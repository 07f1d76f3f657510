#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgMemoryAllocation.h"

#include <QtCore/QVector>

#include <array>

namespace Vtl15 {

// The share of the analyzer's memory card each of the four measurement points gets: one slider
// per point in tenths of a percent (0 to 1000), the share in percent and in megabytes beside it,
// and the card's total, allocated and free megabytes above. The shares together stay within the
// card: a slider moved past the free remainder stops at it. The shares are the widget's own; the
// analyzer-memory page fills and reads them, and the widget works out the card size from the
// edited and the analyzer's settings. Every refresh and every connection change emits
// signalChanged. Its form is the Designer form Vtl15CwgMemoryAllocation.ui. GUI thread.
class Vtl15CwgMemoryAllocation : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 4;
    static constexpr int kWholeCard = 1000;

    explicit Vtl15CwgMemoryAllocation(QWidget* parent = nullptr);
    ~Vtl15CwgMemoryAllocation() override;

    // Tenths of a percent.
    int value(const Vtl15CmgMeasurementPointNumber& point) const;
    // Stored as given, not shown: the caller refreshes after setting all four.
    void setValue(const Vtl15CmgMeasurementPointNumber& point, int value);
    // The card size in megabytes the settings give: the analyzer's card when the edited settings
    // are for the same kind of analyzer and the analyzer's settings are read, else the usual card
    // of the kind.
    double updateTotalMemory();
    double totalMemory() const { return m_totalMemory; }
    void refresh();
    void retranslate() override;

    QSlider* slider(int index) const { return m_sliders.at(size_t(index)); }
    QLabel* percentLabel(int index) const { return m_percentLabels.at(size_t(index)); }
    QLabel* sizeLabel(int index) const { return m_sizeLabels.at(size_t(index)); }
    QLabel* freeLabel() const { return m_ui.label_memorySpecsFreeValue; }

signals:
    void signalChanged();

public slots:
    void slotProcessValue1Change(int iValue);
    void slotProcessValue2Change(int iValue);
    void slotProcessValue3Change(int iValue);
    void slotProcessValue4Change(int iValue);
    void slotCheckBoxChanged(int iState);
    void signalConnectionChanged(bool bConnected);

private:
    void processValueChange(int index);

    QVector<int> m_values;
    double m_totalMemory = 1024.0;

    Ui_Vtl15CwgMemoryAllocation m_ui{};
    std::array<QSlider*, kPointCount> m_sliders{};
    std::array<QLabel*, kPointCount> m_percentLabels{};
    std::array<QLabel*, kPointCount> m_sizeLabels{};
};

} // namespace Vtl15
