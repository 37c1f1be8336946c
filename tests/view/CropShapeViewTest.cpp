// SPDX-License-Identifier: GPL-3.0-or-later
// The crop shapes, exact numbers, guides, levelling by a line and cropping away the corners,
// through the picture view's mouse and keys and the commands of its context menu.
#include "ViewFixture.h"

#include "core/CropShape.h"
#include "core/Paths.h"
#include "framework/CommandIds.h"
#include "framework/CommandTable.h"
#include "framework/StringTable.h"
#include "support/Settle.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QtMath>
#include <cmath>

namespace {

// Drives the crop frame through the view's mouse and key events and through routed commands, then
// judges it by the document's state, by the piece a save would cut, and by rendered pixels. A test
// first lays out a made picture at true size or fitted, then draws or chooses, so drags are given
// in view pixels while most checks are in picture pixels. The shape table feeds one long loop, and
// a shared check compares the saved piece with the wanted ratio. The levelling tests build on the
// same helpers but select a picture from disk, because they reload it between turns.
struct ShapeCase {
    int nID;
    double longer, shorter;  // the shape's sides, the longer first
};
// Sides are stored longer first whatever the command is called, so 4:5 stands here as 5, 4; the
// orientation comes from the picture, through ExpectShape's bLandscape.
const ShapeCase kShapes[] = {
    {ID_CROP_SHAPE_ORIGINAL, 3, 2},  // the pictures below are 3:2
    {ID_CROP_SHAPE_1_1, 1, 1},
    {ID_CROP_SHAPE_4_5, 5, 4},
    {ID_CROP_SHAPE_3_2, 3, 2},
    {ID_CROP_SHAPE_4_3, 4, 3},
    {ID_CROP_SHAPE_16_9, 16, 9},
};

class CropShapeTest : public ViewTest {
protected:
    // A made picture shown at true size or fitted into the 400 x 300 view.
    void Show(unsigned width, unsigned height, bool bSizeToFit)
    {
        ShowPicture(width, height);
        // The loops call Show again on the same document, so each pass has to start without the
        // frame the last one left.
        doc.m_rcCrop = CRect();
        if (bSizeToFit) {
            // The fit is measured against this rectangle, so it is set before OnSizeToFit: 1200 x
            // 800 becomes 400 x 267, a third, and 800 x 1200 becomes 200 x 300, a quarter.
            doc.m_rcView = CRect(0, 0, 400, 300);
            doc.OnSizeToFit();
        }
        Flush();
    }
    void Choose(int nID) { frame.RunUserCommand(nID, view.get()); }
    // The size a save cuts from the picture.
    QSize SavedSize()
    {
        fipImage cut;
        // Cuts from the full picture, so the size is in picture pixels in either display mode.
        EXPECT_TRUE(doc.CopyCropArea(doc.m_imgFull, cut));
        return QSize(int(cut.getWidth()), int(cut.getHeight()));
    }
    // The saved crop keeps the shape within a pixel, its longer side along bLandscape.
    void ExpectShape(const ShapeCase& shape, bool bLandscape)
    {
        const QSize saved = SavedSize();
        // Width over height, so 16:9 gives 1.78 for a landscape picture and 0.56 for a portrait
        // one.
        const double aspect = bLandscape ? shape.longer / shape.shorter : shape.shorter / shape.longer;
        // One pixel of rounding in the height moves the ideal width by the aspect, so the slack
        // grows with it: at 16:9 a piece of 160 x 89 is 1.78 off the ideal width and still passes.
        EXPECT_LE(std::abs(saved.width() - saved.height() * aspect), std::max(1.0, aspect)) << saved.width() << "x" << saved.height();
        EXPECT_LE(std::abs(saved.height() - saved.width() / aspect), std::max(1.0, 1 / aspect)) << saved.width() << "x" << saved.height();
        // Keeps a tiny frame from passing: 1 x 1 would satisfy the two ratio checks for a square.
        EXPECT_GT(saved.width() * saved.height(), 1000);
    }
};

// Runs 24 passes: two display modes, two orientations and six shapes. The steps within a pass
// build on each other, as each drag starts from the frame the step before left.
TEST_F(CropShapeTest, EveryShapeHoldsOnEveryDragAndTheFrameDrawnInBothModesAndOrientations)
{
    for (const bool bSizeToFit : {false, true}) {
        for (const QSize picture : {QSize(1200, 800), QSize(800, 1200)}) {
            const bool bLandscape = picture.width() > picture.height();
            for (const ShapeCase& shape : kShapes) {
                SCOPED_TRACE(testing::Message() << (bSizeToFit ? "Size to Fit " : "True Size ") << picture.width() << "x"
                                                << picture.height() << " shape " << shape.nID);
                Show(picture.width(), picture.height(), bSizeToFit);
                // Everything within the 200 x 266 pixels every picture shows of itself here.
                Choose(ID_CROP_SHAPE_FREE);
                DrawCrop({100, 140, 190, 260});
                // Kept from before the shape is chosen, since the command changes the frame at
                // once.
                const CRect drawn = doc.m_rcCrop;
                Choose(shape.nID);
                {
                    SCOPED_TRACE("the frame drawn, fitted inside it and centred");
                    const CRect rc = doc.m_rcCrop;  // within a pixel of rounding
                    EXPECT_TRUE(rc.left >= drawn.left - 1 && rc.top >= drawn.top - 1 && rc.right <= drawn.right + 1 &&
                                rc.bottom <= drawn.bottom + 1);
                    // At least one side must keep its length, which makes the fitted frame the
                    // largest possible: 90 x 120 becomes 90 x 60 for landscape 3:2 and 80 x 120
                    // for portrait.
                    EXPECT_TRUE(std::abs(rc.Width() - drawn.Width()) <= 1 || std::abs(rc.Height() - drawn.Height()) <= 1);
                    // The sum of two opposite edges is twice the centre, so a difference of 2 lets
                    // the centre shift by one pixel.
                    EXPECT_LE(std::abs((rc.left + rc.right) - (drawn.left + drawn.right)), 2);
                    EXPECT_LE(std::abs((rc.top + rc.bottom) - (drawn.top + drawn.bottom)), 2);
                    ExpectShape(shape, bLandscape);
                }
                {
                    SCOPED_TRACE("a new drag");
                    // Starts well to the left of the frame's zones, so it draws a new frame; the
                    // pressed corner must stay put while the shape settles the other one.
                    Drag({20, 20}, {90, 70});
                    EXPECT_EQ(QPoint(doc.m_rcCrop.left, doc.m_rcCrop.top), QPoint(20, 20));
                    ExpectShape(shape, bLandscape);
                }
                {
                    SCOPED_TRACE("a corner drag, from the corner opposite");
                    const CRect before = doc.m_rcCrop;
                    // Pulls the top left corner outwards, so the bottom right corner is the fixed
                    // point from which the shape is measured.
                    Drag(QPoint(before.left, before.top), {5, 5});
                    EXPECT_EQ(QPoint(doc.m_rcCrop.right, doc.m_rcCrop.bottom), QPoint(before.right, before.bottom));
                    ExpectShape(shape, bLandscape);
                }
                {
                    SCOPED_TRACE("an edge drag");
                    const CRect before = doc.m_rcCrop;
                    // Pressed halfway down the right edge, clear of the corner zones. The mouse
                    // also goes up to y 5, but an edge drag takes only the new width from it; the
                    // height follows from the shape and the top stays.
                    Drag(QPoint(before.right, (before.top + before.bottom) / 2), QPoint(before.right + 40, 5));
                    EXPECT_EQ(QPoint(doc.m_rcCrop.left, doc.m_rcCrop.top), QPoint(before.left, before.top));
                    EXPECT_EQ(doc.m_rcCrop.right, before.right + 40);
                    ExpectShape(shape, bLandscape);
                }
                {
                    SCOPED_TRACE("the other display mode");
                    const CRect before = doc.GetCropInPicture();
                    // Switching modes must give back exactly the same picture pixels, with no
                    // slack for rounding. The mode isn't switched back, as the next pass lays the
                    // picture out afresh.
                    bSizeToFit ? doc.OnTrueSize() : doc.OnSizeToFit();
                    EXPECT_EQ(doc.GetCropInPicture(), before);
                }
            }
        }
    }
}

TEST_F(CropShapeTest, AShapedDragStopsAtThePictureBorderKeepingItsShape)
{
    Show(300, 200, false);
    Choose(ID_CROP_SHAPE_1_1);
    // The mouse asks for 190 x 20, and a square follows the longer way; from (200, 100) the
    // picture leaves 100 pixels in both directions, so the result is 100 x 100.
    Drag({200, 100}, {390, 120});  // wider than the 100 pixels left below
    EXPECT_EQ(doc.m_rcCrop, CRect(200, 100, 300, 200));
}

TEST_F(CropShapeTest, CustomRatioIsTypedAndTurnSwapsPortraitAndLandscape)
{
    Show(1200, 800, true);
    // Stands in for the user: the host runs the queued answer on the dialog's fields, and
    // returning true accepts them.
    host.cropSizeAnswers.push_back([](CropSizeDialogFields& fields) {
        fields.m_shape = {CropShape::ratio, 7, 3};
        fields.m_nWidth = 700;  // as the dialog fits the numbers to the ratio typed
        fields.m_nHeight = 300;
        return true;
    });
    Choose(ID_CROP_SHAPE_CUSTOM);
    // An assertion rather than an expectation, because the next line reads the first entry.
    ASSERT_EQ(host.cropSizeDialogs.size(), 1u);
    EXPECT_TRUE(host.cropSizeDialogs[0].m_bCustom);
    EXPECT_EQ(doc.m_cropShape, (CropShape{CropShape::ratio, 7, 3}));
    EXPECT_EQ(doc.CropShapeCommand(), ID_CROP_SHAPE_CUSTOM);
    // No frame was drawn since Show cleared it, so this one comes from the numbers typed.
    // ExpectShape doesn't use the command id, hence the 0.
    ExpectShape({0, 7, 3}, true);
    Drag({250, 150}, {390, 200});
    ExpectShape({0, 7, 3}, true);

    const CRect before = doc.GetCropInPicture();
    Choose(ID_CROP_SHAPE_TURN);
    ExpectShape({0, 7, 3}, false);  // turned about its centre, as much as the picture holds
    const CRect turned = doc.GetCropInPicture();
    // Twice the centre in picture pixels, so 4 allows a shift of two; at a third, one view pixel
    // alone is three picture pixels.
    EXPECT_LE(std::abs((turned.left + turned.right) - (before.left + before.right)), 4);
    // The drag is far wider than tall, yet the frame stays upright: the turn decides the
    // orientation, not the direction of the mouse.
    Drag({20, 20}, {300, 60});
    ExpectShape({0, 7, 3}, false);
    Choose(ID_CROP_SHAPE_TURN);
    Drag({200, 20}, {390, 60});
    ExpectShape({0, 7, 3}, true);

    // A cancelled Custom leaves the shape as it was.
    Choose(ID_CROP_SHAPE_1_1);
    // The one queued answer was used up by the first Custom, so this dialog is cancelled.
    Choose(ID_CROP_SHAPE_CUSTOM);
    EXPECT_EQ(doc.CropShapeCommand(), ID_CROP_SHAPE_1_1);
    EXPECT_TRUE(AcceleratorKeys(ID_CROP_SHAPE_TURN).contains(QKeySequence(Qt::Key_X)));
}

TEST_F(CropShapeTest, CropSizeShowsAndSetsExactPicturePixels)
{
    Show(1200, 800, true);  // fitted at a third
    DrawCrop({30, 20, 130, 90});
    // These numbers fall between view pixels at a third (101 / 3 is 33.67), so they survive only
    // if the document keeps them apart from the rounded frame on the view.
    host.cropSizeAnswers.push_back([](CropSizeDialogFields& fields) {
        fields.m_nX = 101;
        fields.m_nY = 53;
        fields.m_nWidth = 333;
        fields.m_nHeight = 211;
        return true;
    });
    frame.RunUserCommand(ID_CROP_SIZE, view.get());
    ASSERT_EQ(host.cropSizeDialogs.size(), 1u);
    const CropSizeDialogFields& shown = host.cropSizeDialogs[0];
    // The drawn frame times three: 30, 20 gives 90, 60, and 100 x 70 gives 300 x 210.
    EXPECT_EQ(QRect(shown.m_nX, shown.m_nY, shown.m_nWidth, shown.m_nHeight), QRect(90, 60, 300, 210));
    EXPECT_EQ(shown.m_sizePicture, QSize(1200, 800));
    // Right and bottom are the position plus the size: 101 + 333 = 434 and 53 + 211 = 264.
    EXPECT_EQ(doc.GetCropInPicture(), CRect(101, 53, 434, 264));
    EXPECT_EQ(SavedSize(), QSize(333, 211));
    EXPECT_EQ(view->CropPaneText(), "CROP: (333, 211)");
    // The same pixels at true size, and back.
    doc.OnTrueSize();
    // At true size view and picture pixels are the same, so the frame shows the exact numbers.
    EXPECT_EQ(doc.m_rcCrop, CRect(101, 53, 434, 264));
    doc.OnSizeToFit();
    EXPECT_EQ(doc.GetCropInPicture(), CRect(101, 53, 434, 264));
    // Moved by the mouse, the frame is the one shown again: (34, 18, 145, 88) moved by 20.
    Drag({60, 40}, {80, 60});
    // The moved view frame is (54, 38, 165, 108), and times three it gives these edges. The height
    // is now 210 instead of 211, as a mouse move replaces the typed numbers by those of the
    // rounded frame.
    EXPECT_EQ(doc.GetCropInPicture(), CRect(162, 114, 495, 324));
}

TEST_F(CropShapeTest, ArrowKeysMoveTheFrameByPicturePixelsAndAltGrowsIt)
{
    for (const bool bSizeToFit : {false, true}) {
        SCOPED_TRACE(bSizeToFit ? "Size to Fit" : "True Size");
        Show(1200, 800, bSizeToFit);
        DrawCrop({30, 20, 130, 90});
        const CRect start = doc.GetCropInPicture();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            CRect change;  // added to left, top, right, bottom
        } cases[] = {
            {Qt::Key_Right, {}, {1, 0, 1, 0}},
            {Qt::Key_Down, {}, {0, 1, 0, 1}},
            {Qt::Key_Left, Qt::ShiftModifier, {-10, 0, -10, 0}},
            {Qt::Key_Up, Qt::ShiftModifier, {0, -10, 0, -10}},
            {Qt::Key_Right, Qt::AltModifier, {0, 0, 1, 0}},
            {Qt::Key_Down, Qt::AltModifier, {0, 0, 0, 1}},
            {Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier, {0, 0, -10, 0}},
        };
        // The keys act one after another on the same frame, so each is judged by the change it
        // makes. When fitted, a view pixel is three picture pixels, so a step of 1 proves that the
        // keys count in the picture's pixels.
        for (const auto& c : cases) {
            const CRect before = doc.GetCropInPicture();
            QTest::keyClick(view.get(), c.key, c.modifiers);
            const CRect after = doc.GetCropInPicture();
            EXPECT_EQ(CRect(after.left - before.left, after.top - before.top, after.right - before.right, after.bottom - before.bottom),
                      c.change)
                << c.key << " " << c.modifiers;
        }
        // At the picture's border a move stops there.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(view.get(), Qt::Key_Up, Qt::ShiftModifier);
        // The frame's top is at 11 at true size and at 51 when fitted, so ten steps of 10 run into
        // the border either way.
        EXPECT_EQ(doc.GetCropInPicture().top, 0);
        // The one extra row comes from Alt+Down; stopping at the border must not shrink the frame.
        EXPECT_EQ(doc.GetCropInPicture().Height(), start.Height() + 1);
    }
}

TEST_F(CropShapeTest, GuidesDivideTheFrameInThirdsOnlyWhileItIsDragged)
{
    Show(300, 200, false);
    const auto shown = [this] { return Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    Press({30, 30});
    MoveTo({180, 150});  // 150 x 120: thirds at x 80 and 130, y 70 and 110
    Flush();
    const QImage during = shown();
    // The first two points lie on the upright guides and the last two on the level ones, away from
    // the crossings.
    for (const QPoint pt : {QPoint(80, 50), QPoint(130, 140), QPoint(100, 70), QPoint(60, 110)}) {
        const QRgb rgb = during.pixel(pt);
        EXPECT_TRUE(rgb == qRgb(0, 0, 0) || rgb == qRgb(255, 255, 255)) << pt.x() << "," << pt.y();
        // A guide is black over a pixel lighter than mid-grey and white over a darker one, so it
        // stands out on both.
        EXPECT_EQ(rgb, qGray(PicturePixelOf(pt.x(), pt.y())) > 127 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    // Between the guides the picture shows unchanged.
    EXPECT_EQ(during.pixel(100, 90), PicturePixelOf(100, 90));
    Release({180, 150});
    Flush();
    const QImage after = shown();
    for (const QPoint pt : {QPoint(80, 50), QPoint(130, 140), QPoint(100, 70), QPoint(60, 110)})
        EXPECT_EQ(after.pixel(pt), PicturePixelOf(pt.x(), pt.y())) << pt.x() << "," << pt.y();
}

TEST_F(CropShapeTest, ContextMenuOffersTheNewCommandsAndChecksTheShape)
{
    Show(300, 200, false);
    Choose(ID_CROP_SHAPE_4_3);
    const std::unique_ptr<QMenu> menu = view->CreateContextMenu();
    QMenu* pShapes = nullptr;
    QStringList captions;
    for (QAction* pAction : menu->actions()) {
        captions << pAction->text();
        // Crop Shape is recognised by having a submenu; with a second submenu in the menu the last
        // one would be taken.
        if (pAction->menu())
            pShapes = pAction->menu();
    }
    EXPECT_TRUE(captions.contains("Crop Size..."));
    EXPECT_TRUE(captions.contains("Level by a Line"));
    EXPECT_TRUE(captions.contains("Crop Away Corners"));
    ASSERT_NE(pShapes, nullptr);
    QStringList shapes;
    for (QAction* pAction : pShapes->actions())
        if (pAction->isChecked())
            shapes << pAction->text();
    // Compares the whole list, so a second checked shape fails as well as a missing one.
    EXPECT_EQ(shapes, QStringList({"4:3"}));
    // Walks the ids as one unbroken range, so a command numbered between these two needs both a
    // status text and a tool tip.
    for (int nID = ID_CROP_SIZE; nID <= ID_CROP_AWAY_CORNERS; ++nID) {
        EXPECT_FALSE(PromptStatusText(nID).isEmpty()) << nID;
        EXPECT_FALSE(PromptToolTip(nID).isEmpty()) << nID;
    }
}

// A picture read from a PNG file of one bright colour, so that any pixel of the black
// background the levelling adds shows, selected in the document as the user would.
class LevelTest : public CropShapeTest {
protected:
    // Opaque alpha is part of the value, because whole pixels are compared with it.
    static constexpr QRgb kColour = 0xffd2b48c;

    void Select(unsigned width, unsigned height, bool bSizeToFit)
    {
        fipImage img(FIT_BITMAP, width, height, 24);
        RGBQUAD colour{BYTE(qBlue(kColour)), BYTE(qGreen(kColour)), BYTE(qRed(kColour)), 0};
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x)
                img.setPixelColor(x, y, &colour);
        // The size in the name gives each size its own file in the shared folder.
        const QString name = QStringLiteral("plain-%1x%2.png").arg(width).arg(height);
        // A failed assertion in a helper leaves only the helper; the test that called it runs on.
        ASSERT_TRUE(img.save(JoinPath(folder.path(), name).toUtf8().constData()));
        doc.m_strOriginals = folder.path();
        doc.m_rcView = CRect(0, 0, 400, 300);
        // Set before the selection, so the picture is loaded straight into the wanted mode.
        doc.m_bSizeToFit = bSizeToFit;
        doc.SelectPicture(kindOriginal, name);
        // The later steps turn and cut the full picture, so it must have arrived first.
        ASSERT_TRUE(doc.WaitForFullPicture());
        SettleSelection(doc);
        Flush();
    }
    // Draws a line on the view at degrees (counter-clockwise on the screen) after choosing
    // Level by a Line, as the context menu does.
    void DrawLevelLine(double degrees)
    {
        // The command reaches the view through this callback. It stays set after the helper
        // returns, and the later commands that start a line without the helper depend on that.
        host.onLevelLine = [this] { view->BeginLevelLine(); };
        frame.RunUserCommand(ID_LEVEL_BY_LINE, view.get());
        ASSERT_TRUE(view->IsDrawingLevelLine());
        const QPoint from(40, 200);
        const double a = qDegreesToRadians(degrees);
        // Screen y grows downwards, so the sine is subtracted. At 3 degrees the line ends 150 to
        // the right and 8 up, which measures 3.05 degrees and rounds back to 3.
        const QPoint to(from.x() + qRound(150 * std::cos(a)), from.y() - qRound(150 * std::sin(a)));
        Drag(from, to);
        EXPECT_FALSE(view->IsDrawingLevelLine());
    }

    // Lives as long as the test, so ReloadPicture can still read the file.
    QTemporaryDir folder;
};

TEST_F(LevelTest, ALineLevelsThePictureWithinTenDegrees)
{
    Select(600, 400, true);
    DrawLevelLine(3);
    // The picture turns against the line's slope: a line rising 3 degrees needs -3 to lie level.
    EXPECT_EQ(doc.m_nAngle, -3);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_GT(doc.m_imgFull.getWidth(), 600u);  // the turned picture's canvas

    // Brings back the unturned picture, so the next line is measured from zero.
    doc.ReloadPicture();
    SettleSelection(doc);
    DrawLevelLine(25);
    // A turn of -25 would be needed but the limit is 10, so the box names both the angle wanted
    // and the one used.
    EXPECT_EQ(doc.m_nAngle, -10);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.contains("-25")) << host.boxes[0].text.toStdString();
    EXPECT_TRUE(host.boxes[0].text.contains("-10")) << host.boxes[0].text.toStdString();

    // Upright lines count too; Esc gives up without a levelling.
    doc.ReloadPicture();
    SettleSelection(doc);
    DrawLevelLine(86);
    // 86 degrees is nearer to upright than to level, so the picture turns 4 further to bring the
    // line to 90.
    EXPECT_EQ(doc.m_nAngle, 4);
    frame.RunUserCommand(ID_LEVEL_BY_LINE, view.get());
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_FALSE(view->IsDrawingLevelLine());
    // Rises by about 11 degrees, so it would change the angle if Esc had left the line drawing on.
    Drag({40, 200}, {300, 150});
    EXPECT_EQ(doc.m_nAngle, 4);

    // The Rotate Picture dialog's button starts the line too.
    host.rotateAnswers.push_back([](RotateDialogFields& fields) {
        fields.m_bLevelByLine = true;
        return true;
    });
    frame.RunUserCommand(ID_EDIT_ADJUST_ROTATION, view.get());
    EXPECT_TRUE(view->IsDrawingLevelLine());
    // The button only starts the drawing; the angle waits for the line itself.
    EXPECT_EQ(doc.m_nAngle, 4);
}

TEST_F(LevelTest, CropAwayCornersLeavesNoBackgroundAndIsTheLargestFrame)
{
    // Mixes both turning directions, portrait, square and long pictures, and free and fixed
    // shapes.
    const struct {
        QSize picture;
        int nAngle;
        int nShape;
    } cases[] = {
        {{600, 400}, 3, ID_CROP_SHAPE_FREE},   {{600, 400}, -10, ID_CROP_SHAPE_FREE},
        {{400, 600}, 7, ID_CROP_SHAPE_FREE},   {{500, 500}, -1, ID_CROP_SHAPE_FREE},
        {{900, 300}, 10, ID_CROP_SHAPE_FREE},  {{600, 400}, 5, ID_CROP_SHAPE_1_1},
        {{400, 600}, -8, ID_CROP_SHAPE_16_9},  {{600, 400}, 2, ID_CROP_SHAPE_ORIGINAL},
    };
    for (const auto& c : cases) {
        for (const bool bSizeToFit : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " at " << c.nAngle << " shape "
                                            << c.nShape << (bSizeToFit ? " fitted" : " true size"));
            Select(c.picture.width(), c.picture.height(), bSizeToFit);
            // The shape is chosen before the turn, so cropping away the corners has to respect it.
            Choose(c.nShape);
            doc.LevelPicture(c.nAngle);
            frame.RunUserCommand(ID_CROP_AWAY_CORNERS, view.get());
            fipImage cut;
            ASSERT_TRUE(doc.CopyCropArea(doc.m_imgFull, cut));
            // Counts every pixel that isn't exactly the plain colour, so edge pixels blended with
            // the background count too.
            int nBackground = 0;
            for (unsigned y = 0; y < cut.getHeight(); ++y)
                for (unsigned x = 0; x < cut.getWidth(); ++x)
                    nBackground += PicturePixel(cut, int(x), int(y)) != kColour;
            EXPECT_EQ(nBackground, 0);
            // The closed form's frame less the margin of a pixel either side, rounded inwards.
            // and the one pixel lost to rounding on the longer side for each on the shorter.
            const QRectF largest = LargestInTurned(c.picture, c.nAngle, doc.CropAspect());
            // The longer side over the shorter, used to scale the slack: a square may fall 4
            // pixels short, a 16:9 frame about 7.
            const double longer = std::max(largest.width(), largest.height()) / std::min(largest.width(), largest.height());
            EXPECT_GE(cut.getWidth() + 4 * longer, largest.width());
            EXPECT_GE(cut.getHeight() + 4 * longer, largest.height());
            // Nothing larger than the computed frame fits without background, so there is no slack
            // upwards.
            EXPECT_LE(cut.getWidth(), largest.width());
            EXPECT_LE(cut.getHeight(), largest.height());
        }
    }
}

}  // namespace
