// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture view: shows the document's current picture one device pixel per picture pixel
// (on a screen scaled 2x, a picture pixel is half a logical pixel across), or a card when
// there is none, and lets the user drag, move and resize the crop rectangle. Every position
// it computes or stores, the scroll bars' included, is in displayed-picture pixels, origin at
// the picture's top-left corner, which always lies at the origin of the scrolled area; only
// Qt's events and repaints speak in logical pixels.
#include "core/DocHost.h"
#include "framework/View.h"
#include "core/CropShape.h"
#include "view/CropGeometry.h"
#include "view/DisplayImage.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <memory>

class CTrimletDoc;
class QMenu;
class QScrollBar;

class CTrimletView : public QAbstractScrollArea, public CView {
    Q_OBJECT

public:
    explicit CTrimletView(CTrimletDoc& doc, QWidget* pParent = nullptr);
    ~CTrimletView() override;

    CTrimletDoc& GetDocument() const { return m_doc; }

    // The first update also computes the document's size box in pixels; every update shows
    // the picture from its top-left corner again.
    void OnInitialUpdate();
    void OnUpdate(UpdateHint nHint, const QString* pObject);

    // The status bar's POS text, in displayed-picture pixels, and CROP text, in full-picture
    // pixels.
    QString PosPaneText() const;
    QString CropPaneText() const;
    // The CROP text with %1 and %2 for the width and height, which also sizes the pane.
    static QString CropPaneFormat();
    // What a screen reader says of the view: the picture's name and size in pixels, and the
    // crop frame's size when one is drawn; "No picture" on a card.
    QString AccessibleText() const;

    // The crop rectangle counts: more than 150 pixels, wholly inside the displayed picture.
    bool IsCropValid() const;
    // Leaves pt alone and returns true when it lies on the picture; otherwise moves it into
    // (0, 0) to (w, h), both ends allowed, and returns false.
    bool ClampToPicture(QPoint& pt) const;
    // The zone of the crop rectangle that the picture point pt grabs.
    CropZone HitTestCrop(QPoint pt) const;
    // The picture's context menu from its table; its commands travel the main window's route
    // from this view, which handles Restore, Next and Previous itself.
    std::unique_ptr<QMenu> CreateContextMenu();
    // Level by a Line: the next drag on the picture draws the line, and its release levels the
    // picture by it; Esc or a right click gives up.
    void BeginLevelLine();
    bool IsDrawingLevelLine() const { return m_bLevelLine; }

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void OnLButtonDown(QPoint point);
    void OnMouseMove(QPoint point);
    void OnLButtonUp();
    void OnRButtonDown(QPoint point);
    void OnRestore();
    // A drag of a frame with a shape: from the corner or edge opposite the one grabbed.
    void StartShapedDrag(const CRect& rc);
    // Moves the frame by (dx, dy) picture pixels, or with bGrow moves its right and bottom edges.
    void NudgeCrop(QPoint delta, bool bGrow);
    void EndLevelLine();
    // The pixels the level line covers on the screen, in device pixels of the viewport.
    QRegion LevelLineRegion() const;
    // The scroll bars and the room Size to Fit fits into, for the viewport's size and scale now.
    void OnRoomChanged();

    // Device pixels per logical pixel on the view's screen.
    qreal Ratio() const;
    // The device pixel under a logical point of the viewport.
    QPoint ToDevice(QPointF client) const;
    // The device pixels a logical region covers, and the logical pixels covering device pixels.
    QRegion ToDevice(const QRegion& region) const;
    QRegion ToLogical(const QRegion& region) const;

    bool HasPicture() const;
    // A picture is selected and nothing of it is there yet.
    bool IsLoading() const;
    QSize PictureSize() const;
    QPoint ScrollPosition() const;
    bool IsDragging() const;
    // Stores a new crop rectangle and repaints the old frame's pixels and the new one's.
    void SetCrop(const CRect& rc);
    void SetScrollSizes(QSize sizeTotal);
    void UpdateScrollBars();
    void OnScrollAction(QScrollBar* pBar, int nAction);
    void SetZoneCursor(CropZone zone);
    void PaintPicture(QPainter& painter, const QRegion& region);

    CTrimletDoc& m_doc;
    int m_nDragZone = zoneNone;  // the zone being dragged
    bool m_bCapture = false;     // the mouse is held by this view for a drag: Qt's implicit
                                 // grab delivers every move and the release here
    QPoint m_ptLast;             // during a move, the picture point last handled
    // A drag of a frame with a shape: the corner that stays, and which mouse axes size it.
    QPoint m_ptAnchor;
    DragAxes m_nDragAxes = DragAxes::both;
    bool m_bLevelLine = false;   // the next drag draws a line to level the picture by
    bool m_bLineDrawn = false;   // that line is being drawn from m_ptLineStart to m_ptLineEnd
    QPoint m_ptLineStart;        // picture points
    QPoint m_ptLineEnd;
    QSize m_sizeTotal;           // the scrolled area
    CDisplayImage m_display;
};
