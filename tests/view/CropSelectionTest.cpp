// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging, moving and resizing the crop rectangle with the mouse, its frame, the cursors,
// the pane texts and the context menu.
#include "ViewFixture.h"

#include "core/Paths.h"
#include "framework/CommandIds.h"
#include "support/Settle.h"
#include "support/TestData.h"

#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A pixel shown dimmed: each channel clearly darker than the picture's, but not black.
bool IsDimmed(QRgb shown, QRgb picture)
{
    const int pairs[][2] = {{qRed(shown), qRed(picture)}, {qGreen(shown), qGreen(picture)}, {qBlue(shown), qBlue(picture)}};
    for (const auto& [s, p] : pairs) {
        if (s > p * 4 / 5 || s < p * 2 / 5)
            return false;
    }
    return true;
}

// A 300 x 200 picture in a 400 x 300 view, so there is blank room beside and below it.
class CropTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ShowPicture(300, 200);
    }

    // What the screen shows now, as left by all the paints so far.
    QImage OnScreen() const
    {
        const QPoint corner = Viewport()->mapTo(view->window(), QPoint(0, 0));
        const QImage window = view->screen()->grabWindow(view->window()->winId()).toImage();
        return window.copy(QRect(corner, Viewport()->size())).convertToFormat(QImage::Format_RGB32);
    }
    // What a paint of the whole view gives.
    QImage Repainted() const { return Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(CropTest, DragDrawsARectangleWithCornersInOrder)
{
    DrawCrop({50, 40, 150, 120});
    EXPECT_EQ(doc.m_rcCrop, CRect(50, 40, 150, 120));
    EXPECT_EQ(view->CropPaneText(), "CROP: (100, 80)");

    Drag({160, 130}, {20, 30});  // up and to the left, starting outside the rectangle's zones
    EXPECT_EQ(doc.m_rcCrop, CRect(20, 30, 160, 130));
}

TEST_F(CropTest, RectangleOf150PixelsOrLessDisappears)
{
    DrawCrop({10, 10, 20, 25});
    EXPECT_EQ(doc.m_rcCrop, CRect());
    EXPECT_EQ(view->CropPaneText(), "No Cropping");

    DrawCrop({10, 50, 161, 51});
    EXPECT_EQ(doc.m_rcCrop, CRect(10, 50, 161, 51));
    EXPECT_EQ(view->CropPaneText(), "CROP: (151, 1)");
    // Drawn with its own outline only: the rows above and below are the picture's, dimmed.
    const QImage shown = Repainted();
    EXPECT_EQ(shown.pixel(80, 50), ~PicturePixelOf(80, 50) | 0xff000000u);
    EXPECT_TRUE(IsDimmed(shown.pixel(80, 49), PicturePixelOf(80, 49)));
    EXPECT_TRUE(IsDimmed(shown.pixel(80, 51), PicturePixelOf(80, 51)));
}

TEST_F(CropTest, EdgesAndCornersFollowTheMouseAndStopAtTheBorder)
{
    const struct {
        const char* what;
        QPoint press, to;
        CRect expected;
    } cases[] = {
        {"top", {150, 60}, {150, 30}, {100, 30, 200, 140}},
        {"bottom", {150, 140}, {150, 170}, {100, 60, 200, 170}},
        {"left", {100, 100}, {70, 100}, {70, 60, 200, 140}},
        {"right", {200, 100}, {260, 90}, {100, 60, 260, 140}},
        {"top left", {100, 60}, {90, 50}, {90, 50, 200, 140}},
        {"top right", {200, 60}, {210, 50}, {100, 50, 210, 140}},
        {"bottom left", {100, 140}, {90, 150}, {90, 60, 200, 150}},
        {"bottom right", {200, 140}, {250, 190}, {100, 60, 250, 190}},
        {"top left beyond", {100, 60}, {-40, -30}, {0, 0, 200, 140}},
        {"bottom right beyond", {200, 140}, {380, 290}, {100, 60, 300, 200}},
        {"right beyond the view", {200, 100}, {900, 100}, {100, 60, 300, 140}},
        {"left past right", {100, 100}, {250, 100}, {200, 60, 250, 140}},
        {"top past bottom", {150, 60}, {150, 190}, {100, 140, 200, 190}},
        {"new beyond", {20, 20}, {500, 400}, {20, 20, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_rcCrop = CRect(100, 60, 200, 140);
        Drag(c.press, c.to);
        EXPECT_EQ(doc.m_rcCrop, c.expected);
    }
}

TEST_F(CropTest, MovedRectangleStopsAtTheBorderAndTurnsBackAtOnce)
{
    DrawCrop({100, 60, 200, 140});
    Press({150, 100});
    MoveTo({170, 110});
    EXPECT_EQ(doc.m_rcCrop, CRect(120, 70, 220, 150));
    MoveTo({400, 110});  // 230 to the right: stops at the right border, same size
    EXPECT_EQ(doc.m_rcCrop, CRect(200, 70, 300, 150));
    MoveTo({390, 110});  // turning back moves it at once
    EXPECT_EQ(doc.m_rcCrop, CRect(190, 70, 290, 150));
    MoveTo({-500, -500});
    EXPECT_EQ(doc.m_rcCrop, CRect(0, 0, 100, 80));
    Release({-500, -500});
    EXPECT_EQ(doc.m_rcCrop, CRect(0, 0, 100, 80));
}

TEST_F(CropTest, SingleClickRemovesTheRectangleUnlessInItsZones)
{
    DrawCrop({100, 60, 200, 140});
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(150, 100));  // inside: a move by nothing
    EXPECT_EQ(doc.m_rcCrop, CRect(100, 60, 200, 140));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(201, 139));  // on the corner
    EXPECT_EQ(doc.m_rcCrop, CRect(100, 60, 200, 140));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(doc.m_rcCrop, CRect());
    EXPECT_EQ(view->CropPaneText(), "No Cropping");
}

TEST_F(CropTest, PressBesideTheSmallerPictureStartsNoDrag)
{
    DrawCrop({100, 60, 200, 140});
    Press({350, 100});
    MoveTo({20, 20});
    Release({20, 20});
    EXPECT_EQ(doc.m_rcCrop, CRect(100, 60, 200, 140));

    doc.m_rcCrop = CRect(5, 5, 10, 10);  // the release still empties an invalid rectangle
    Press({100, 250});
    Release({100, 250});
    EXPECT_EQ(doc.m_rcCrop, CRect());
}

TEST_F(CropTest, CaptureLostWithoutARelease)
{
    DrawCrop({100, 60, 200, 140});
    Press({150, 100});
    // The release went to another window: moves come without the button.
    QMouseEvent move(QEvent::MouseMove, QPointF(170, 120), Viewport()->mapToGlobal(QPointF(170, 120)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &move);
    EXPECT_EQ(doc.m_rcCrop, CRect(100, 60, 200, 140));
    Release({170, 120});
}

TEST_F(CropTest, CursorShowsTheZoneAndStaysDuringADrag)
{
    DrawCrop({100, 60, 200, 140});
    const struct {
        QPoint pt;
        Qt::CursorShape shape;
    } cases[] = {
        {{150, 100}, Qt::SizeAllCursor},  {{150, 58}, Qt::SizeVerCursor},   {{150, 142}, Qt::SizeVerCursor},
        {{98, 100}, Qt::SizeHorCursor},   {{202, 100}, Qt::SizeHorCursor},  {{100, 60}, Qt::SizeFDiagCursor},
        {{200, 140}, Qt::SizeFDiagCursor}, {{200, 60}, Qt::SizeBDiagCursor}, {{100, 140}, Qt::SizeBDiagCursor},
        {{20, 20}, Qt::ArrowCursor},      {{350, 250}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        MoveTo(c.pt);
        EXPECT_EQ(Viewport()->cursor().shape(), c.shape) << c.pt.x() << "," << c.pt.y();
    }
    MoveTo({202, 100});
    Press({202, 100});
    MoveTo({20, 20});
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SizeHorCursor);
    Release({20, 20});
}

TEST_F(CropTest, PosPaneShowsThePicturePointUnderTheCursor)
{
    ShowPicture(1000, 700);
    view->horizontalScrollBar()->setValue(100);
    view->verticalScrollBar()->setValue(50);
    const struct {
        QPoint client;
        const char* text;
    } cases[] = {
        {{10, 20}, "Pos: (110, 70)"},
        {{10, 450}, "Pos: (110, 500)"},  // below the view, but within the picture's size
        {{-5, 20}, ""},
    };
    for (const auto& c : cases) {
        QCursor::setPos(Viewport()->mapToGlobal(c.client));
        EXPECT_EQ(view->PosPaneText(), c.text);
    }
    ShowPicture(300, 200);
    QCursor::setPos(Viewport()->mapToGlobal(QPoint(350, 20)));  // beside a smaller picture
    EXPECT_EQ(view->PosPaneText(), "");
}

TEST_F(CropTest, FrameShowsOnAnyPictureAndDimsWhatLiesOutside)
{
    // A dark line outside, the rectangle's own outline inverted, a light line inside: on
    // mid-grey the inverted line alone would all but vanish.
    doc.m_imgFull = madepictures::Gradient(300, 200);
    for (unsigned y = 0; y < 200; ++y)
        for (unsigned x = 0; x < 150; ++x) {
            RGBQUAD grey{137, 137, 137, 0};
            doc.m_imgFull.setPixelColor(x, y, &grey);
        }
    host.UpdateAllViews(hintRedraw);
    DrawCrop({50, 40, 150, 120});
    const QImage shown = Repainted();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const struct {
        QPoint pt;
        QRgb expected;
    } frame[] = {
        {{49, 39}, black}, {{49, 80}, black}, {{150, 80}, black}, {{100, 120}, black},
        {{50, 40}, ~PicturePixelOf(50, 40) | 0xff000000u}, {{149, 119}, ~PicturePixelOf(149, 119) | 0xff000000u},
        {{51, 41}, white}, {{148, 80}, white},
        {{52, 42}, PicturePixelOf(52, 42)}, {{100, 80}, PicturePixelOf(100, 80)},  // inside: as it is
    };
    for (const auto& c : frame)
        EXPECT_EQ(shown.pixel(c.pt), c.expected) << c.pt.x() << "," << c.pt.y();
    for (const QPoint pt : {QPoint(48, 38), QPoint(10, 80), QPoint(151, 80), QPoint(299, 199)})
        EXPECT_TRUE(IsDimmed(shown.pixel(pt), PicturePixelOf(pt.x(), pt.y()))) << pt.x() << "," << pt.y();

    // Along the picture's right border the outer line runs over the window colour beside it,
    // which is not dimmed.
    DrawCrop({200, 40, 300, 120});
    const QRgb background = Viewport()->palette().color(QPalette::Window).rgb();
    const QImage beside = Repainted();
    EXPECT_EQ(beside.pixel(300, 80), black);
    EXPECT_EQ(beside.pixel(301, 80), background);
    EXPECT_EQ(beside.pixel(350, 250), background);
    EXPECT_EQ(beside.pixel(299, 80), ~PicturePixelOf(299, 80) | 0xff000000u);

    // Without a rectangle nothing is dimmed.
    Drag({10, 10}, {12, 12});
    EXPECT_EQ(doc.m_rcCrop, CRect());
    EXPECT_EQ(Repainted().pixel(10, 80), PicturePixelOf(10, 80));
}

TEST_F(CropTest, DragRepaintsOnlyTheFrameAndThePixelsItUncoversOrCovers)
{
    DrawCrop({50, 40, 150, 120});
    Flush();
    PaintRecorder recorder(Viewport());
    Press({150, 120});
    MoveTo({200, 160});
    Flush();
    const QRegion frames = CropFrameRegion({50, 40, 150, 120}) + CropFrameRegion({50, 40, 200, 160});
    const QRegion guides = CropGuideRegion({50, 40, 150, 120}) + CropGuideRegion({50, 40, 200, 160});
    const QRegion uncovered = QRegion(50, 40, 150, 120).subtracted(QRegion(50, 40, 100, 80));
    EXPECT_GT(recorder.nPaints, 0);
    EXPECT_EQ(recorder.painted.subtracted(frames + guides + uncovered), QRegion());
    EXPECT_FALSE(recorder.painted.contains(QPoint(90, 75)));
    EXPECT_FALSE(recorder.painted.contains(QPoint(250, 80)));
    MoveTo({120, 100});
    Release({120, 100});
    Flush();
    // What the screen shows after all those partial paints is what a full paint gives.
    EXPECT_EQ(OnScreen(), Repainted());

    // A rectangle that starts or stops counting changes the whole picture's shade.
    Drag({10, 10}, {12, 12});
    Flush();
    EXPECT_EQ(OnScreen(), Repainted());
}

TEST_F(CropTest, CropPaneShowsTheSizeInThePictureInBothModes)
{
    // 1200 x 800 fitted into the 400 x 300 view: a third.
    doc.m_imgFull = madepictures::Gradient(1200, 800);
    doc.m_rcView = CRect(0, 0, 400, 300);
    doc.OnSizeToFit();
    ASSERT_EQ(doc.GetPictureSize(false), QSize(400, 267));
    DrawCrop({30, 30, 130, 90});
    EXPECT_EQ(view->CropPaneText(), "CROP: (300, 180)");
    doc.OnTrueSize();
    EXPECT_EQ(view->CropPaneText(), "CROP: (300, 180)");
}

TEST_F(CropTest, DoubleClickInsideKeepsTheRectangleAndElsewhereDropsIt)
{
    DrawCrop({100, 60, 200, 140});
    // The sequence a double click makes: press, release, press, double click, release.
    const auto doubleClick = [this](QPoint pt) {
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, pt);
        Press(pt);
        QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, pt);
        Release(pt);
    };
    doubleClick({150, 100});
    EXPECT_EQ(doc.m_rcCrop, CRect(100, 60, 200, 140));
    MoveTo({170, 120});  // the drag the second press started has ended
    EXPECT_EQ(doc.m_rcCrop, CRect(100, 60, 200, 140));
    doubleClick({20, 20});
    EXPECT_EQ(doc.m_rcCrop, CRect());

    // Crop/Save offers the rectangle that was there when the double click came.
    ASSERT_EQ(host.saveDialogs.size(), 2u);
    EXPECT_TRUE(host.saveDialogs[0].m_bCropped);
    EXPECT_FALSE(host.saveDialogs[1].m_bCropped);
}

// Records the steps to the next and previous picture that reach the end of the route.
class StepRecorder : public CCmdTarget {
public:
    StepRecorder()
    {
        for (int nID : {ID_VIEW_NEXT_PICTURE, ID_VIEW_PREVIOUS_PICTURE})
            OnCommand(nID, [this, nID] { sent.push_back(nID); });
    }
    std::vector<int> sent;
};

TEST_F(CropTest, ContextMenuHasItsItemsWithCropSaveAsDefault)
{
    const std::unique_ptr<QMenu> menu = view->CreateContextMenu();
    QStringList captions;
    for (const QAction* pAction : menu->actions())
        captions << (pAction->isSeparator() ? "-" : pAction->text());
    EXPECT_EQ(captions, QStringList({"Restore", "Crop/Save Picture...", "-", "Crop Size...", "Crop Shape", "Level by a Line",
                                     "Crop Away Corners", "-", "Next Picture", "Previous Picture", "-", "Rotate Left",
                                     "Rotate Right"}));
    ASSERT_NE(menu->defaultAction(), nullptr);
    EXPECT_EQ(menu->defaultAction()->data().toInt(), ID_FILE_CROP_SAVE);
}

TEST_F(CropTest, ContextMenuOpensOnlyOverAPictureAndRoutesItsChoice)
{
    StepRecorder steps;
    frame.SetApplication(&steps);
    const auto rightClickChoosing = [this](const QString& caption) {
        QString opened;
        QTimer::singleShot(0, [&] {
            auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!pMenu)
                return;
            opened = "menu";
            for (QAction* pAction : pMenu->actions())
                if (pAction->text() == caption)
                    pMenu->setActiveAction(pAction);
            QTest::keyClick(pMenu, Qt::Key_Return);
        });
        QTest::mousePress(Viewport(), Qt::RightButton, {}, QPoint(50, 50));
        QTest::mouseRelease(Viewport(), Qt::RightButton, {}, QPoint(50, 50));
        Flush();
        return opened;
    };
    EXPECT_EQ(rightClickChoosing("Next Picture"), "menu");
    EXPECT_EQ(rightClickChoosing("Previous Picture"), "menu");
    EXPECT_EQ(steps.sent, std::vector<int>({ID_VIEW_NEXT_PICTURE, ID_VIEW_PREVIOUS_PICTURE}));

    doc.m_nState = stateNoPictures;
    host.UpdateAllViews(hintRedraw);
    EXPECT_EQ(rightClickChoosing("Next Picture"), "");
    EXPECT_EQ(steps.sent.size(), 2u);
}

TEST_F(CropTest, RestoreReadsThePictureAgainAndOtherCommandsReachTheDocument)
{
    QTemporaryDir originals;
    const QString path = testdata::copyPhoto("orientation/Landscape_0.jpg", originals.path());
    doc.m_strOriginals = originals.path();
    doc.SelectPicture(kindOriginal, GetNamePart(path));
    ASSERT_TRUE(doc.WaitForFullPicture());
    ASSERT_EQ(doc.GetState(), stateOriginal);
    const QRgb corner = PicturePixelOf(0, 0);
    ASSERT_TRUE(doc.m_imgFull.flipHorizontal());
    ASSERT_NE(PicturePixelOf(0, 0), corner);
    host.ClearRecords();

    frame.RunUserCommand(ID_PICTURE_RESTORE, view.get());
    SettleSelection(doc);
    EXPECT_EQ(doc.GetState(), stateOriginal);
    EXPECT_EQ(doc.m_strPicturePath, path);
    EXPECT_EQ(PicturePixelOf(0, 0), corner);  // the flip is undone
    EXPECT_EQ(host.Hints(), std::vector<UpdateHint>({hintRedraw, hintRedraw}));  // selected, shown

    frame.RunUserCommand(ID_FILE_CROP_SAVE, view.get());  // not the view's: the document's
    EXPECT_EQ(host.saveDialogs.size(), 1u);
}

}  // namespace
