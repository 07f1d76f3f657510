#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfUpdates.h"

namespace Vtl15 {

// The update options of the application option page: the online and the firmware update checks
// of the edited program configuration's updates group (editedConfiguration); refreshed only by
// its parent page. Without an edited configuration it changes nothing. GUI thread.
class Vtl15CdfUpdates : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfUpdates(QWidget* parent = nullptr);
    ~Vtl15CdfUpdates() override = default;

    void retranslate() override;
    virtual void refresh();

public slots:
    void slotChanged();

private:
    void blockEditors(bool block);

    Ui_Vtl15CdfUpdates m_ui{};
};

} // namespace Vtl15
