// Turning the size settings into a box of pixels, and scaling pictures down into a box.
#include "core/DisplayCopy.h"
#include "core/FitGeometry.h"
#include "core/TrimletDoc.h"

#include <algorithm>
#include <climits>

namespace {

// Pixels of a size setting in tenths of the unit: 0 inches, 1 centimetres, 2 pixels. Units
// outside these (an edited settings file) count as the default unit, pixels, and sizes below 0
// as 0, so no negative size reaches the fitting.
int TenthsToPixels(int nTenths, int nUnits, int nPixelsPerInch)
{
    if (nTenths <= 0)
        return 0;
    double pixels = 0;
    switch (nUnits) {
    case 0:
        pixels = double(qint64(nTenths) * nPixelsPerInch) * 0.1 + 0.5;
        break;
    case 1:
        pixels = double(qint64(nTenths) * nPixelsPerInch) * 0.03937 + 0.5;  // inches in a millimetre
        break;
    default:
        pixels = nTenths * 0.1;
        break;
    }
    return static_cast<int>(std::min(pixels, double(INT_MAX)));
}

}  // namespace

CRect CTrimletDoc::ComputePixelBox(int nHeight, int nWidth, int nUnits) const
{
    const QPoint ppi = m_host.ScreenPixelsPerInch();
    return CRect(0, 0, TenthsToPixels(nWidth, nUnits, ppi.x()), TenthsToPixels(nHeight, nUnits, ppi.y()));
}

double CTrimletDoc::FitToBox(fipImage& img, CRect rcBox, bool bBoxAsIs) const
{
    if (!m_imgFull.isValid() || !img.isValid())
        return 0.0;
    const double factor = FitFactor(img.getWidth(), img.getHeight(), rcBox, bBoxAsIs);
    if (factor >= 1.0)
        return 1.0;  // a picture that fits is never enlarged
    if (factor <= 0.0)
        return 0.0;  // a box without room: nothing is scaled
    img.rescale(FittedSide(img.getWidth(), factor), FittedSide(img.getHeight(), factor), FILTER_BILINEAR);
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
