#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QString>
#include <QtGui/QPixmap>

namespace Zul {

// Identifiers of the pictures of the component's tool buttons, as the button icon table holds
// them (0 to 70 without 29 and 49).
using ButtonIcon = quint8;

constexpr ButtonIcon kIconZoomIn = 17;
constexpr ButtonIcon kIconZoomOut = 18;
constexpr ButtonIcon kIconCloseSubmenu = 65;

// The states of the three-state lookup.
enum class ButtonIconState {
    Normal,
    Clicked,
    Disabled
};

// The button icon table: the resource path of every identifier's normal picture.
const Vtl15::Vtl15CmgMap<ButtonIcon, QString>& buttonIconPaths();

// The resource path of an identifier's normal picture; empty for an identifier not in the table.
QString buttonIconPath(ButtonIcon icon);

// The path of the clicked picture: "_normal.png" becomes "_clicked.png", or, in a path without
// it, ".png" becomes "_clicked.png".
QString clickedPicturePath(const QString& path);

// The path of a state: every "_clicked.png", "_normal.png" and "_disabled.png" becomes the
// state's ending; a path with none of them is used as it is.
QString statePicturePath(const QString& path, ButtonIconState state);

// The picture of an identifier, normal or clicked; a null pixmap when there is none.
QPixmap buttonIconPixmap(ButtonIcon icon, bool clicked);
// The picture of an identifier in one of three states.
QPixmap buttonIconStatePixmap(ButtonIcon icon, ButtonIconState state);
// The pictures of two identifiers side by side, the first on the left, both in the same state and
// centred on one height; a null pixmap when neither has a picture.
QPixmap buttonIconPairPixmap(ButtonIcon first, ButtonIcon second, bool clicked);

} // namespace Zul
