#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfDisplay.h"

namespace Vtl15 {

// The display options of the application option page: four check boxes over the display group
// of the edited program configuration (editedConfiguration). Without an edited configuration it
// changes nothing. GUI thread.
class Vtl15CdfDisplay : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfDisplay(QWidget* parent = nullptr);
    ~Vtl15CdfDisplay() override = default;

    void retranslate() override;
    // Sets the check boxes from the edited configuration, then writes them back (normalising).
    virtual void refresh();

public slots:
    void slotChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QCheckBox*> editors() const;
    void blockEditors(bool block);

    Ui_Vtl15CdfDisplay m_ui{};
};

} // namespace Vtl15
