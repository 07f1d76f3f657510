#include "Vtl15CwgBook.h"

#include "PictureNotice.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace Vtl15 {

namespace {

constexpr int kFormWidth = 585;
constexpr int kFormHeight = 506;
constexpr int kGroupSpacing = 12;

} // namespace

Vtl15CwgBook::Vtl15CwgBook(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgBook"));
    resize(kFormWidth, kFormHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_text = buildPictureNotice(
        this, layout,
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_no_data_to_display.png"),
        PictureNoticeLook{kGroupSpacing, QSizePolicy::Minimum, QSizePolicy::Preferred});
    retranslateUi();
}

void Vtl15CwgBook::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("Vtl15CwgBook", "No data to view"));
    if (m_text)
        m_text->setText(QCoreApplication::translate("Vtl15CwgBook", "No data to view"));
}

} // namespace Vtl15
