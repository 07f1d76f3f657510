#pragma once

#include "Vtl15CetfTariffEditBase.h"
#include "ui_Vtl15CwgTariffEditWithName.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

// The rates of a zone tariff side by side with its name (at most 12 characters) and the number
// of its billing zones in use (1 to 3): morning peak, evening peak and off-peak rows (rate
// types 0, 1, 2). A finished price or name edit is announced by signalChanged; a new zone count,
// set by the user or by setZoneCount, by signalZoneCountChanged alone. Its owner calls
// retranslateUi from its own retranslation. Its form is the Designer form
// Vtl15CwgTariffEditWithName.ui. GUI thread.
class Vtl15CwgTariffEditWithName : public QFrame, public Vtl15CetfTariffEditBase
{
    Q_OBJECT

public:
    static constexpr int kNameMaximumLength = 12;

    explicit Vtl15CwgTariffEditWithName(QWidget* parent = nullptr);
    ~Vtl15CwgTariffEditWithName() override;

    // The count of the selected entry; 0 when none is selected.
    int zoneCount() const;
    // Selects the entry of that count; nothing when there is none.
    void setZoneCount(int count);
    // The count's caption, selector and separator together.
    void setZoneCountVisible(bool visible);
    QString tariffSymbol() const;
    // No signal.
    void setTariffSymbol(const QString& symbol);
    QString tariffNameCaption() const;
    void setTariffNameCaption(const QString& caption);
    QString zoneCountCaption() const;
    void setZoneCountCaption(const QString& caption);

    virtual void retranslateUi();

signals:
    void signalChanged();
    void signalZoneCountChanged();

public slots:
    void slotChanged();

private:
    static QString zoneCountText(int count);

    Ui_Vtl15CwgTariffEditWithName m_ui{};
};

} // namespace Vtl15
