/*
 * Draws the picture of the current check state on each paint and passes toggled on as
 * signalToggled with the button itself, so one receiver can serve several buttons.
 */
#include "Vtl15CwgBoolean.h"

#include "BooleanPictures.h"
#include "Vtl15CagScreenGeometry.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Vtl15 {

namespace {

struct PictureRow
{
    bool checked;
    const char* standard;
    const char* highDefinition;
};

constexpr PictureRow kPictures[] = {
    {true, ":/pixmaps/qssimages/boolean/bool_positive.png",
     ":/pixmaps/qssimages/boolean/hd_bool_positive.png"},
    {false, ":/pixmaps/qssimages/boolean/bool_negative.png",
     ":/pixmaps/qssimages/boolean/hd_bool_negative.png"},
};

} // namespace

Vtl15CwgBoolean::Vtl15CwgBoolean(QWidget* parent)
    : QAbstractButton(parent)
{
    // The resources must be registered before paintEvent loads a picture from them.
    registerBooleanPictures();
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, &Vtl15CwgBoolean::slotToggled);
}

QString Vtl15CwgBoolean::picture(bool checked, bool highDefinition)
{
    for (const PictureRow& row : kPictures) {
        if (row.checked == checked)
            return QString::fromLatin1(highDefinition ? row.highDefinition : row.standard);
    }
    // Not reached while kPictures has a row for both states.
    return QString();
}

void Vtl15CwgBoolean::slotToggled(bool bToggled)
{
    Q_UNUSED(bToggled)
    emit signalToggled(this);
}

void Vtl15CwgBoolean::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QPixmap image(picture(isChecked(), Vtl15CagScreenGeometry().isHighResolution()));
    QPainter painter(this);
    // Whole-pixel halves keep the picture unblurred: width 41 and image width 20 give 20 - 10 =
    // 10. A larger picture gets a negative offset and is cut.
    painter.drawPixmap(QPointF(width() / 2 - image.width() / 2, height() / 2 - image.height() / 2),
                       image);
}

} // namespace Vtl15
