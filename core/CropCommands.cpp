// SPDX-License-Identifier: GPL-3.0-or-later
// The crop frame's commands of the document: its shape, its exact numbers, the frame inside
// a levelled picture, and levelling by a line drawn on the picture.
#include "core/CropShape.h"
#include "core/TrimletDoc.h"
#include "framework/CommandIds.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct ShapeCommand {
    int nID;
    CropShape shape;
};

// The shapes offered by name; any other ratio is a custom one.
constexpr ShapeCommand kShapes[] = {
    {ID_CROP_SHAPE_FREE, {}},
    {ID_CROP_SHAPE_ORIGINAL, {CropShape::original}},
    {ID_CROP_SHAPE_1_1, {CropShape::ratio, 1, 1}},
    {ID_CROP_SHAPE_4_5, {CropShape::ratio, 4, 5}},
    {ID_CROP_SHAPE_3_2, {CropShape::ratio, 3, 2}},
    {ID_CROP_SHAPE_4_3, {CropShape::ratio, 4, 3}},
    {ID_CROP_SHAPE_16_9, {CropShape::ratio, 16, 9}},
};

}  // namespace

double CTrimletDoc::CropAspect() const
{
    // The picture's own ratio is that of the picture before a levelling enlarged it.
    const QSize picture = m_nAngle != 0 && m_sizeUnlevelled.isValid() ? m_sizeUnlevelled : FullSize();
    return ::CropAspect(m_cropShape, picture, m_bShapeTurned);
}

int CTrimletDoc::CropShapeCommand() const
{
    const auto* pFound = std::find_if(std::begin(kShapes), std::end(kShapes), [this](const ShapeCommand& c) { return c.shape == m_cropShape; });
    return pFound == std::end(kShapes) ? ID_CROP_SHAPE_CUSTOM : pFound->nID;
}

void CTrimletDoc::CropChanged()
{
    m_host.UpdateAllViews(hintCrop);
}

void CTrimletDoc::OnCropShape(int nCommand)
{
    const auto* pFound = std::find_if(std::begin(kShapes), std::end(kShapes), [nCommand](const ShapeCommand& c) { return c.nID == nCommand; });
    if (pFound == std::end(kShapes)) {
        // Custom: its ratio is typed in Crop Size.
        RunCropSize(CropShapeCommand() == ID_CROP_SHAPE_CUSTOM ? m_cropShape : CropShape{CropShape::ratio, 5, 4}, true);
        return;
    }
    m_cropShape = pFound->shape;
    if (!m_rcCrop.IsRectEmpty())
        SetCropInPicture(FitAspect(GetCropInPicture(), CropAspect()));
    CropChanged();
}

void CTrimletDoc::OnTurnCropShape()
{
    m_bShapeTurned = !m_bShapeTurned;
    if (!m_rcCrop.IsRectEmpty()) {
        // The frame turns about its centre, as much of it as the picture holds.
        const CRect rc = GetCropInPicture();
        const QSize picture = FullSize();
        const int nCentreX = (rc.left + rc.right) / 2;
        const int nCentreY = (rc.top + rc.bottom) / 2;
        const CRect turned(nCentreX - rc.Height() / 2, nCentreY - rc.Width() / 2, nCentreX - rc.Height() / 2 + rc.Height(),
                           nCentreY - rc.Width() / 2 + rc.Width());
        const double aspect = CropAspect() > 0.0 ? CropAspect() : double(rc.Height()) / std::max(1, rc.Width());
        SetCropInPicture(FitAspect(CRect::Intersect(turned, CRect(0, 0, picture.width(), picture.height())), aspect));
    }
    CropChanged();
}

void CTrimletDoc::OnCropSize()
{
    RunCropSize(m_cropShape, false);
}

void CTrimletDoc::RunCropSize(const CropShape& shape, bool bCustom)
{
    if (!WaitForFullPicture() || !m_imgFull.isValid())
        return;
    CropSizeDialogFields fields;
    fields.m_sizePicture = FullSize();
    fields.m_bShapeTurned = m_bShapeTurned;
    fields.m_shape = shape;
    fields.m_bCustom = bCustom;
    const CRect rc = m_rcCrop.IsRectEmpty() ? CRect(0, 0, fields.m_sizePicture.width(), fields.m_sizePicture.height()) : GetCropInPicture();
    fields.m_nX = rc.left;
    fields.m_nY = rc.top;
    fields.m_nWidth = rc.Width();
    fields.m_nHeight = rc.Height();
    if (!m_host.RunDialog(fields))
        return;
    m_cropShape = fields.m_shape;
    const CRect picture(0, 0, fields.m_sizePicture.width(), fields.m_sizePicture.height());
    SetCropInPicture(CRect::Intersect(CRect(fields.m_nX, fields.m_nY, fields.m_nX + fields.m_nWidth, fields.m_nY + fields.m_nHeight), picture));
    CropChanged();
}

void CTrimletDoc::OnCropAwayCorners()
{
    if (!WaitForFullPicture() || !m_imgFull.isValid())
        return;
    const QSize canvas = FullSize();
    const bool bLevelled = m_nAngle != 0 && m_sizeUnlevelled.isValid();
    const QRectF largest = LargestInTurned(bLevelled ? m_sizeUnlevelled : canvas, bLevelled ? m_nAngle : 0.0, CropAspect());
    // A pixel in from the turned picture's edge, whose pixels are blended with the corners.
    const CRect inside = PixelsInside(largest, canvas, bLevelled ? 1 : 0);
    SetCropInPicture(FitAspect(inside, CropAspect()));
    CropChanged();
}

void CTrimletDoc::OnLevelByLine()
{
    if (!WaitForFullPicture() || !m_imgFull.isValid())
        return;
    m_host.BeginLevelLine();
    m_host.ShowStatusMessage(tr("Drag along a line in the picture that should be level or upright. Esc cancels."));
}

void CTrimletDoc::LevelByLine(double degrees)
{
    const int nWanted = m_nAngle + int(std::lround(degrees));
    const int nAngle = std::clamp(nWanted, -10, 10);
    if (nAngle != m_nAngle)
        LevelPicture(nAngle);
    if (nWanted != nAngle)
        //: %1 is the levelling in degrees the line asked for, %2 the one made.
        m_host.MessageBox(tr("The line asks for a levelling of %1 degrees. A picture is levelled by 10 degrees at most either way, "
                             "so it was levelled by %2 degrees.")
                              .arg(nWanted)
                              .arg(nAngle));
    if (m_nAngle != 0)
        m_host.ShowStatusMessage(tr("Crop Away Corners frames the levelled picture without its empty corners."));
}
