// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the size settings into a box of pixels, and scaling pictures down into a box.
#include "core/BandedRescale.h"
#include "core/DisplayCopy.h"
#include "core/FitGeometry.h"
#include "core/TrimletDoc.h"

#include <algorithm>
#include <climits>

namespace {

// Pixels of a size setting in tenths of the unit. Units outside the three count as the
// default unit, pixels, and sizes below 0 as 0, so no negative size reaches the fitting.
int TenthsToPixels(int nTenths, SizeUnits nUnits, int nPixelsPerInch)
{
    if (nTenths <= 0)
        return 0;
    double pixels = 0;
    switch (nUnits) {
    case unitsInches:
        pixels = double(qint64(nTenths) * nPixelsPerInch) * 0.1 + 0.5;
        break;
    case unitsCentimeters:
        pixels = double(qint64(nTenths) * nPixelsPerInch) * 0.03937 + 0.5;  // inches in a millimetre
        break;
    default:
        pixels = nTenths * 0.1;
        break;
    }
    return static_cast<int>(std::min(pixels, double(INT_MAX)));
}

}  // namespace

CRect CTrimletDoc::ComputePixelBox(int nHeight, int nWidth, SizeUnits nUnits) const
{
    const QPoint ppi = m_host.ScreenPixelsPerInch();
    return CRect(0, 0, TenthsToPixels(nWidth, nUnits, ppi.x()), TenthsToPixels(nHeight, nUnits, ppi.y()));
}

void CTrimletDoc::UpdatePixelBox()
{
    m_rcPixelBox = ComputePixelBox(m_nHeight, m_nWidth, m_nUnits);
}

double CTrimletDoc::FitToBox(fipImage& img, const CRect& rc, fipImage& target, CRect rcBox, bool bBoxAsIs) const
{
    const unsigned width = unsigned(rc.Width());
    const unsigned height = unsigned(rc.Height());
    double factor = m_imgFull.isValid() && img.isValid() ? FitFactor(width, height, rcBox, bBoxAsIs) : 0.0;
    if (factor >= 1.0)
        factor = 1.0;  // an area that fits is never enlarged
    if (factor <= 0.0)
        factor = 0.0;  // a box without room: nothing is scaled
    const bool bScaled = factor > 0.0 && factor < 1.0 &&
                         RescaleArea(img, rc, FittedSide(width, factor), FittedSide(height, factor), FILTER_BILINEAR, target);
    if (!bScaled)
        img.copySubImage(target, rc.left, rc.top, rc.right, rc.bottom);
    return factor;
}

void CTrimletDoc::FitDisplayCopy()
{
    if (!m_imgFull.isValid()) {
        m_dScale = 0.0;
        return;
    }
    const QSize sizeFull(int(m_imgFull.getWidth()), int(m_imgFull.getHeight()));
    MakeDisplayCopy(m_imgFull, DisplaySize(sizeFull, m_rcView, m_dScale), m_imgFit);
}
