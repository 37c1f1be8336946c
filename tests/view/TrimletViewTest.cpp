// SPDX-License-Identifier: GPL-3.0-or-later
// The picture view's display: one to one at the origin, scrolling, the view rectangle, the
// size box, the cards and the double click.
#include "ViewFixture.h"

#include "support/PoolBlocker.h"
#include "support/Settle.h"
#include "view/Placard.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

namespace {

// Renders the widget afresh into an image. RGB32 makes each pixel's alpha 0xff, so the values
// compare equal to those of qRgb and PicturePixel.
QImage Shown(QWidget* pWidget)
{
    return pWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a part of a scroll bar lies, as its style draws it.
QRect ScrollBarPart(QScrollBar* pBar, QStyle::SubControl part)
{
    // The style works out the parts from this option alone, so range, page step and position must
    // all be the bar's current ones; call this again after the bar has moved.
    QStyleOptionSlider option;
    option.initFrom(pBar);
    option.subControls = QStyle::SC_All;
    option.orientation = pBar->orientation();
    // initFrom does not set this flag from the bar's orientation.
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = pBar->minimum();
    option.maximum = pBar->maximum();
    option.sliderPosition = pBar->sliderPosition();
    option.sliderValue = pBar->value();
    option.singleStep = pBar->singleStep();
    option.pageStep = pBar->pageStep();
    return pBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, pBar);
}

TEST_F(ViewTest, ShowsThePictureOneToOneAtTheOrigin)
{
    ShowPicture(300, 200);
    const QImage shown = Shown(Viewport());
    for (const QPoint pt : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199), QPoint(123, 45)})
        EXPECT_EQ(shown.pixel(pt), PicturePixel(doc.m_imgFull, pt.x(), pt.y())) << pt.x() << "," << pt.y();
    const QRgb background = Viewport()->palette().color(QPalette::Window).rgb();
    // The picture covers columns 0 to 299 and rows 0 to 199, so these two points are the first
    // ones beyond its right and bottom edges.
    EXPECT_EQ(shown.pixel(300, 100), background);
    EXPECT_EQ(shown.pixel(100, 200), background);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ViewTest, SizeToFitShowsTheFittedCopy)
{
    doc.m_imgFull = madepictures::Gradient(3000, 2000);
    // Set by hand, and not in the full picture's exact proportions' size for this view, so only a
    // view that draws this copy as it is can pass.
    doc.m_imgFit = madepictures::Gradient(150, 100);
    doc.m_bSizeToFit = true;
    doc.m_nState = stateProcessed;
    host.UpdateAllViews(hintRedraw);
    const QImage shown = Shown(Viewport());
    EXPECT_EQ(shown.pixel(149, 99), PicturePixel(doc.m_imgFit, 149, 99));
    EXPECT_EQ(shown.pixel(150, 99), Viewport()->palette().color(QPalette::Window).rgb());
}

TEST_F(ViewTest, ThumbShowsTheVisiblePartAndTroughClicksPageByATenth)
{
    ShowPicture(1000, 700);
    QScrollBar* pHorz = view->horizontalScrollBar();
    QScrollBar* pVert = view->verticalScrollBar();
    const QSize visible = Viewport()->size();
    // The range ends where the picture's last column meets the viewport's right edge, so maximum
    // plus visible width is the picture's width.
    EXPECT_EQ(pHorz->maximum(), 1000 - visible.width());
    EXPECT_EQ(pVert->maximum(), 700 - visible.height());
    // An arrow step is a hundredth of the picture: 1000 / 100 = 10 across and 700 / 100 = 7 down.
    EXPECT_EQ(pHorz->singleStep(), 10);
    EXPECT_EQ(pVert->singleStep(), 7);
    // The thumb's share of its groove is the visible share of the picture.
    for (const auto& [pBar, dVisible] : {std::pair{pHorz, visible.width() / 1000.0}, std::pair{pVert, visible.height() / 700.0}}) {
        const bool bHorz = pBar == pHorz;
        const QRect groove = ScrollBarPart(pBar, QStyle::SC_ScrollBarGroove);
        const QRect thumb = ScrollBarPart(pBar, QStyle::SC_ScrollBarSlider);
        const double dShare = bHorz ? double(thumb.width()) / groove.width() : double(thumb.height()) / groove.height();
        // The tolerance leaves room for the thumb's length being rounded to whole pixels.
        EXPECT_NEAR(dShare, dVisible, 0.02) << bHorz;
    }

    // A click in the trough beyond the thumb moves a tenth of the picture; the keys do the same.
    QTest::mouseClick(pHorz, Qt::LeftButton, {}, ScrollBarPart(pHorz, QStyle::SC_ScrollBarAddPage).center());
    // A tenth of 1000, although the thumb's length stands for the whole visible width: the
    // distance paged and the thumb's share are separate values.
    EXPECT_EQ(pHorz->value(), 100);
    QTest::mouseClick(pVert, Qt::LeftButton, {}, ScrollBarPart(pVert, QStyle::SC_ScrollBarAddPage).center());
    EXPECT_EQ(pVert->value(), 70);
    // The key goes to the view, not to the bar, and adds another tenth of 700: 70 + 70 = 140.
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_EQ(pVert->value(), 140);
    QTest::mouseClick(pHorz, Qt::LeftButton, {}, ScrollBarPart(pHorz, QStyle::SC_ScrollBarSubPage).center());
    EXPECT_EQ(pHorz->value(), 0);
}

TEST_F(ViewTest, ReturnsToTheOriginOnEveryUpdate)
{
    ShowPicture(1000, 700);
    QScrollBar* pHorz = view->horizontalScrollBar();
    QScrollBar* pVert = view->verticalScrollBar();
    pHorz->setValue(250);
    pVert->setValue(120);
    Flush();
    EXPECT_EQ(Shown(Viewport()).pixel(0, 0), PicturePixel(doc.m_imgFull, 250, 120));  // scrolled picture point

    const QString name = "a.jpg";
    host.UpdateAllViews(hintAddProcessed, &name);  // any hint
    EXPECT_EQ(pHorz->value(), 0);
    EXPECT_EQ(pVert->value(), 0);
}

TEST_F(ViewTest, ScrollingRepaintsOnlyTheUncoveredStrip)
{
    ShowPicture(1000, 700);
    PaintRecorder recorder(Viewport());
    view->horizontalScrollBar()->setValue(10);
    Flush();
    // Read before Shown is called, because its grab paints the viewport again and could widen the
    // recorded region.
    EXPECT_EQ(recorder.painted.boundingRect().width(), 10);
    EXPECT_EQ(Shown(Viewport()).pixel(0, 0), PicturePixel(doc.m_imgFull, 10, 0));
}

TEST_F(ViewTest, ViewRectangleIsTheRoomWithoutScrollBarsAndFollowsEveryResize)
{
    EXPECT_EQ(doc.m_rcView, CRect(0, 0, 400, 300));
    ShowPicture(1000, 700);  // scroll bars shown: the room a fitted picture gets is the same
    // Makes sure that the bars really take room here; otherwise the next check would prove
    // nothing.
    ASSERT_LT(Viewport()->width(), 400);
    EXPECT_EQ(doc.m_rcView, CRect(0, 0, 400, 300));
    view->resize(view->size() - QSize(150, 120));
    Flush();
    // The outer size shrinks by 150 and 120, and the room with it: 400 - 150 = 250 and 300 - 120 =
    // 180.
    EXPECT_EQ(doc.m_rcView, CRect(0, 0, 250, 180));
    // The scroll range goes by the actual viewport, which the vertical bar makes narrower than the
    // 250 of the view rectangle.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 1000 - Viewport()->width());
}

TEST_F(ViewTest, SizeToFitAfterTrueSizeFillsTheViewWithoutScrollBars)
{
    ShowPicture(1000, 600);  // at true size, with scroll bars
    doc.OnSizeToFit();
    Flush();
    // The width is the tighter limit: 400 / 1000 = 0.4, and 600 * 0.4 = 240, which is within 300.
    EXPECT_EQ(doc.GetPictureSize(false), QSize(400, 240));
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Viewport()->size(), QSize(400, 300));

    // A picture that fits the room needs no bar.
    ShowPicture(400, 290);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    // One a pixel wider needs the horizontal bar, whose room then makes the vertical one needed.
    const int nBar = view->horizontalScrollBar()->sizeHint().height();
    // With a bar 16 high, for example, the picture is 285 high. It would fit the full 300, but the
    // horizontal bar leaves 284, one row too few, hence the vertical maximum of 1.
    ShowPicture(401, 300 - nBar + 1);
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 1);
}

TEST_F(ViewTest, FirstUpdateComputesTheSizeBox)
{
    // The test sends no update of its own, so the box must be filled by the time the fixture is
    // set up.
    EXPECT_EQ(doc.m_rcPixelBox, doc.ComputePixelBox(doc.m_nHeight, doc.m_nWidth, doc.m_nUnits));
    EXPECT_FALSE(doc.m_rcPixelBox.IsRectEmpty());
}

TEST_F(ViewTest, CardsFillTheViewWithTheirColourAndCarryText)
{
    const struct {
        PictureState nState;
        QRgb background;
    } cases[] = {{stateNone, qRgb(0, 0, 128)}, {stateNoPictures, qRgb(0, 128, 0)}, {stateInvalid, qRgb(128, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.nState));
        doc.m_nState = c.nState;
        host.UpdateAllViews(hintRedraw);
        const QImage shown = Shown(Viewport());
        EXPECT_EQ(shown.pixel(0, 0), c.background);
        // The far corner shows that the colour fills the whole view and not just the card's own
        // area.
        EXPECT_EQ(shown.pixel(399, 299), c.background);
        // Counts text only within the card's area, cut to the view in case the card is larger.
        const QImage card = shown.copy(QRect(QPoint(0, 0), PlacardSize(c.nState)).intersected(shown.rect()));
        int nLight = 0;
        // The backgrounds have grey values of 20, 64 and 44, far below 200, so only light text is
        // counted.
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                nLight += qGray(card.pixel(x, y)) > 200;
        EXPECT_GT(nLight, 100);  // white text
    }
}

TEST_F(ViewTest, TheUnreadablePicturesCardSaysWhyInASecondLine)
{
    doc.m_nState = stateInvalid;
    for (const bool bReason : {false, true}) {
        SCOPED_TRACE(bReason ? "with a reason" : "without");
        doc.m_readReport.problem = bReason ? ReadProblem::empty : ReadProblem::none;
        host.UpdateAllViews(hintRedraw);
        const QImage shown = Shown(Viewport());
        int nText = 0;
        for (int y = 44; y < 82; ++y)  // below the first text, and right of it as it stands alone
            for (int x = 120; x < 300; ++x)
                nText += shown.pixel(x, y) != PlacardBackground(stateInvalid).rgb();
        // Compares the outcome with bReason, so it checks both ways: more than 30 text pixels with
        // a reason, at most 30 without one.
        EXPECT_EQ(nText > 30, bReason) << nText;
    }
}

TEST_F(ViewTest, CardKeepsTheLastPicturesScrollRangeAndTheCropRectangle)
{
    ShowPicture(1000, 700);
    // Taken while the picture is shown, as the range the card must leave alone.
    const int nMax = view->horizontalScrollBar()->maximum();
    doc.m_rcCrop = CRect(1, 2, 3, 4);
    doc.m_nState = stateInvalid;
    host.UpdateAllViews(hintRedraw);
    Flush();
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), nMax);
    EXPECT_EQ(doc.m_rcCrop, CRect(1, 2, 3, 4));
}

TEST_F(ViewTest, PaintEmptiesACropRectangleThatNoLongerFits)
{
    ShowPicture(300, 200);
    // Fits the 300 x 200 picture: its right edge 250 and bottom edge 180 are both inside.
    doc.m_rcCrop = CRect(100, 100, 250, 180);
    host.UpdateAllViews(hintRedraw);
    Flush();
    EXPECT_EQ(doc.m_rcCrop, CRect(100, 100, 250, 180));
    ShowPicture(200, 300);  // a turned picture
    // In 200 x 300 the bottom edge 180 still fits but the right edge 250 does not; one side too
    // far empties the whole rectangle.
    EXPECT_EQ(doc.m_rcCrop, CRect());
}

TEST_F(ViewTest, SurvivesAPictureReplacedWithoutAnUpdate)
{
    ShowPicture(300, 200);
    doc.m_imgFull = madepictures::Gradient(50, 40);  // the old pixels are freed
    // No update is sent, so painting itself has to notice the new picture; drawing from what was
    // set up before would read freed pixels. repaint paints at once, without waiting for the event
    // loop.
    Viewport()->repaint();
    EXPECT_EQ(Shown(Viewport()).pixel(49, 39), PicturePixel(doc.m_imgFull, 49, 39));
}

TEST_F(ViewTest, DoubleClickRunsCropSaveEvenOnACard)
{
    // No picture has been selected, so Crop/Save answers with its message, which shows that the
    // double click reached it.
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "You must select an image to process.");
}

}  // namespace

// While the next picture loads, the last one stays in Size to Fit, dimmed and without a crop
// to draw; in True Size, or with nothing shown before, the Loading card takes its place.
TEST_F(ViewTest, APictureLoadingShowsTheLastOneDimmedOrTheLoadingCard)
{
    QTemporaryDir folder;
    ASSERT_TRUE(madepictures::WriteJpeg(folder.filePath("a.jpg"), 800, 600));
    ASSERT_TRUE(madepictures::WriteJpeg(folder.filePath("b.jpg"), 600, 800));
    doc.m_strOriginals = folder.path();
    doc.m_rcView = CRect(0, 0, 400, 300);
    doc.SelectPicture(kindOriginal, "a.jpg");
    SettleSelection(doc);
    Flush();
    // Kept for the fitted pass, which compares the dimmed picture with it.
    const QImage before = Shown(Viewport());

    for (const bool bSizeToFit : {true, false}) {
        SCOPED_TRACE(bSizeToFit ? "fitted" : "true size");
        doc.m_bSizeToFit = bSizeToFit;
        // Holds the load back so that the view can be examined while b.jpg is still loading. It is
        // made after a.jpg has settled, and must be released before the next SettleSelection,
        // which waits for the load.
        PoolBlocker blocker;
        doc.SelectPicture(kindOriginal, "b.jpg");
        Flush();
        const QImage loading = Shown(Viewport());
        if (bSizeToFit) {
            const QPoint pt(200, 150);
            EXPECT_LT(qGray(loading.pixel(pt)), qGray(before.pixel(pt)));
            // Above zero as well as darker than before: the last picture is dimmed, not blacked
            // out.
            EXPECT_GT(qGray(loading.pixel(pt)), 0);
            // With a picture fully loaded, such a drag would draw a crop rectangle; here it must
            // leave none.
            Drag(QPoint(10, 10), QPoint(100, 100));
            EXPECT_TRUE(doc.m_rcCrop.IsRectEmpty());
        } else {
            // The far corner has the background that stateNone's card uses, so the last picture is
            // no longer drawn there.
            EXPECT_EQ(loading.pixel(399, 299), PlacardBackground(stateNone).rgb());
        }
        EXPECT_EQ(view->AccessibleText(), "b.jpg, loading");
        blocker.Release();
        SettleSelection(doc);
        // Puts a.jpg back so that the next pass also starts with a picture shown and selects b.jpg
        // as a new one.
        doc.SelectPicture(kindOriginal, "a.jpg");
        SettleSelection(doc);
        Flush();
    }
}
