#pragma once

#include "Vtl15CwgControlSignalsBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvControlSignalsBoxes.h"

#include <QtCore/QPointer>

class QShowEvent;

namespace Vtl15 {

// The recording-configuration page of mains signalling: the two control signals UR1 and UR2
// of the current point, each with its on/off flag, frequency, recorded aggregates and event
// threshold. Unchecking a signal's box switches the signal off but still stores its frequency
// and event settings. Its form is the Designer form Vtl15CwvControlSignalsBoxes.ui. GUI
// thread.
class Vtl15CwvControlSignalsBoxes : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvControlSignalsBoxes(QWidget* parent = nullptr);
    ~Vtl15CwvControlSignalsBoxes() override;

    void retranslate() override;

    Vtl15CwgControlSignalsBox* ur1Box() const { return m_ur1; }
    Vtl15CwgControlSignalsBox* ur2Box() const { return m_ur2; }

protected:
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;
    virtual void setUR1Editable(bool editable);
    virtual void setUR2Editable(bool editable);
    // The EN 50160 flag of the page's document.
    virtual bool isEn50160Recording() const;

    void showEvent(QShowEvent* event) override;

protected slots:
    void slotViewChanged();

private:
    static void bindRow(Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>& row,
                        Vtl15CwgControlSignalsBox* box);
    void connectBox(Vtl15CwgControlSignalsBox* box);

    Ui_Vtl15CwvControlSignalsBoxes m_ui{};
    QPointer<Vtl15CwgControlSignalsBox> m_ur1;
    QPointer<Vtl15CwgControlSignalsBox> m_ur2;
    Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>* m_ur1Row = nullptr;
    Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>* m_ur2Row = nullptr;
};

} // namespace Vtl15
