// The picture view's display: one to one at the origin, scrolling, the view rectangle, the
// size box, the cards and the double click.
#include "ViewFixture.h"

#include "view/Placard.h"

#include <QScrollBar>

namespace {

QImage Shown(QWidget* pWidget)
{
    return pWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(ViewTest, ShowsThePictureOneToOneAtTheOrigin)
{
    ShowPicture(300, 200);
    const QImage shown = Shown(Viewport());
    for (const QPoint pt : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199), QPoint(123, 45)})
        EXPECT_EQ(shown.pixel(pt), PicturePixel(doc.m_imgFull, pt.x(), pt.y())) << pt.x() << "," << pt.y();
    const QRgb background = Viewport()->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(shown.pixel(300, 100), background);
    EXPECT_EQ(shown.pixel(100, 200), background);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ViewTest, SizeToFitShowsTheFittedCopy)
{
    doc.m_imgFull = madepictures::Gradient(3000, 2000);
    doc.m_imgFit = madepictures::Gradient(150, 100);
    doc.m_bSizeToFit = true;
    doc.m_nState = stateProcessed;
    host.UpdateAllViews(hintRedraw);
    const QImage shown = Shown(Viewport());
    EXPECT_EQ(shown.pixel(149, 99), PicturePixel(doc.m_imgFit, 149, 99));
    EXPECT_EQ(shown.pixel(150, 99), Viewport()->palette().color(QPalette::Window).rgb());
}

TEST_F(ViewTest, ScrollsInTenthsAndReturnsToTheOriginOnEveryUpdate)
{
    ShowPicture(1000, 700);
    QScrollBar* pHorz = view->horizontalScrollBar();
    QScrollBar* pVert = view->verticalScrollBar();
    EXPECT_EQ(pHorz->maximum(), 1000 - Viewport()->width());
    EXPECT_EQ(pVert->maximum(), 700 - Viewport()->height());
    EXPECT_EQ(pHorz->pageStep(), 100);
    EXPECT_EQ(pHorz->singleStep(), 10);
    EXPECT_EQ(pVert->pageStep(), 70);
    EXPECT_EQ(pVert->singleStep(), 7);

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
    EXPECT_EQ(recorder.painted.boundingRect().width(), 10);
    EXPECT_EQ(Shown(Viewport()).pixel(0, 0), PicturePixel(doc.m_imgFull, 10, 0));
}

TEST_F(ViewTest, ViewRectangleFollowsEveryResize)
{
    EXPECT_EQ(doc.m_rcView, CRect(0, 0, 400, 300));
    ShowPicture(1000, 700);  // scroll bars take their room from the client area
    EXPECT_EQ(doc.m_rcView, CRect(0, 0, Viewport()->width(), Viewport()->height()));
    EXPECT_LT(doc.m_rcView.right, 400);
    view->resize(250, 180);
    Flush();
    EXPECT_EQ(doc.m_rcView, CRect(0, 0, Viewport()->width(), Viewport()->height()));
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 1000 - Viewport()->width());
}

TEST_F(ViewTest, FirstUpdateComputesTheSizeBox)
{
    EXPECT_EQ(doc.m_rcPixelBox, doc.ComputePixelBox(doc.m_nHeight, doc.m_nWidth, doc.m_nUnits));
    EXPECT_FALSE(doc.m_rcPixelBox.IsRectEmpty());
}

TEST_F(ViewTest, CardsFillTheViewWithTheirColourAndCarryText)
{
    const struct {
        int nState;
        QRgb background;
    } cases[] = {{stateNone, qRgb(0, 0, 128)}, {stateNoPictures, qRgb(0, 128, 0)}, {stateInvalid, qRgb(128, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nState);
        doc.m_nState = c.nState;
        host.UpdateAllViews(hintRedraw);
        const QImage shown = Shown(Viewport());
        EXPECT_EQ(shown.pixel(0, 0), c.background);
        EXPECT_EQ(shown.pixel(399, 299), c.background);
        const QImage card = shown.copy(QRect(QPoint(0, 0), PlacardSize(c.nState)).intersected(shown.rect()));
        int nLight = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                nLight += qGray(card.pixel(x, y)) > 200;
        EXPECT_GT(nLight, 100);  // white text
    }
}

TEST_F(ViewTest, CardKeepsTheLastPicturesScrollRangeAndTheCropRectangle)
{
    ShowPicture(1000, 700);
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
    doc.m_rcCrop = CRect(100, 100, 250, 180);
    host.UpdateAllViews(hintRedraw);
    Flush();
    EXPECT_EQ(doc.m_rcCrop, CRect(100, 100, 250, 180));
    ShowPicture(200, 300);  // a turned picture
    EXPECT_EQ(doc.m_rcCrop, CRect());
}

TEST_F(ViewTest, SurvivesAPictureReplacedWithoutAnUpdate)
{
    ShowPicture(300, 200);
    doc.m_imgFull = madepictures::Gradient(50, 40);  // the old pixels are freed
    Viewport()->repaint();
    EXPECT_EQ(Shown(Viewport()).pixel(49, 39), PicturePixel(doc.m_imgFull, 49, 39));
}

TEST_F(ViewTest, DoubleClickRunsCropSaveEvenOnACard)
{
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "You must select an image to process.");
}

}  // namespace
