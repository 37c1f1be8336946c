// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Placard.h"

#include "core/TrimletDoc.h"
#include "framework/StringTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Paints the cards that stand in for a picture, each laid out at fixed positions in its own
// coordinates, in pixels at 96 dots per inch. PaintPlacard picks size, colour and content from the
// picture state, while PaintLoadingCard does the same for one fixed card. Both go through
// BeginCard, which fills the background and then saves, moves, scales and clips the painter, and
// both restore it at the end. The switches over the state in PlacardSize, PlacardBackground and
// PaintPlacard have to agree, or a card is drawn with another card's size or colour.
const QColor kText(255, 255, 255);
const QColor kSubtle(200, 210, 255);

// Sizes are in pixels, not points, so that text is in the same units as the card's rectangles and
// only the painter's scale enlarges it. Point sizes would follow the screen's resolution as well
// and outgrow their rectangles.
QFont CardFont(int nPixels, bool bBold = false, bool bItalic = false)
{
    QFont font;
    font.setPixelSize(nPixels);
    font.setBold(bBold);
    font.setItalic(bItalic);
    return font;
}

// Passing flags replaces the whole default set, so a caller that wants wrapping has to name
// Qt::TextWordWrap again. The font and pen stay set on the painter afterwards.
void DrawText(QPainter& painter, const QRectF& rc, const QString& text, const QFont& font,
              int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, const QColor& colour = kText)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rc, flags, text);
}

// A bundled icon; nothing when the resources are not part of this program.
void DrawIcon(QPainter& painter, const QRectF& rc, const QString& resource)
{
    if (!QFile::exists(resource))
        return;
    QSvgRenderer icon(resource);
    icon.render(&painter, rc);
}

void PaintWelcome(QPainter& painter)
{
    DrawText(painter, QRectF(24, 16, 470, 36), LoadString(AFX_IDS_APP_TITLE), CardFont(26, true));
    DrawText(painter, QRectF(24, 54, 470, 20), QCoreApplication::translate("Placard", "Image Reduction Quick and Easy"),
             CardFont(14, false, true));
    DrawText(painter, QRectF(24, 80, 470, 18), "Ombrel Software" /* a name, never translated */, CardFont(12), Qt::AlignLeft | Qt::AlignVCenter,
             kSubtle);
    DrawText(painter, QRectF(24, 98, 470, 18), LoadString(IDS_WEB_SITE), CardFont(12),
             Qt::AlignLeft | Qt::AlignVCenter, kSubtle);

    painter.setPen(QPen(kSubtle, 1));
    // At half a pixel a line one pixel wide covers row 130 exactly at scale 1. On a whole number,
    // antialiasing would smear it over two rows.
    painter.drawLine(QPointF(24, 130.5), QPointF(492, 130.5));
    DrawText(painter, QRectF(24, 140, 470, 22), QCoreApplication::translate("Placard", "Toolbar Buttons"), CardFont(15, true));

    // The text is kept as its untranslated source, which QT_TRANSLATE_NOOP only marks for the
    // translation tools. The lookup happens in the loop below, at each paint.
    struct Button {
        const char* icon;
        const char* text;
    };
    const Button buttons[] = {
        {":/icons/toolbar/select-originals.svg", QT_TRANSLATE_NOOP("Placard", "Select the pictures you want to process.")},
        {":/icons/toolbar/processing-options.svg", QT_TRANSLATE_NOOP("Placard", "Set the folder to save your processed pictures.")},
        {":/icons/toolbar/crop-save.svg", QT_TRANSLATE_NOOP("Placard", "Crop the picture and save it to your processed folder.")},
    };
    // The rows start at 174, 218 and 262, so the last square ends at 294, inside the card's height
    // of 314. Another row would need a taller card in PlacardSize.
    qreal y = 174;
    for (const Button& button : buttons) {
        painter.fillRect(QRectF(36, y, 32, 32), QColor(236, 233, 216));  // the tool bar's face
        DrawIcon(painter, QRectF(40, y + 4, 24, 24), button.icon);
        DrawText(painter, QRectF(84, y, 410, 32), QCoreApplication::translate("Placard", button.text), CardFont(13));
        y += 44;
    }
}

void PaintNoPictures(QPainter& painter)
{
    DrawIcon(painter, QRectF(10, 22, 36, 36), ":/icons/tree/folder-closed.svg");
    DrawText(painter, QRectF(54, 4, 179, 73),
             QCoreApplication::translate("Placard",
                                         "Click the 'Select Originals' button on the toolbar to pick a folder that contains pictures."),
             CardFont(12));
}

constexpr char kInvalidText[] = QT_TRANSLATE_NOOP("Placard", "There is a problem with this image. It cannot be viewed.");

void PaintInvalid(QPainter& painter, const QString& reason)
{
    // The same test as in PlacardSize, so the layout fits the card: 118 by 68 without a reason,
    // 300 by 88 with one.
    if (reason.isEmpty()) {
        DrawText(painter, QRectF(6, 4, 106, 60), QCoreApplication::translate("Placard", kInvalidText), CardFont(12), Qt::AlignCenter | Qt::TextWordWrap);
        return;
    }
    DrawText(painter, QRectF(8, 6, 284, 34), QCoreApplication::translate("Placard", kInvalidText), CardFont(12), Qt::AlignCenter | Qt::TextWordWrap);
    DrawText(painter, QRectF(8, 44, 284, 38), reason, CardFont(12, false, true), Qt::AlignCenter | Qt::TextWordWrap, kSubtle);
}

// Fills rcFill with colour and sets the painter up for a card of size at origin, enlarged by
// scale; the caller restores the painter when the card is drawn.
void BeginCard(QPainter& painter, const QRect& rcFill, const QColor& colour, QPoint origin, double scale, QSize size)
{
    // Filled before the painter is moved, scaled and clipped, because rcFill is in the caller's
    // coordinates and may reach beyond the card.
    painter.fillRect(rcFill, colour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Moving before scaling keeps origin itself unscaled. With origin (10, 10) and scale 1.5, the
    // card's point (24, 16) lands on (46, 34).
    painter.translate(origin);
    painter.scale(scale, scale);
    // Set after the scaling, so size is in card units. Intersecting keeps a clip the painter
    // already had.
    painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
}

}  // namespace

QSize PlacardSize(PictureState nState, const QString& reason)
{
    switch (nState) {
    case stateNoPictures:
        return {239, 81};
    case stateInvalid:
        return reason.isEmpty() ? QSize(118, 68) : QSize(300, 88);
    // Every other state gets the welcome card's size, as it gets its colour and content below.
    default:
        return {516, 314};
    }
}

QColor PlacardBackground(PictureState nState)
{
    switch (nState) {
    case stateNoPictures:
        return {0, 128, 0};
    case stateInvalid:
        return {128, 0, 0};
    default:
        return {0, 0, 128};
    }
}

void PaintPlacard(QPainter& painter, PictureState nState, const QRect& rcFill, QPoint origin, double scale, const QString& reason)
{
    BeginCard(painter, rcFill, PlacardBackground(nState), origin, scale, PlacardSize(nState, reason));
    switch (nState) {
    case stateNoPictures:
        PaintNoPictures(painter);
        break;
    case stateInvalid:
        PaintInvalid(painter, reason);
        break;
    default:
        PaintWelcome(painter);
        break;
    }
    // Undoes the save in BeginCard. Each case above has to reach this line, so none may return
    // from the function.
    painter.restore();
}

void PaintLoadingCard(QPainter& painter, const QRect& rcFill, QPoint origin, double scale)
{
    const QSize size(160, 40);
    BeginCard(painter, rcFill, PlacardBackground(stateNone), origin, scale, size);
    // The text rectangle starts 12 pixels in and is 148 wide, so it ends at the card's right edge.
    DrawText(painter, QRectF(QPointF(12, 0), QSizeF(size) - QSizeF(12, 0)), QCoreApplication::translate("Placard", "Loading..."),
             CardFont(14, false, true));
    painter.restore();
}
