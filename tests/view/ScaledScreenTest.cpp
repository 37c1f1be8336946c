// SPDX-License-Identifier: GPL-3.0-or-later
// The picture view on a scaled screen: one picture pixel to each device pixel, scrolled in
// device pixels, and a crop rectangle that cuts exactly the picture pixels it frames. CTest
// runs these once more with QT_SCALE_FACTOR=2; they hold at any scale. Last, a view moved
// to a screen of another scale.
#include "ViewFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace {

class ScaledScreen : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ratio = qRound(Viewport()->devicePixelRatio());
        ASSERT_EQ(Viewport()->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    }

    // The viewport as the screen shows it, one image pixel per device pixel.
    QImage Shown() const { return Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A mouse event at a logical point that may lie between logical pixels, as a scaled
    // screen's own events do.
    void Send(QEvent::Type type, QPointF pt, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pt, Viewport()->mapToGlobal(pt), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(Viewport(), &event);
    }
    void DragBetween(QPointF from, QPointF to)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        Flush();
    }

    int ratio = 1;
};

TEST_F(ScaledScreen, TrueSizeShowsAndScrollsByDevicePixels)
{
    ShowPicture(1000, 700);
    QScrollBar* pHorz = view->horizontalScrollBar();
    QScrollBar* pVert = view->verticalScrollBar();
    // The scrolled area is the picture's size in device pixels, the visible part the
    // viewport's.
    EXPECT_EQ(pHorz->maximum() + pHorz->pageStep(), 1000);
    EXPECT_EQ(pVert->maximum() + pVert->pageStep(), 700);
    EXPECT_EQ(pHorz->pageStep(), Viewport()->width() * ratio);
    EXPECT_EQ(pVert->pageStep(), Viewport()->height() * ratio);

    // Scrolled by a whole number of logical pixels only the strip uncovered is painted; by an
    // odd number of device pixels everything is, and either way each device pixel shows
    // its own picture pixel.
    for (const int nScroll : {0, 10 * ratio, 10 * ratio + 1, 63}) {
        PaintRecorder recorder(Viewport());
        const int nBefore = pHorz->value();
        pHorz->setValue(nScroll);
        Flush();
        if ((nScroll - nBefore) % ratio == 0 && nScroll != nBefore) {
            EXPECT_EQ(recorder.painted.boundingRect().width(), (nScroll - nBefore) / ratio) << nScroll;
        }
        const QImage shown = Shown();
        ASSERT_EQ(shown.size(), Viewport()->size() * ratio);
        for (const QPoint pt : {QPoint(0, 0), QPoint(1, 1), QPoint(1, 0), QPoint(77, 201), QPoint(shown.width() - 1, 3)})
            EXPECT_EQ(shown.pixel(pt), PicturePixelOf(pt.x() + nScroll, pt.y())) << nScroll << ": " << pt.x() << "," << pt.y();
    }
}

TEST_F(ScaledScreen, CropDrawnInTrueSizeCutsExactlyThePicturePixelsItFrames)
{
    ShowPicture(600, 400);
    // A real scaled screen reports points between logical pixels: each device pixel can be
    // reached, odd ones included.
    const double dHalf = double(ratio - 1) / ratio;  // half a logical pixel at 2x, nothing at 1x
    DragBetween(QPointF(20 + dHalf, 15 + dHalf), QPointF(120, 90));
    const CRect expected(20 * ratio + (ratio - 1), 15 * ratio + (ratio - 1), 120 * ratio, 90 * ratio);
    ASSERT_EQ(doc.m_rcCrop, expected);
    EXPECT_EQ(view->CropPaneText(), QString::asprintf("CROP: (%d, %d)", expected.Width(), expected.Height()));

    // The frame's own outline lies on the rectangle's first pixels.
    const QImage shown = Shown();
    EXPECT_EQ(shown.pixel(expected.left, expected.top), ~PicturePixelOf(expected.left, expected.top) | 0xff000000u);
    EXPECT_EQ(shown.pixel(expected.right - 1, expected.bottom - 1),
              ~PicturePixelOf(expected.right - 1, expected.bottom - 1) | 0xff000000u);
    EXPECT_EQ(shown.pixel(expected.left - 1, expected.top - 1), qRgb(0, 0, 0));

    // Dragging its right edge moves it by the mouse's move in device pixels.
    DragBetween(QPointF(120, 50), QPointF(130, 50));
    EXPECT_EQ(doc.m_rcCrop, CRect(expected.left, expected.top, 130 * ratio, expected.bottom));

    // Crop/Save writes those very pixels.
    fipImage cut;
    ASSERT_TRUE(doc.CopyCropArea(doc.m_imgFull, cut));
    ASSERT_EQ(QSize(int(cut.getWidth()), int(cut.getHeight())), QSize(130 * ratio - expected.left, expected.Height()));
    for (const QPoint pt : {QPoint(0, 0), QPoint(int(cut.getWidth()) - 1, int(cut.getHeight()) - 1)})
        EXPECT_EQ(PicturePixel(cut, pt.x(), pt.y()), PicturePixelOf(expected.left + pt.x(), expected.top + pt.y()));
}

TEST_F(ScaledScreen, SizeToFitFitsTheDevicePixelsAndShowsTheCopyOneToOne)
{
    EXPECT_EQ(doc.m_rcView, CRect(0, 0, 400 * ratio, 300 * ratio));
    doc.m_imgFull = madepictures::Gradient(3000, 2000);
    doc.m_nState = stateOriginal;
    doc.OnSizeToFit();
    ASSERT_EQ(doc.GetPictureSize(false), QSize(400 * ratio, qRound(2000 * 400 * ratio / 3000.0)));
    const QImage shown = Shown();
    const QSize fit = doc.GetPictureSize(false);
    for (const QPoint pt : {QPoint(0, 0), QPoint(1, 1), QPoint(fit.width() - 1, fit.height() - 1)})
        EXPECT_EQ(shown.pixel(pt), PicturePixel(doc.m_imgFit, pt.x(), pt.y())) << pt.x() << "," << pt.y();
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
}

}  // namespace

namespace {

// The view moved from a plain screen to one scaled 2x: two screens side by side, the second
// scaled by CTest's environment; on one screen there is nothing to move to.
using ScreenChange = ViewTest;

TEST_F(ScreenChange, ScrollRangeAndFitRoomFollowTheNewScale)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_TRUE(screens.size() >= 2 && screens.last()->devicePixelRatio() == 2.0)
        << "runs on a second screen scaled 2x, as its own registration sets up";
    ShowPicture(1000, 700);
    ASSERT_EQ(Viewport()->devicePixelRatio(), 1.0);
    view->windowHandle()->setScreen(screens.last());
    Flush();
    ASSERT_EQ(Viewport()->devicePixelRatio(), 2.0);
    EXPECT_EQ(view->horizontalScrollBar()->maximum() + view->horizontalScrollBar()->pageStep(), 1000);
    EXPECT_EQ(view->horizontalScrollBar()->pageStep(), Viewport()->width() * 2);
    EXPECT_EQ(doc.m_rcView, CRect(0, 0, 800, 600));
}

}  // namespace
