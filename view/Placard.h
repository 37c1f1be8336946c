// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards the picture view shows instead of a picture: the welcome card when no picture is
// chosen, one for a folder without pictures, one for a picture that cannot be read, and one
// while a picture loads with no earlier picture to show meanwhile.
#include "core/TrimletDoc.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The card's size in pixels on a 96 dots-per-inch screen; the card of an unreadable picture
// grows to hold the reason when one is given.
QSize PlacardSize(PictureState nState, const QString& reason = {});
// The colour of the card, which also fills the rest of the view.
QColor PlacardBackground(PictureState nState);

// Fills rcFill with the card's colour, then draws the card of the picture state with its
// top-left corner at origin, enlarged by scale (the screen's dots per inch / 96). The card of an
// unreadable picture says why below its text when reason is given.
void PaintPlacard(QPainter& painter, PictureState nState, const QRect& rcFill, QPoint origin, double scale,
                  const QString& reason = {});

// Fills rcFill and draws the card that says a picture is loading, placed as PaintPlacard places its cards.
void PaintLoadingCard(QPainter& painter, const QRect& rcFill, QPoint origin, double scale);
