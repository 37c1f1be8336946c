#pragma once
// The cards the picture view shows instead of a picture: the welcome card when no picture is
// chosen, one for a folder without pictures and one for a picture that cannot be read.
#include "core/TrimletDoc.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

// The card's size in pixels on a 96 dots-per-inch screen.
QSize PlacardSize(PictureState nState);
// The colour of the card, which also fills the rest of the view.
QColor PlacardBackground(PictureState nState);

// Fills rcFill with the card's colour, then draws the card of the picture state with its
// top-left corner at origin, enlarged by scale (the screen's dots per inch / 96).
void PaintPlacard(QPainter& painter, PictureState nState, const QRect& rcFill, QPoint origin, double scale);
