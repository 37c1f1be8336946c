// SPDX-License-Identifier: GPL-3.0-or-later
// The Size for Web dialog driven with keys and clicks: unit presets, arrow steps and limits,
// typed values with their checks, and Cancel.
#include "dialogs/SizeDlg.h"
#include "framework/SpinButton.h"
#include "support/DialogDriver.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives CSizeDlg through its unit list, its two edits and the arrows beside the width, and
// compares both the texts shown and the fields returned. Sizes are held as whole tenths in the
// fields, so 6000 is 600 pixels and 45 is 4.5 inches. Two ranges are at work: the arrows keep to
// limits that depend on the unit, while typed values may be anything from 0.1 to 2000 in each
// unit. A typed value is checked on OK, which either copies the fields back or shows one message
// and leaves the dialog open. Choosing a unit replaces both numbers, so tests choose it before
// they type.
const QString kNotANumber = "Please enter a number.";
const QString kOutOfRange = "Please enter a number between 0.1 and 2000.";

struct SizeDlgTest : ::testing::Test {
    CSizeDlg dlg;

    SizeDlgTest()
    {
        dlg.m_nWidth = 6000;
        dlg.m_nHeight = 4000;
        dlg.m_nUnits = unitsPixels;
    }
    QLineEdit* widthEdit() { return dlg.findChild<QLineEdit*>("edit1012"); }
    QLineEdit* heightEdit() { return dlg.findChild<QLineEdit*>("edit1011"); }
    QComboBox* units() { return dlg.findChild<QComboBox*>("combo1010"); }
    // Chooses a unit with the arrow keys, as a user does on the closed list.
    void selectUnit(int nUnits)
    {
        // The position in the list is the same number as the unit: 0 inches, 1 centimeters, 2
        // pixels. A number outside the list would never be reached, and the loop would not end.
        while (units()->currentIndex() != nUnits)
            QTest::keyClick(units(), units()->currentIndex() < nUnits ? Qt::Key_Down : Qt::Key_Up);
    }
    static void type(QLineEdit* pEdit, const QString& text)
    {
        pEdit->setFocus();
        // The old text is removed with keys before typing, so an empty text leaves an empty edit,
        // which the tests of missing numbers need.
        QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pEdit, Qt::Key_Delete);
        QTest::keyClicks(pEdit, text);
    }
    void clickOk() { QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton); }
};

TEST_F(SizeDlgTest, OpensWithTheCallersValuesAndOkFirst)
{
    // Opening values are shown without a needless ".0": 30 tenths of an inch appear as "3", while
    // the same kind of value set by a preset or an arrow is written with one decimal.
    for (auto [nWidth, nHeight, nUnits, unitText, widthText, heightText] :
         {std::tuple{6000, 4000, 2, "pixels", "600", "400"}, std::tuple{45, 30, 0, "inches", "4.5", "3"},
          std::tuple{160, 105, 1, "centimeters", "16", "10.5"}}) {
        CSizeDlg dlg;
        dlg.m_nWidth = nWidth;
        dlg.m_nHeight = nHeight;
        dlg.m_nUnits = SizeUnits(nUnits);
        RunModal(dlg, [&] {
            EXPECT_EQ(dlg.findChild<QComboBox*>("combo1010")->currentText(), unitText);
            EXPECT_EQ(dlg.findChild<QLineEdit*>("edit1012")->text(), widthText);
            EXPECT_EQ(dlg.findChild<QLineEdit*>("edit1011")->text(), heightText);
            EXPECT_EQ(dlg.focusWidget(), dlg.findChild<QWidget*>("IDOK"));
        });
    }
}

TEST_F(SizeDlgTest, ChoosingAUnitShowsItsPresetsAndDropsTypedValues)
{
    RunModal(dlg, [&] {
        // This value must be gone after the first change of unit, which passes through centimeters
        // on its way from pixels to inches.
        type(widthEdit(), "1234");
        // One-digit values in inches and centimeters are padded with a space to the width of
        // "16.0"; pixels have no decimal. The last round returns to inches and must find the
        // presets again.
        for (auto [nUnits, widthText, heightText] :
             {std::tuple{0, " 6.0", " 4.0"}, std::tuple{1, "16.0", "10.0"}, std::tuple{2, "600", "400"},
              std::tuple{0, " 6.0", " 4.0"}}) {
            selectUnit(nUnits);
            EXPECT_EQ(widthEdit()->text(), widthText) << nUnits;
            EXPECT_EQ(heightEdit()->text(), heightText) << nUnits;
        }
    });
}

TEST_F(SizeDlgTest, ArrowsStepFromTheShownValueAndStopAtTheUnitsLimits)
{
    struct Case {
        int nUnits;
        int nWidth;       // opened with, in tenths
        QString firstUp;  // width after one up step from it
        QString upper;
        QString lower;
    };
    for (const Case& c : {Case{2, 8000, "801", "1000", "30"}, Case{0, 45, " 4.6", "10.0", " 0.5"},
                          Case{1, 123, "12.4", "25.0", " 1.5"}}) {
        CSizeDlg dlg;
        // The first step must start from this value: 8000 is 800 pixels and goes to 801, not to
        // one above the preset of 600.
        dlg.m_nWidth = c.nWidth;  // not the unit's preset
        dlg.m_nHeight = 4000;
        dlg.m_nUnits = SizeUnits(c.nUnits);
        RunModal(dlg, [&] {
            auto* pWidth = dlg.findChild<QLineEdit*>("edit1012");
            auto* pSpin = dlg.findChild<CSpinButtonCtrl*>("spin1014");
            auto* pUp = pSpin->findChild<QToolButton*>("up");
            auto* pDown = pSpin->findChild<QToolButton*>("down");
            QTest::mouseClick(pUp, Qt::LeftButton);
            EXPECT_EQ(pWidth->text(), c.firstUp);
            // The widest range, 30 to 1000 pixels, is 970 steps of one, so 1000 clicks reach the
            // end in every unit and go on clicking there.
            for (int i = 0; i < 1000; ++i)
                QTest::mouseClick(pUp, Qt::LeftButton);
            EXPECT_EQ(pWidth->text(), c.upper);
            // The arrows' own position must stop at the limit along with the text.
            EXPECT_EQ(pSpin->GetPos(), pSpin->Upper());
            // Clicks beyond the end must not be counted up: otherwise one click down would not
            // leave the limit, or the way back would end elsewhere.
            QTest::mouseClick(pDown, Qt::LeftButton);
            QTest::mouseClick(pUp, Qt::LeftButton);
            EXPECT_EQ(pWidth->text(), c.upper) << "one down and one up return to the end";
            for (int i = 0; i < 1000; ++i)
                QTest::mouseClick(pDown, Qt::LeftButton);
            EXPECT_EQ(pWidth->text(), c.lower);
        });
    }
}

TEST_F(SizeDlgTest, ArrowsAndArrowKeysStepFromATypedValue)
{
    struct Case {
        int nUnits;
        QString typed;
        int nDelta;  // +1 up, -1 down
        QString expected;
    };
    // Outside the arrows' range a value moves into it only in the arrow's direction.
    for (const Case& c : {Case{2, "800", 1, "801"}, Case{2, "1600", 1, "1600"}, Case{2, "1600", -1, "1000"},
                          Case{2, " 75 ", -1, "74"}, Case{2, "25", -1, "25"}, Case{2, "25", 1, "30"},
                          Case{0, "4.3", 1, " 4.4"}, Case{0, "4.36", -1, " 4.3"}, Case{1, "0.2", 1, " 1.5"},
                          Case{1, "0.2", -1, " 0.2"}, Case{0, "12.5", 1, "12.5"}}) {
        // The arrow keys in the edit and the clicks on the buttons must give the same result, so
        // each case runs both ways on a new dialog.
        for (const bool bKey : {false, true}) {
            CSizeDlg dlg;
            dlg.m_nWidth = 6000;
            dlg.m_nHeight = 4000;
            dlg.m_nUnits = unitsPixels;
            RunModal(dlg, [&] {
                auto* pWidth = dlg.findChild<QLineEdit*>("edit1012");
                auto* pSpin = dlg.findChild<CSpinButtonCtrl*>("spin1014");
                auto* pUnits = dlg.findChild<QComboBox*>("combo1010");
                // The unit comes before the typing, because changing it would overwrite the typed
                // value with a preset.
                pUnits->setCurrentIndex(c.nUnits);
                type(pWidth, c.typed);
                if (bKey)
                    QTest::keyClick(pWidth, c.nDelta > 0 ? Qt::Key_Up : Qt::Key_Down);
                else
                    QTest::mouseClick(pSpin->findChild<QToolButton*>(c.nDelta > 0 ? "up" : "down"), Qt::LeftButton);
                EXPECT_EQ(pWidth->text(), c.expected) << qPrintable(c.typed) << (bKey ? " key" : " arrow");
            });
        }
    }
}

// The text is multiplied by ten and cut, not rounded: 4.36 gives 43 and 0.15 gives 1. Spaces
// around the number are ignored, and both ends of the range, 0.1 and 2000, are accepted.
TEST_F(SizeDlgTest, TypedValuesAreReadInTenthsTruncated)
{
    struct Case {
        int nUnits;
        QString typed;
        int nExpected;
    };
    for (const Case& c : {Case{2, "1500", 15000}, Case{0, "4.36", 43}, Case{0, "0.15", 1}, Case{1, " 12.5 ", 125},
                          Case{2, "0.1", 1}, Case{2, "2000", 20000}}) {
        ScriptedMessageBoxes boxes;
        CSizeDlg dlg;
        dlg.m_nWidth = 6000;
        dlg.m_nHeight = 4000;
        dlg.m_nUnits = SizeUnits(c.nUnits);
        const int result = RunModal(dlg, [&] {
            auto* pWidth = dlg.findChild<QLineEdit*>("edit1012");
            type(pWidth, c.typed);
            QTest::keyClick(pWidth, Qt::Key_Return);  // the default button
        });
        EXPECT_EQ(result, IDOK) << qPrintable(c.typed);
        EXPECT_EQ(dlg.m_nWidth, c.nExpected) << qPrintable(c.typed);
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << qPrintable(c.typed);
    }
}

TEST_F(SizeDlgTest, BadValuesAreRefusedAndTheDialogStaysOpen)
{
    // Numbers outside the range get one message and texts that are no number the other. "1,5" and
    // "1,500" are refused whole, not read up to the comma or as fifteen hundred, and "inf" and
    // "nan" count as no number although parsers often accept them.
    struct Case {
        QString typed;
        QString message;
    };
    for (const Case& c : {Case{"2000.5", kOutOfRange}, Case{"0", kOutOfRange}, Case{"-5", kOutOfRange},
                          Case{"", kNotANumber}, Case{"12abc", kNotANumber}, Case{"1,5", kNotANumber},
                          Case{"1,500", kNotANumber},
                          Case{"inf", kNotANumber}, Case{"nan", kNotANumber}}) {
        ScriptedMessageBoxes boxes;
        CSizeDlg dlg;
        dlg.m_nWidth = 6000;
        dlg.m_nHeight = 4000;
        dlg.m_nUnits = unitsPixels;
        const int result = RunModal(dlg, [&] {
            auto* pWidth = dlg.findChild<QLineEdit*>("edit1012");
            type(pWidth, c.typed);
            QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton);
            EXPECT_TRUE(dlg.isVisible()) << qPrintable(c.typed);
            // The focus returns to the faulty edit, so the user can correct it straight away.
            EXPECT_EQ(dlg.focusWidget(), pWidth) << qPrintable(c.typed);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(boxes.m_texts, QStringList{c.message}) << qPrintable(c.typed);
        // A refused OK leaves the caller's value as it was.
        EXPECT_EQ(dlg.m_nWidth, 6000);
    }
}

TEST_F(SizeDlgTest, TheHeightIsCheckedBeforeTheWidth)
{
    ScriptedMessageBoxes boxes;
    RunModal(dlg, [&] {
        // Both edits are bad in different ways, so the order of the two messages tells which was
        // checked first. Each OK stops at the first fault: once the height is 300, the second OK
        // reports the width.
        type(widthEdit(), "0");
        type(heightEdit(), "");
        clickOk();
        EXPECT_EQ(dlg.focusWidget(), heightEdit());
        type(heightEdit(), "300");
        clickOk();
        EXPECT_EQ(dlg.focusWidget(), widthEdit());
    });
    EXPECT_EQ(boxes.m_texts, (QStringList{kNotANumber, kOutOfRange}));
}

TEST_F(SizeDlgTest, TypedValuesAreNotBoundByTheArrowsRange)
{
    RunModal(dlg, [&] {
        // This comes first, since a later change of unit would replace the typed numbers.
        selectUnit(0);
        type(widthEdit(), "1500");  // 1500 inches: far above the arrows' 10.0
        type(heightEdit(), "0.1");
        clickOk();
    });
    EXPECT_EQ(dlg.m_nUnits, unitsInches);
    // 1500 * 10 = 15000 tenths, and 0.1 becomes 1, the smallest size that can be held.
    EXPECT_EQ(dlg.m_nWidth, 15000);
    EXPECT_EQ(dlg.m_nHeight, 1);
}

TEST_F(SizeDlgTest, CancelReturnsNothing)
{
    const int result = RunModal(dlg, [&] {
        selectUnit(1);
        type(widthEdit(), "20");
        // Escape must act like the Cancel button even while an edit with a new value has the
        // focus.
        QTest::keyClick(widthEdit(), Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_nWidth, 6000);
    EXPECT_EQ(dlg.m_nHeight, 4000);
    EXPECT_EQ(dlg.m_nUnits, unitsPixels);
}

}  // namespace

// The user's language decides the decimal separator: in German the dialog shows "4,5" and takes
// "4,5", and refuses "1.500", which a German reads as fifteen hundred. The value is kept in
// tenths as before.
TEST_F(SizeDlgTest, NumbersAreShownAndReadTheWayTheUsersLanguageWritesThem)
{
    // The default locale belongs to the whole process. previous is initialized before the
    // constructor's body sets German, and the destructor puts it back, even when the test returns
    // early; otherwise later tests would read "1,5" and "4.5" differently.
    struct German {
        const QLocale previous;
        German() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~German() { QLocale::setDefault(previous); }
    } const german;
    // The refused "1.500" expects 45 as well, because that is the value the dialog was opened
    // with.
    for (const auto& [typed, nExpected] : {std::pair{"4,5", 45}, {"1.500", 45}}) {
        ScriptedMessageBoxes boxes;
        CSizeDlg dlg;
        dlg.m_nWidth = 45;
        dlg.m_nHeight = 30;
        dlg.m_nUnits = unitsInches;
        QString shown;
        RunModal(dlg, [&] {
            // The shown text is taken before typing replaces it, and compared after the run.
            shown = dlg.findChild<QLineEdit*>("edit1012")->text();
            type(dlg.findChild<QLineEdit*>("edit1012"), typed);
            QTest::keyClick(dlg.findChild<QLineEdit*>("edit1012"), Qt::Key_Return);
        });
        EXPECT_EQ(shown, "4,5");
        EXPECT_EQ(dlg.m_nWidth, nExpected) << typed;
        // typed is a plain character pointer, so it is made a QString to compare the text and not
        // the address.
        EXPECT_EQ(boxes.m_texts, QString(typed) == "4,5" ? QStringList() : QStringList{kNotANumber}) << typed;
    }
}
