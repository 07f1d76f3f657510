#pragma once

#include <QtWidgets/QSizePolicy>

class QBoxLayout;
class QLabel;
class QString;
class QWidget;

namespace Vtl15 {

// The look of the empty-page notices (arrow, book): an untitled group box filling the outer
// layout, holding a centred picture, a sunken line and a bold "Tahoma" text below.
struct PictureNoticeLook
{
    int groupSpacing = 5;
    QSizePolicy::Policy groupPolicy = QSizePolicy::MinimumExpanding;
    QSizePolicy::Policy textHorizontalPolicy = QSizePolicy::Minimum;
    // The name of the group box's layout: the next free one beside the owner's own.
    const char* groupLayoutName = "verticalLayout";
};

// Builds the notice into outer on owner and gives back the text label, whose text the owner
// sets when it retranslates.
QLabel* buildPictureNotice(QWidget* owner, QBoxLayout* outer, const QString& picture,
                           const PictureNoticeLook& look);

} // namespace Vtl15
