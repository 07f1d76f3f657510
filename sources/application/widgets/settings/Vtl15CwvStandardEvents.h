#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Iwv50160.h"
#include "form_Vtl15CwvStandardEvents.h"

#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

class Vtl15CwgDoubleSpinBox;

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
