#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Iwv50160.h"

#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CwgDoubleSpinBox;

// The form of the voltage events norm page: the swell, dip and interruption thresholds, the
// interruption duration limit or the bounds of the five interruption classes, and the RVC
// threshold with its hysteresis. It connects nothing; the page fills, shows and connects it.
struct Ui_Vtl15CwvStandardEvents
{
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGroupBox* groupSwells = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* SwellsThresholdLabel = nullptr;
    QLabel* label_3 = nullptr;
    Vtl15CwgDoubleSpinBox* SwellsTolerance = nullptr;
    QLabel* label_12 = nullptr;
    QGroupBox* groupInterruptions = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QLabel* InterruptionsThresholdLabel = nullptr;
    QLabel* InterruptionsThreshold_relation_5 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsTolerance = nullptr;
    QLabel* label_15 = nullptr;
    QLabel* InterruptionsThreshold_label = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit = nullptr;
    QLabel* InterruptionsThreshold_unit = nullptr;
    QLabel* InterruptionsThreshold_label_0 = nullptr;
    QLabel* InterruptionsThreshold_relation_0 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit_0u = nullptr;
    QLabel* InterruptionsThreshold_unit_0 = nullptr;
    QLabel* InterruptionsThreshold_label_1 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit_1l = nullptr;
    QLabel* InterruptionsThreshold_relation_1 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit_1u = nullptr;
    QLabel* InterruptionsThreshold_unit_1 = nullptr;
    QLabel* InterruptionsThreshold_label_2 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit_2l = nullptr;
    QLabel* InterruptionsThreshold_relation_2 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit_2u = nullptr;
    QLabel* InterruptionsThreshold_unit_2 = nullptr;
    QLabel* InterruptionsThreshold_label_3 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit_3l = nullptr;
    QLabel* InterruptionsThreshold_relation_3 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit_3u = nullptr;
    QLabel* InterruptionsThreshold_unit_3 = nullptr;
    QLabel* InterruptionsThreshold_label_4 = nullptr;
    Vtl15CwgDoubleSpinBox* InterruptionsThreshold_edit_4l = nullptr;
    QLabel* InterruptionsThreshold_relation_4 = nullptr;
    QLabel* InterruptionsThreshold_unit_4 = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupDips = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* DipsThresholdLabel = nullptr;
    QLabel* label_8 = nullptr;
    Vtl15CwgDoubleSpinBox* DipsTolerance = nullptr;
    QLabel* label_14 = nullptr;
    QGroupBox* rvc_groupBox = nullptr;
    QGridLayout* _2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_9 = nullptr;
    Vtl15CwgDoubleSpinBox* RVCTolerance = nullptr;
    QLabel* label_10 = nullptr;
    QLabel* label_11 = nullptr;
    Vtl15CwgDoubleSpinBox* RVCHysteresis = nullptr;
    QLabel* label_13 = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;

    void setupUi(QWidget* host);
    void retranslateUi(QWidget* host);
};

// The norm page of the voltage events: swell, dip, interruption and RVC thresholds, the RVC
// hysteresis and the interruption duration limits, either one limit or the five duration classes
// by norm. A class boundary is shown twice, as the upper bound of one class and the lower bound
// of the next; an edit of either changes it, and both then show it. Dip and interruption
// thresholds are held negative and shown positive. GUI thread.
class Vtl15CwvStandardEvents : public Vtl15Iwv50160
{
    Q_OBJECT

public:
    // Interruption class -> object names of its (lower, upper) bound edits; empty where the
    // class has none.
    static const Vtl15CmgMap<int, QPair<QString, QString>> s_classEdits;

    explicit Vtl15CwvStandardEvents(QWidget* parent = nullptr);
    ~Vtl15CwvStandardEvents() override;

    void retranslate() override;
    void store() override;
    void setEditable(bool editable) override;
    void load(const Norm& norm) override;

    const Ui_Vtl15CwvStandardEvents& form() const { return *m_ui; }
    // The lower (upper false) or upper bound edit of an interruption class; null where the class
    // has none. A class outside 0 to 4 logs "Invalid voltage interruption type:" and gives null.
    Vtl15CwgDoubleSpinBox* classEdit(int type, bool upper) const;

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void slotChanged();

private:
    // The class edits from the norm's class limits: each lower bound takes the range and the
    // limit of the class before, each upper bound the class's own limit within its range
    // narrowed by one step at both ends.
    void loadClassEdits(const Norm& norm);

    std::unique_ptr<Ui_Vtl15CwvStandardEvents> m_ui;
    bool m_editable = true;
};

} // namespace Vtl15
