#include "LiveTabControls.h"

#include "Vtl15CwgComboBox.h"

#include <QtGui/QFont>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace Vtl15 {

const QList<Wire>& liveTabWires()
{
    static const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    return wires;
}

const QList<int>& liveReferenceValues()
{
    static const QList<int> values = {0, 1};
    return values;
}

const QList<int>& liveUnitValues()
{
    static const QList<int> values = {1, 0};
    return values;
}

Vtl15CwgComboBox* liveChoiceCombo(QWidget* parent, const char* name, bool tahoma)
{
    auto* combo = new Vtl15CwgComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (tahoma) {
        QFont font;
        font.setFamily(QStringLiteral("Tahoma"));
        font.setBold(false);
        font.setItalic(false);
        font.setWeight(50);
        combo->setFont(font);
    }
    return combo;
}

QLabel* liveChoiceLabel(QWidget* parent, const char* name)
{
    auto* text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return text;
}

QFrame* livePanelLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line"));
    line->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    line->setMinimumSize(kLivePanelWidth, 0);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace Vtl15
