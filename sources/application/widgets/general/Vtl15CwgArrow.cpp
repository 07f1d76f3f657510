#include "Vtl15CwgArrow.h"

#include "PictureNotice.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFormWidth = 552;
constexpr int kFormHeight = 484;

} // namespace

Vtl15CwgArrow::Vtl15CwgArrow(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgArrow"));
    resize(kFormWidth, kFormHeight);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    PictureNoticeLook look;
    look.groupLayoutName = "verticalLayout_2";
    m_text = buildPictureNotice(
        this, layout, QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_select_event.png"),
        look);
    retranslateUi();
}

void Vtl15CwgArrow::retranslateUi()
{
    if (m_text)
        m_text->setText(QCoreApplication::translate("Vtl15CwgArrow", "Select event or waveform"));
}

} // namespace Vtl15
