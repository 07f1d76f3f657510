/*
 * Assembles a framed picture with a line and a caption beneath it, and returns the caption label
 * still empty. The group box belongs to the owner and the other widgets to the group box, so Qt
 * deletes them with their parents and the caller must not delete the returned label itself.
 */
#include "PictureNotice.h"

#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

namespace Vtl15 {

namespace {

constexpr int kBoldWeight = 75;

} // namespace

QLabel* buildPictureNotice(QWidget* owner, QBoxLayout* outer, const QString& picture,
                           const PictureNoticeLook& look)
{
    // Spacing and margins already set on the caller's layout are overwritten.
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(owner);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setSizePolicy(look.groupPolicy, look.groupPolicy);
    outer->addWidget(group);

    auto* inner = new QVBoxLayout(group);
    inner->setObjectName(QString::fromLatin1(look.groupLayoutName));
    inner->setSpacing(look.groupSpacing);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* image = new QLabel(group);
    image->setObjectName(QStringLiteral("label_2"));
    // If the picture cannot be loaded the pixmap is null and the label stays blank; the rest of
    // the notice is built all the same.
    image->setPixmap(QPixmap(picture));
    image->setAlignment(Qt::AlignCenter);
    inner->addWidget(image);
    auto* line = new QFrame(group);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    inner->addWidget(line);
    auto* text = new QLabel(group);
    text->setObjectName(QStringLiteral("label_1"));
    // The caption grows no taller than its size hint, which leaves spare height to the picture.
    text->setSizePolicy(look.textHorizontalPolicy, QSizePolicy::Maximum);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setWeight(kBoldWeight);
    text->setFont(font);
    text->setAlignment(Qt::AlignCenter);
    inner->addWidget(text);
    return text;
}

} // namespace Vtl15
