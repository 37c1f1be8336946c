// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TrimletView.h"

#include "core/Paths.h"
#include "core/TrimletDoc.h"
#include "framework/CommandIds.h"
#include "framework/CommandTable.h"
#include "framework/MainWnd.h"
#include "framework/PopupMenu.h"
#include "framework/ShownName.h"
#include "view/Placard.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <algorithm>
#include <cstdlib>

namespace {

// Changes every pixel of a 32-bit image in the rectangles of region with fn.
template <class Fn>
void ChangePixels(QImage& image, const QRegion& region, Fn fn)
{
    for (const QRect& rc : region) {
        for (int y = rc.top(); y <= rc.bottom(); ++y) {
            QRgb* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = rc.left(); x <= rc.right(); ++x)
                pLine[x] = fn(pLine[x]);
        }
    }
}

QRgb Inverted(QRgb rgb)
{
    return rgb ^ 0x00ffffffu;
}

// Five eighths of the brightness: the picture outside the crop rectangle stays easy to see.
QRgb Dimmed(QRgb rgb)
{
    return (rgb & 0xff000000u) | (((rgb >> 1) & 0x007f7f7fu) + ((rgb >> 3) & 0x001f1f1fu));
}

// A guide's pixel: black over a light one, white over a dark one, so it shows on any picture.
QRgb Contrasting(QRgb rgb)
{
    return qGray(rgb) > 127 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

// The crop frame drawn over an image whose origin is at offset: a dark line outside the
// rectangle, its own outline inverted, a light line inside, so that it shows on any picture
// (the inverted line alone all but vanishes on mid-grey).
void DrawCropFrame(QImage& image, const CropFrameOutlines& frame, QPoint offset)
{
    const QRect bounds = image.rect();
    ChangePixels(image, frame.outside.translated(offset).intersected(bounds), [](QRgb) { return qRgb(0, 0, 0); });
    ChangePixels(image, frame.own.translated(offset).intersected(bounds), Inverted);
    ChangePixels(image, frame.inside.translated(offset).intersected(bounds), [](QRgb) { return qRgb(255, 255, 255); });
}

}  // namespace

CTrimletView::CTrimletView(CTrimletDoc& doc, QWidget* pParent) : QAbstractScrollArea(pParent), m_doc(doc)
{
    // Every paint covers its whole region itself: the picture, the window colour beside it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setBackgroundRole(QPalette::Window);
    // Moves without a button pressed choose the cursor of the zone under the mouse.
    viewport()->setMouseTracking(true);

    for (QScrollBar* pBar : {horizontalScrollBar(), verticalScrollBar()})
        connect(pBar, &QAbstractSlider::actionTriggered, this, [this, pBar](int nAction) { OnScrollAction(pBar, nAction); });

    setFocusPolicy(Qt::StrongFocus);  // the arrow keys move the crop frame
    OnCommand(ID_PICTURE_RESTORE, [this] { OnRestore(); });
    OnCommand(ID_PICTURE_NEXT, [] {
        if (CCommandSink* pMainWnd = AfxGetMainWnd())
            pMainWnd->SendCommand(ID_VIEW_NEXT_PICTURE);
    });
    OnCommand(ID_PICTURE_PREVIOUS, [] {
        if (CCommandSink* pMainWnd = AfxGetMainWnd())
            pMainWnd->SendCommand(ID_VIEW_PREVIOUS_PICTURE);
    });
}

CTrimletView::~CTrimletView() = default;

void CTrimletView::OnInitialUpdate()
{
    SetScrollSizes(QSize(100, 100));
    OnUpdate(hintRedraw, nullptr);
    m_doc.UpdatePixelBox();
}

void CTrimletView::OnUpdate(UpdateHint nHint, const QString* /*pObject*/)
{
    // In Size to Fit the display copy stays on screen when its full picture arrives.
    if (nHint == hintFullPicture && m_doc.m_bSizeToFit)
        return;
    // A frame set by a command: the picture stays where it is scrolled to.
    if (nHint == hintCrop) {
        viewport()->update();
        return;
    }
    // The screen's colours: the same picture, converted into them anew where it is scrolled to.
    if (nHint == hintColours) {
        m_display.Reset();
        m_display.Attach(m_doc.GetDisplayImage());
        viewport()->update();
        return;
    }
    // While a picture loads, the last one stays, dimmed, as long as the document still has it.
    if (IsLoading()) {
        m_display.Attach(m_doc.GetDisplayImage());
        viewport()->update();
        return;
    }
    // The one conversion of the picture per document change; a card keeps the last
    // picture's scroll range.
    m_display.Reset();
    if (HasPicture()) {
        m_display.Attach(m_doc.GetDisplayImage());
        SetScrollSizes(PictureSize());
    }
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QString CTrimletView::PosPaneText() const
{
    // The cursor's client point is tested against the picture's size without the scroll
    // position, so a position also shows below the view while that lies within the picture.
    const QPoint client = ToDevice(viewport()->mapFromGlobal(QCursor::pos()));
    if (!QRect(QPoint(0, 0), PictureSize()).contains(client))
        return {};
    const QPoint pt = client + ScrollPosition();
    //: The status bar's position pane: %1 and %2 are the pointer's x and y in the picture.
    return tr("Pos: (%1, %2)").arg(pt.x()).arg(pt.y());
}

QString CTrimletView::CropPaneText() const
{
    if (!IsCropValid())
        return tr("No Cropping");
    // The size it has in the picture, which is what a save writes, in either display mode.
    const CRect rc = m_doc.GetCropInPicture();
    return CropPaneFormat().arg(rc.Width()).arg(rc.Height());
}

QString CTrimletView::CropPaneFormat()
{
    //: The status bar's crop pane: %1 and %2 are the crop's width and height in pixels.
    return tr("CROP: (%1, %2)");
}

QString CTrimletView::AccessibleText() const
{
    if (IsLoading())
        //: What a screen reader says of a picture still loading; %1 is its name.
        return tr("%1, loading").arg(ShownName(GetNamePart(m_doc.m_strPicturePath)));
    if (!HasPicture())
        return tr("No picture");
    const QSize size = m_doc.GetPictureSize(true);
    //: What a screen reader says of the picture: %1 its name, %2 x %3 its width and height.
    QString text = tr("%1, %2 x %3 pixels")
                       .arg(ShownName(GetNamePart(m_doc.m_strPicturePath)), QString::number(size.width()),
                            QString::number(size.height()));
    if (IsCropValid()) {
        const CRect rc = m_doc.GetCropInPicture();
        //: Follows the picture's size when a crop is drawn: %1 x %2 is the crop's width and height.
        text += tr(", crop %1 x %2").arg(rc.Width()).arg(rc.Height());
    }
    return text;
}

bool CTrimletView::IsCropValid() const
{
    return ::IsCropValid(m_doc.m_rcCrop, PictureSize());
}

bool CTrimletView::ClampToPicture(QPoint& pt) const
{
    const QSize size = PictureSize();
    if (QRect(QPoint(0, 0), size).contains(pt))
        return true;
    pt = QPoint(std::clamp(pt.x(), 0, size.width()), std::clamp(pt.y(), 0, size.height()));
    return false;
}

CropZone CTrimletView::HitTestCrop(QPoint pt) const
{
    // The bands to grab are as wide on the screen whatever its scale.
    return IsCropValid() ? HitTestZone(m_doc.m_rcCrop, pt, qRound(kGripWidth * Ratio())) : zoneNew;
}

std::unique_ptr<QMenu> CTrimletView::CreateContextMenu()
{
    std::unique_ptr<QMenu> pMenu(CreatePopupMenu(ContextMenu(IDR_PICTURE_MENU), this, this));
    // The shape chosen carries a check mark.
    for (QAction* pAction : pMenu->findChildren<QAction*>()) {
        const int nID = pAction->data().toInt();
        if (nID >= ID_CROP_SHAPE_FREE && nID <= ID_CROP_SHAPE_CUSTOM) {
            pAction->setCheckable(true);
            pAction->setChecked(nID == m_doc.CropShapeCommand());
        }
    }
    return pMenu;
}

void CTrimletView::BeginLevelLine()
{
    if (!HasPicture())
        return;
    m_bLevelLine = true;
    viewport()->setCursor(Qt::CrossCursor);
    setFocus(Qt::OtherFocusReason);  // for Esc
}

void CTrimletView::EndLevelLine()
{
    const QRegion line = LevelLineRegion();
    m_bLevelLine = false;
    m_bLineDrawn = false;
    viewport()->unsetCursor();
    viewport()->update(ToLogical(line));
}

QRegion CTrimletView::LevelLineRegion() const
{
    if (!m_bLineDrawn)
        return {};
    const QRect bounds = QRect(m_ptLineStart, m_ptLineEnd).normalized().adjusted(-3, -3, 3, 3);
    return QRegion(bounds.translated(-ScrollPosition()));
}

void CTrimletView::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(viewport());
    if (IsLoading() && m_display.IsNull()) {
        PaintLoadingCard(painter, viewport()->rect(), -ScrollPosition() / Ratio(), viewport()->logicalDpiX() / 96.0);
        return;
    }
    if (!HasPicture() && !IsLoading()) {
        PaintPlacard(painter, m_doc.GetState(), viewport()->rect(), -ScrollPosition() / Ratio(),
                     viewport()->logicalDpiX() / 96.0, m_doc.GetReadProblem());
        return;
    }
    // The picture is painted in device pixels, one to each of its pixels.
    painter.scale(1 / Ratio(), 1 / Ratio());
    PaintPicture(painter, ToDevice(pEvent->region()));
}

void CTrimletView::PaintPicture(QPainter& painter, const QRegion& region)
{
    m_display.Attach(m_doc.GetDisplayImage());  // nothing to do unless the pixels moved
    const QPoint origin = -ScrollPosition();
    const QRect rcPicture(origin, m_display.Size());

    // A rectangle that no longer fits the picture disappears, unless it is being dragged.
    CropFrameOutlines frame;
    QRegion shade;
    QRegion guides;
    if (IsLoading()) {
        shade = QRect(QPoint(0, 0), m_display.Size());
    } else if (IsCropValid() || IsDragging()) {
        frame = CropFrameParts(m_doc.m_rcCrop);
        shade = CropShadeRegion(m_doc.m_rcCrop, m_display.Size());
        if (IsDragging())
            guides = CropGuideRegion(m_doc.m_rcCrop);
    } else {
        m_doc.SetCropRect(CRect());
    }

    // Each rectangle is drawn clipped to itself: under the paint region's many-rectangle clip
    // Qt would fill span by span, which costs far more for the frame's tall narrow sides.
    const QColor background = viewport()->palette().color(viewport()->backgroundRole());
    const QRegion blank = region.subtracted(rcPicture);
    const auto fill = [&painter](const QRegion& part, const QColor& colour) {
        for (const QRect& rc : part) {
            painter.setClipRect(rc);
            painter.fillRect(rc, colour);
        }
    };
    fill(blank, background);
    // The frame's outer line may run beside the picture, over the window colour.
    fill(blank.intersected(frame.outside.translated(origin)), Qt::black);
    fill(blank.intersected(frame.own.translated(origin)), QColor(Inverted(background.rgb())));
    for (const QRect& rc : region.intersected(rcPicture)) {
        const QRect rcTile = rc.translated(-origin);
        QImage tile = m_display.Tile(rcTile);
        ChangePixels(tile, shade.intersected(rcTile).translated(-rcTile.topLeft()), Dimmed);
        DrawCropFrame(tile, frame, -rcTile.topLeft());
        ChangePixels(tile, guides.intersected(rcTile).translated(-rcTile.topLeft()), Contrasting);
        painter.setClipRect(rc);
        painter.drawImage(rc.topLeft(), tile);
    }
    if (m_bLineDrawn) {
        // A light line on a dark one, to be seen on any picture.
        painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& [colour, nWidth] : {std::pair(Qt::black, 3), std::pair(Qt::white, 1)}) {
            painter.setPen(QPen(colour, nWidth, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(m_ptLineStart + origin, m_ptLineEnd + origin);
        }
    }
}

bool CTrimletView::event(QEvent* pEvent)
{
    // On a screen of another scale the same logical size holds other device pixels.
    if (pEvent->type() == QEvent::ScreenChangeInternal) {
        OnRoomChanged();
        viewport()->update();
    }
    return QAbstractScrollArea::event(pEvent);
}

void CTrimletView::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    OnRoomChanged();
}

void CTrimletView::OnRoomChanged()
{
    UpdateScrollBars();
    // Size to Fit fits into the view as it is without scroll bars, which a fitted picture
    // never needs, whatever the picture shown now needs; in device pixels, so that a fitted
    // picture is as sharp on a scaled screen as the screen allows.
    const QSize room = maximumViewportSize() * Ratio();
    m_doc.m_rcView = CRect(0, 0, room.width(), room.height());
}

void CTrimletView::scrollContentsBy(int dx, int dy)
{
    // Moves what is shown, so that only the uncovered strip is painted, when the move is a
    // whole number of logical pixels; a move by half of one paints everything again.
    const QPointF move = QPointF(dx, dy) / Ratio();
    if (move == QPointF(move.toPoint()))
        viewport()->scroll(move.toPoint().x(), move.toPoint().y());
    else
        viewport()->update();
}

void CTrimletView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        OnLButtonDown(ToDevice(pEvent->position()));
    else if (pEvent->button() == Qt::RightButton)
        OnRButtonDown(pEvent->globalPosition().toPoint());
}

void CTrimletView::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The view holds the mouse from a press on the picture to the left button's release; a
    // move without the button means the release went elsewhere and the capture is lost.
    if (!(pEvent->buttons() & Qt::LeftButton))
        m_bCapture = false;
    const QPoint point = ToDevice(pEvent->position());
    if (m_bCapture)
        OnMouseMove(point);  // a drag: the cursor chosen before the press stays
    else if (!m_bLevelLine)
        SetZoneCursor(HitTestCrop(point + ScrollPosition()));
}

void CTrimletView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        OnLButtonUp();
}

void CTrimletView::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_bLevelLine && pEvent->key() == Qt::Key_Escape) {
        EndLevelLine();
        return;
    }
    const int nStep = pEvent->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint delta;
    switch (pEvent->key()) {
    case Qt::Key_Left: delta = QPoint(-nStep, 0); break;
    case Qt::Key_Right: delta = QPoint(nStep, 0); break;
    case Qt::Key_Up: delta = QPoint(0, -nStep); break;
    case Qt::Key_Down: delta = QPoint(0, nStep); break;
    default: break;
    }
    // Without a frame the arrows scroll the picture.
    if (delta.isNull() || !IsCropValid() || m_bCapture) {
        QAbstractScrollArea::keyPressEvent(pEvent);
        return;
    }
    NudgeCrop(delta, pEvent->modifiers() & Qt::AltModifier);
}

void CTrimletView::NudgeCrop(QPoint delta, bool bGrow)
{
    const QSize picture = m_doc.GetPictureSize(true);
    CRect rc = m_doc.GetCropInPicture();
    if (!bGrow) {
        rc.OffsetRect(std::clamp(delta.x(), -rc.left, picture.width() - rc.right),
                      std::clamp(delta.y(), -rc.top, picture.height() - rc.bottom));
    } else {
        // The side the arrow changes; a shape's other side follows it.
        const double aspect = m_doc.CropAspect();
        int nWidth = rc.Width() + delta.x();
        int nHeight = rc.Height() + delta.y();
        if (aspect > 0.0 && delta.x() != 0)
            nHeight = int(std::lround(nWidth / aspect));
        else if (aspect > 0.0)
            nWidth = int(std::lround(nHeight * aspect));
        if (nWidth < 1 || nHeight < 1 || rc.left + nWidth > picture.width() || rc.top + nHeight > picture.height())
            return;
        rc = CRect(rc.left, rc.top, rc.left + nWidth, rc.top + nHeight);
    }
    m_doc.SetCropInPicture(rc);
    m_doc.CropChanged();
}

void CTrimletView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    // Qt delivers the second press of a double click before this event; end the drag it
    // started as its release would, so Crop/Save runs without the mouse held. It runs
    // wherever the double click fell and whatever is shown: on a card the document says that
    // no picture is selected.
    OnLButtonUp();
    if (CCommandSink* pMainWnd = AfxGetMainWnd())
        pMainWnd->RunUserCommand(ID_FILE_CROP_SAVE, this, true);
}

void CTrimletView::OnLButtonDown(QPoint point)
{
    QPoint client = point;
    if (!ClampToPicture(client)) {
        m_nDragZone = zoneNone;  // beside a smaller picture: no drag
        m_bCapture = false;
        return;
    }
    m_bCapture = true;
    const QPoint pt = point + ScrollPosition();
    if (m_bLevelLine) {
        m_nDragZone = zoneNone;
        m_bLineDrawn = true;
        m_ptLineStart = m_ptLineEnd = pt;
        return;
    }
    m_nDragZone = HitTestCrop(pt);
    if (m_nDragZone == zoneMove)
        m_ptLast = pt;
    else if (m_nDragZone == zoneNew)
        SetCrop(CRect(pt.x(), pt.y(), pt.x(), pt.y()));
    if (m_doc.CropAspect() > 0.0 && m_nDragZone != zoneMove)
        StartShapedDrag(m_doc.m_rcCrop);
    // An edge or a corner changes with the first move.
}

void CTrimletView::StartShapedDrag(const CRect& rc)
{
    // The corner opposite the one grabbed stays; an edge keeps the corner at the other end of
    // its opposite edge, so the frame grows right and down along that edge.
    switch (m_nDragZone) {
    case zoneTopLeft: m_ptAnchor = QPoint(rc.right, rc.bottom); break;
    case zoneTopRight:
    case zoneTop: m_ptAnchor = QPoint(rc.left, rc.bottom); break;
    case zoneBottomLeft:
    case zoneLeft: m_ptAnchor = QPoint(rc.right, rc.top); break;
    default: m_ptAnchor = QPoint(rc.left, rc.top); break;  // new, right, bottom, bottom right
    }
    m_nDragAxes = m_nDragZone == zoneLeft || m_nDragZone == zoneRight ? DragAxes::x
        : m_nDragZone == zoneTop || m_nDragZone == zoneBottom       ? DragAxes::y
                                                                     : DragAxes::both;
}

void CTrimletView::OnMouseMove(QPoint point)
{
    QPoint pt = point + ScrollPosition();
    if (m_bLineDrawn) {
        ClampToPicture(pt);
        const QRegion before = LevelLineRegion();
        m_ptLineEnd = pt;
        viewport()->update(ToLogical(before + LevelLineRegion()));
        return;
    }
    CRect rc = m_doc.m_rcCrop;
    const double aspect = m_doc.CropAspect();
    if (m_nDragZone != zoneMove && aspect > 0.0) {
        ClampToPicture(pt);
        rc = DragAspect(m_ptAnchor, pt, aspect, PictureSize(), m_nDragAxes);
    } else if (m_nDragZone == zoneMove) {
        // Stop at the picture's borders without changing size; follow the mouse again as
        // soon as it turns back, wherever it is.
        const QSize size = PictureSize();
        int dx = pt.x() - m_ptLast.x();
        int dy = pt.y() - m_ptLast.y();
        CRect moved = rc;
        moved.OffsetRect(dx, dy);
        if (moved.right > size.width())
            dx -= moved.right - size.width();
        if (moved.bottom > size.height())
            dy -= moved.bottom - size.height();
        if (moved.left < 0)
            dx -= moved.left;
        if (moved.top < 0)
            dy -= moved.top;
        rc.OffsetRect(dx, dy);
        m_ptLast = pt;
    } else {
        ClampToPicture(pt);  // an edge may reach w and h
        const int x = pt.x();
        const int y = pt.y();
        switch (m_nDragZone) {
        case zoneTop: rc.top = y; break;
        case zoneBottom: rc.bottom = y; break;
        case zoneLeft: rc.left = x; break;
        case zoneRight: rc.right = x; break;
        case zoneTopLeft: rc.left = x; rc.top = y; break;
        case zoneTopRight: rc.right = x; rc.top = y; break;
        case zoneBottomLeft: rc.left = x; rc.bottom = y; break;
        case zoneNew:
        case zoneBottomRight: rc.right = x; rc.bottom = y; break;
        default: break;
        }
    }
    SetCrop(rc);
}

void CTrimletView::OnLButtonUp()
{
    if (m_bLineDrawn) {
        m_bCapture = false;
        const double degrees = LevellingForLine(m_ptLineStart, m_ptLineEnd);
        const bool bLine = (m_ptLineEnd - m_ptLineStart).manhattanLength() >= 4;
        EndLevelLine();
        if (bLine)
            m_doc.LevelByLine(degrees);
        return;
    }
    if (m_bCapture) {
        // The guides go with the drag.
        viewport()->update(ToLogical(CropGuideRegion(m_doc.m_rcCrop).translated(-ScrollPosition())));
        CRect rc = m_doc.m_rcCrop;
        rc.NormalizeRect();  // the frame's pixels stay the same
        m_doc.SetCropRect(rc);
        m_bCapture = false;
        m_nDragZone = zoneNone;
    }
    if (!IsCropValid())
        SetCrop(CRect());
}

void CTrimletView::OnRButtonDown(QPoint globalPoint)
{
    if (m_bLevelLine) {  // gives up the line
        if (!m_bCapture)
            EndLevelLine();
        return;
    }
    // Only over a picture, and not in the middle of a drag.
    if (!HasPicture() || m_bCapture)
        return;
    CreateContextMenu()->exec(globalPoint);
}

void CTrimletView::OnRestore()
{
    // Reads the picture again from its file, which undoes what was not written to it.
    m_doc.ReloadPicture();
}

qreal CTrimletView::Ratio() const
{
    return viewport()->devicePixelRatio();
}

QPoint CTrimletView::ToDevice(QPointF client) const
{
    return QPoint(qFloor(client.x() * Ratio()), qFloor(client.y() * Ratio()));
}

QRegion CTrimletView::ToDevice(const QRegion& region) const
{
    QRegion device;
    for (const QRect& rc : region)
        device += QRectF(QPointF(rc.topLeft()) * Ratio(), QSizeF(rc.size()) * Ratio()).toAlignedRect();
    return device;
}

QRegion CTrimletView::ToLogical(const QRegion& region) const
{
    QRegion logical;
    for (const QRect& rc : region)
        logical += QRectF(QPointF(rc.topLeft()) / Ratio(), QSizeF(rc.size()) / Ratio()).toAlignedRect();
    return logical;
}

bool CTrimletView::HasPicture() const
{
    const PictureState nState = m_doc.GetState();
    return (nState == stateOriginal || nState == stateProcessed) && !IsLoading();
}

bool CTrimletView::IsLoading() const
{
    return m_doc.GetLoadState() == LoadState::loading;
}

QSize CTrimletView::PictureSize() const
{
    const fipImage& img = m_doc.GetDisplayImage();
    if (!HasPicture() || !img.isValid())
        return {0, 0};
    return QSize(static_cast<int>(img.getWidth()), static_cast<int>(img.getHeight()));
}

QPoint CTrimletView::ScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

bool CTrimletView::IsDragging() const
{
    return m_bCapture && m_nDragZone != zoneNone;
}

void CTrimletView::SetCrop(const CRect& rc)
{
    if (rc == m_doc.m_rcCrop)
        return;
    // The old frame's pixels, the new one's, and those passing between dimmed and clear.
    const QSize picture = PictureSize();
    QRegion changed = CropFrameRegion(m_doc.m_rcCrop) + CropFrameRegion(rc);
    if (IsDragging())
        changed += CropGuideRegion(m_doc.m_rcCrop) + CropGuideRegion(rc);
    changed += CropShadeRegion(m_doc.m_rcCrop, picture).xored(CropShadeRegion(rc, picture));
    viewport()->update(ToLogical(changed.translated(-ScrollPosition())));
    m_doc.SetCropRect(rc);
}

void CTrimletView::SetScrollSizes(QSize sizeTotal)
{
    m_sizeTotal = sizeTotal;
    UpdateScrollBars();
}

void CTrimletView::UpdateScrollBars()
{
    // A scroll bar only along a side the picture does not fit; one bar takes room from the
    // other side, which may then need its bar too.
    const QSize room = maximumViewportSize() * Ratio();
    const int nBarWidth = qRound(verticalScrollBar()->sizeHint().width() * Ratio());
    const int nBarHeight = qRound(horizontalScrollBar()->sizeHint().height() * Ratio());
    bool bHorz = m_sizeTotal.width() > room.width();
    bool bVert = m_sizeTotal.height() > room.height();
    bVert = bVert || (bHorz && m_sizeTotal.height() > room.height() - nBarHeight);
    bHorz = bHorz || (bVert && m_sizeTotal.width() > room.width() - nBarWidth);
    const QSize client(room.width() - (bVert ? nBarWidth : 0), room.height() - (bHorz ? nBarHeight : 0));

    // The thumb shows the visible part; a page (see OnScrollAction) is a tenth of the whole
    // and a line a tenth of a page.
    const auto setUp = [](QScrollBar* pBar, int nTotal, int nVisible) {
        pBar->setRange(0, std::max(0, nTotal - nVisible));
        pBar->setPageStep(std::max(1, nVisible));
        pBar->setSingleStep(nTotal / 10 / 10);
    };
    setUp(horizontalScrollBar(), m_sizeTotal.width(), client.width());
    setUp(verticalScrollBar(), m_sizeTotal.height(), client.height());
}

void CTrimletView::OnScrollAction(QScrollBar* pBar, int nAction)
{
    // A click in the trough or Page Up / Down moves by a tenth of the picture, not by what
    // the thumb shows.
    const int nTotal = (pBar == horizontalScrollBar() ? m_sizeTotal.width() : m_sizeTotal.height());
    if (nAction == QAbstractSlider::SliderPageStepAdd)
        pBar->setSliderPosition(pBar->value() + nTotal / 10);
    else if (nAction == QAbstractSlider::SliderPageStepSub)
        pBar->setSliderPosition(pBar->value() - nTotal / 10);
}

void CTrimletView::SetZoneCursor(CropZone zone)
{
    switch (zone) {
    case zoneMove: viewport()->setCursor(Qt::SizeAllCursor); break;
    case zoneTop:
    case zoneBottom: viewport()->setCursor(Qt::SizeVerCursor); break;
    case zoneLeft:
    case zoneRight: viewport()->setCursor(Qt::SizeHorCursor); break;
    case zoneTopLeft:
    case zoneBottomRight: viewport()->setCursor(Qt::SizeFDiagCursor); break;
    case zoneTopRight:
    case zoneBottomLeft: viewport()->setCursor(Qt::SizeBDiagCursor); break;
    default: viewport()->unsetCursor(); break;  // the window's ordinary cursor
    }
}
