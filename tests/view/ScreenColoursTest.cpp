// SPDX-License-Identifier: GPL-3.0-or-later
// The view shows every picture in the screen's colours, converted from its own profile (sRGB
// when it has none): the display copy of Size to Fit when it is made, the full picture of
// True Size as it is painted.
#include "ViewFixture.h"
#include "support/ColourReference.h"
#include "core/ColourProfiles.h"
#include "core/PictureMetadata.h"

#include <QColorSpace>

namespace {

const std::vector<int> kColours = {0xbe463c, 0x46aa50, 0x808080};

// A picture of the colours side by side, each in a stripe of its own, with the profile icc.
fipImage Stripes(const QByteArray& icc)
{
    constexpr unsigned kStripe = 300;
    fipImage img(FIT_BITMAP, kStripe * unsigned(kColours.size()), 200, 24);
    for (unsigned y = 0; y < img.getHeight(); ++y) {
        for (unsigned x = 0; x < img.getWidth(); ++x) {
            const int colour = kColours[x / kStripe];
            RGBQUAD pixel{BYTE(colour), BYTE(colour >> 8), BYTE(colour >> 16), 0};
            img.setPixelColor(x, y, &pixel);
        }
    }
    PictureMetadata metadata;
    metadata.icc = icc;
    AttachMetadata(img, metadata);
    return img;
}

class ScreenColours : public ViewTest {
protected:
    void TearDown() override { SetScreenProfile({}); }

    // The colours the view shows at the middles of the stripes, which are shown scaled by
    // dScale from the top left, once the document has told it of a change (else as it stands).
    std::vector<int> ShownColours(double dScale, bool bTell = true)
    {
        if (bTell)
            host.UpdateAllViews(hintRedraw);
        Flush();
        const QImage shown = Viewport()->grab().toImage();
        std::vector<int> colours;
        for (size_t i = 0; i < kColours.size(); ++i) {
            const QPoint at(int((300 * i + 150) * dScale), 20);
            colours.push_back(shown.rect().contains(at) ? int(shown.pixel(at) & 0xffffff) : -1);
        }
        return colours;
    }
};

}  // namespace

TEST_F(ScreenColours, TrueSizeAndSizeToFitShowThePicturesColoursOnTheScreen)
{
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    const struct Case {
        const char* name;
        QByteArray picture;  // the picture's profile; none for sRGB
        QByteArray screen;   // the screen's profile; none for sRGB
    } cases[] = {
        {"untagged on sRGB", {}, {}},
        {"P3 on sRGB", p3, {}},
        {"Adobe RGB on sRGB", adobe, {}},
        {"untagged on Adobe RGB", {}, adobe},
        {"P3 on Adobe RGB", p3, adobe},
        {"Adobe RGB on Adobe RGB", adobe, adobe},
        {"a broken profile on sRGB", "not a profile", {}},
    };
    view->resize(QSize(1200, 300) + (view->size() - view->viewport()->size()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetScreenProfile(c.screen);
        const bool bUsable = c.picture.startsWith("not") == false;
        const std::vector<int> expected = LcmsConverted(bUsable ? c.picture : QByteArray(), c.screen, kColours);
        doc.m_imgFull = Stripes(c.picture);
        doc.m_nState = stateOriginal;
        doc.m_bSizeToFit = false;
        EXPECT_LE(ColourDifference(ShownColours(1.0), expected), 1);
        doc.m_bSizeToFit = true;
        doc.m_rcView = CRect(0, 0, 450, 150);
        doc.FitDisplayCopy();
        EXPECT_LE(ColourDifference(ShownColours(0.5), expected), 1);
        // The picture itself keeps its own colours and profile.
        EXPECT_EQ(PicturePixelOf(150, 20) & 0xffffff, QRgb(kColours[0]));
        EXPECT_EQ(MetadataOf(doc.m_imgFull).icc, c.picture);
    }
}

TEST_F(ScreenColours, AnotherScreenProfileShowsThePictureInItsColoursWithItsEdits)
{
    // A colour manager sets the screen's profile while an Adobe RGB picture is shown, flipped:
    // both modes then show it in the new screen's colours, still flipped.
    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    view->resize(QSize(1200, 300) + (view->size() - view->viewport()->size()));
    doc.m_imgFull = Stripes(adobe);
    doc.m_nState = stateOriginal;
    doc.m_bSizeToFit = true;
    doc.m_rcView = CRect(0, 0, 450, 150);
    doc.FitDisplayCopy();
    doc.OnFlipHorizontal();
    std::vector<int> flipped(kColours.rbegin(), kColours.rend());
    EXPECT_LE(ColourDifference(ShownColours(0.5), LcmsConverted(adobe, {}, flipped)), 1);
    SetScreenProfile(adobe);
    doc.OnScreenColoursChanged();
    EXPECT_LE(ColourDifference(ShownColours(0.5, false), flipped), 1);
    doc.m_bSizeToFit = false;
    host.UpdateAllViews(hintRedraw);
    SetScreenProfile({});
    doc.OnScreenColoursChanged();
    EXPECT_LE(ColourDifference(ShownColours(1.0, false), LcmsConverted(adobe, {}, flipped)), 1);
}
