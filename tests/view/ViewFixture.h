// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture view on the offscreen platform over a real document with a fake host, the pane of
// a main window whose command route runs on to the document. Tests put a made picture
// straight into the document, as a load would, and drive the view with Qt Test's mouse events.
#include "support/FakeHost.h"
#include "support/MadePictures.h"
#include "PicturePixel.h"
#include "support/QtPrinters.h"
#include "core/TrimletDoc.h"
#include "framework/FrameWnd.h"
#include "view/TrimletView.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Collects the regions of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* pWidget) { pWidget->installEventFilter(this); }
    QRegion painted;
    int nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(pEvent)->region();
            ++nPaints;
        }
        return false;
    }
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.AddView(view.get(), view.get());
        frame.SetDocument(&doc);
        AfxSetMainWnd(&frame);
        host.onUpdate = [this](UpdateHint nHint, const QString* pObject) { view->OnUpdate(nHint, pObject); };
        view->resize(QSize(400, 300) + (view->size() - view->viewport()->size()));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->OnInitialUpdate();
        Flush();
    }

    QWidget* Viewport() const { return view->viewport(); }
    QRgb PicturePixelOf(int x, int y) const { return PicturePixel(doc.m_imgFull, x, y); }

    // Shows a made picture at true size, as a successful load would.
    void ShowPicture(unsigned width, unsigned height)
    {
        doc.m_imgFull = madepictures::Gradient(width, height);
        doc.m_bSizeToFit = false;
        doc.m_nState = stateOriginal;
        host.UpdateAllViews(hintRedraw);
        Flush();
    }

    // Runs the pending repaints.
    static void Flush() { QApplication::processEvents(); }

    void Press(QPoint pt) { QTest::mousePress(Viewport(), Qt::LeftButton, {}, pt); }
    void MoveTo(QPoint pt) { QTest::mouseMove(Viewport(), pt); }
    void Release(QPoint pt) { QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, pt); }
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        MoveTo(to);
        Release(to);
    }
    // A rectangle made by a drag from its top-left to its bottom-right corner.
    void DrawCrop(const CRect& rc) { Drag(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom)); }

    FakeHost host;
    CTrimletDoc doc{host};
    std::unique_ptr<CTrimletView> view = std::make_unique<CTrimletView>(doc);
    CFrameWnd frame;  // goes before the view
};

inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << '(' << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ')';
}
