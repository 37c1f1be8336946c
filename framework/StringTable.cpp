// SPDX-License-Identifier: GPL-3.0-or-later
#include "StringTable.h"

#include "CommandIds.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The texts in English; LoadString looks each up in the translation.
const QHash<int, const char*>& table()
{
    // Built on the first call and shared by the later ones. The values point to string literals,
    // which last as long as the program, so the table owns no text. QT_TRANSLATE_NOOP only marks a
    // literal for the translation tools and leaves the English as it is, so the table need not be
    // rebuilt when the language changes. The context "StringTable" must match the one LoadString
    // passes to translate, or the translation is not found. An id may stand here only once: with a
    // repeated one, the later text would replace the earlier without a warning.
    static const QHash<int, const char*> strings = {
        {IDR_MAINFRAME, QT_TRANSLATE_NOOP("StringTable", "Vellumo Image Reduction")},
        {IDS_SIZE_SUMMARY,
         //: $WIDTH$, $HEIGHT$ and $UNITS$ are replaced by the largest size and its units; keep them as they are.
         QT_TRANSLATE_NOOP("StringTable",
                           "Images for use with email or the web will be resized to no larger than $WIDTH$ by $HEIGHT$ or "
                           "$HEIGHT$ by $WIDTH$ $UNITS$ depending on orientation.")},
        {IDS_NO_PICTURES,
         QT_TRANSLATE_NOOP("StringTable", "There are no pictures in that folder. Please choose another. Picture files must end in jpg, jpeg, heic, heif, png, tif, tiff or webp.")},
        {IDS_SAME_AS_ORIGINALS,
         QT_TRANSLATE_NOOP("StringTable",
                           "You cannot set the Processed Folder to the same location as the Originals Folder. "
                           "Please choose another location.")},
        {IDS_CANNOT_SAVE,
         QT_TRANSLATE_NOOP("StringTable",
                           "Sorry - Cannot save the image.  Try changing the location of your Processed Folder and try again.  "
                           "To change the location of your Processed Folder, click 'Processing Options' on the toolbar.")},
        {IDS_CANNOT_OVERWRITE, QT_TRANSLATE_NOOP("StringTable", "File exists and cannot be overwritten. Try saving it to a different folder.")},
        {IDS_FILE_EXISTS, QT_TRANSLATE_NOOP("StringTable", "File exists. Do you want to replace it?")},
        {IDS_VERSION, QT_TRANSLATE_NOOP("StringTable", "Vellumo Version 1.00")},
        {IDS_WEB_SITE, "https://vellumo.example.org/"},  // an address, the same in every language
        {IDS_DROP_ONE,
         QT_TRANSLATE_NOOP("StringTable",
                           "Drag and drop a single file, or drop a single folder containing the pictures you want to process.  "
                           "If you drop a single file, all pictures in that file's folder will be used.")},
        {IDS_SELECT_PICTURE, QT_TRANSLATE_NOOP("StringTable", "You must select an image to process.")},
        {IDS_INVALID_NAME, QT_TRANSLATE_NOOP("StringTable", "Please enter a valid file name")},
        {IDS_VISIT_SITE, QT_TRANSLATE_NOOP("StringTable", "Start your web browser and visit %1")},
        {IDS_CANNOT_READ_AGAIN, QT_TRANSLATE_NOOP("StringTable", "Sorry - Cannot read the picture again from %1\nThe picture was left as it was.")},
        {AFX_IDS_APP_TITLE, QT_TRANSLATE_NOOP("StringTable", "Vellumo Image Processing")},
        {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "For Help, press F1")},
        {AFX_IDP_PARSE_INT, QT_TRANSLATE_NOOP("StringTable", "Please enter a number.")},
        {AFX_IDP_PARSE_INT_RANGE, QT_TRANSLATE_NOOP("StringTable", "Please enter a number between %1 and %2.")},
        {AFX_IDP_PARSE_STRING_SIZE, QT_TRANSLATE_NOOP("StringTable", "Please enter no more than %1 characters.")},

        // Command prompts: status-bar text, then the tool tip after a line feed.
        {ID_FILE_SELECT_ORIGINALS,
         //: A command's status-bar text, a line feed, then its tool tip.
         QT_TRANSLATE_NOOP("StringTable", "Select the folder where your Originals are located\nSelect Originals")},
        {ID_FILE_PROCESSING_OPTIONS, QT_TRANSLATE_NOOP("StringTable", "Set picture processing options\nProcessing Options")},
        {ID_FILE_CROP_SAVE, QT_TRANSLATE_NOOP("StringTable", "Save the cropped area or the entire picture\nCrop/Save Picture")},
        {ID_FILE_RESIZE_ALL, QT_TRANSLATE_NOOP("StringTable", "Resize all the pictures in the Originals folder\nResize All")},
        {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("StringTable", "Use this folder for your Originals")},
        {ID_FILE_MRU_FILE2, QT_TRANSLATE_NOOP("StringTable", "Use this folder for your Originals")},
        {ID_FILE_MRU_FILE3, QT_TRANSLATE_NOOP("StringTable", "Use this folder for your Originals")},
        {ID_FILE_MRU_FILE4, QT_TRANSLATE_NOOP("StringTable", "Use this folder for your Originals")},
        {ID_APP_EXIT, QT_TRANSLATE_NOOP("StringTable", "Quit the application; Exit Vellumo\nExit")},
        {ID_EDIT_TRUE_SIZE, QT_TRANSLATE_NOOP("StringTable", "Display picture true size\nTrue Size")},
        {ID_EDIT_SIZE_TO_FIT, QT_TRANSLATE_NOOP("StringTable", "Display the picture sized to fit\nSize to Fit")},
        {ID_EDIT_ROTATE_LEFT, QT_TRANSLATE_NOOP("StringTable", "Rotate picture counter-clockwise 90 degrees\nRotate Left")},
        {ID_EDIT_ROTATE_RIGHT, QT_TRANSLATE_NOOP("StringTable", "Rotate picture clockwise 90 degrees\nRotate Right")},
        {ID_EDIT_ADJUST_ROTATION, QT_TRANSLATE_NOOP("StringTable", "Slightly rotate the picture to level it\nAdjust Rotation")},
        {ID_CROP_SIZE, QT_TRANSLATE_NOOP("StringTable", "Show or set the crop frame in picture pixels\nCrop Size")},
        {ID_CROP_SHAPE_FREE, QT_TRANSLATE_NOOP("StringTable", "Drag the crop frame to any shape\nFree")},
        {ID_CROP_SHAPE_ORIGINAL, QT_TRANSLATE_NOOP("StringTable", "Keep the crop frame to the picture's own shape\nOriginal")},
        {ID_CROP_SHAPE_1_1, QT_TRANSLATE_NOOP("StringTable", "Keep the crop frame square\n1:1")},
        {ID_CROP_SHAPE_4_5, QT_TRANSLATE_NOOP("StringTable", "Keep the crop frame to 4:5\n4:5")},
        {ID_CROP_SHAPE_3_2, QT_TRANSLATE_NOOP("StringTable", "Keep the crop frame to 3:2\n3:2")},
        {ID_CROP_SHAPE_4_3, QT_TRANSLATE_NOOP("StringTable", "Keep the crop frame to 4:3\n4:3")},
        {ID_CROP_SHAPE_16_9, QT_TRANSLATE_NOOP("StringTable", "Keep the crop frame to 16:9\n16:9")},
        {ID_CROP_SHAPE_CUSTOM, QT_TRANSLATE_NOOP("StringTable", "Keep the crop frame to a ratio you type\nCustom")},
        {ID_CROP_SHAPE_TURN, QT_TRANSLATE_NOOP("StringTable", "Turn the crop shape between portrait and landscape\nTurn Shape")},
        {ID_LEVEL_BY_LINE, QT_TRANSLATE_NOOP("StringTable", "Drag along a line that should be level or upright to level the picture\nLevel by a Line")},
        {ID_CROP_AWAY_CORNERS, QT_TRANSLATE_NOOP("StringTable", "Frame the levelled picture without its empty corners\nCrop Away Corners")},
        {ID_EDIT_FLIP_HORIZONTAL, QT_TRANSLATE_NOOP("StringTable", "Flip picture horizontally - mirror image\nFlip Horizontal")},
        {ID_EDIT_FLIP_VERTICAL, QT_TRANSLATE_NOOP("StringTable", "Flip picture vertically\nFlip Vertical")},
        {ID_VIEW_NEXT_PICTURE, QT_TRANSLATE_NOOP("StringTable", "View the next picture in the current folder\nNext Picture")},
        {ID_VIEW_PREVIOUS_PICTURE, QT_TRANSLATE_NOOP("StringTable", "View the previous picture in the current folder\nPrevious Picture")},
        {ID_VIEW_ORIGINALS, QT_TRANSLATE_NOOP("StringTable", "View pictures in the Originals folder")},
        {ID_VIEW_PROCESSED, QT_TRANSLATE_NOOP("StringTable", "View pictures in the Processed folder\nView Processed")},
        {ID_HELP_FINDER, QT_TRANSLATE_NOOP("StringTable", "List Help topics\nHelp Topics")},
        {ID_APP_ABOUT, QT_TRANSLATE_NOOP("StringTable", "Display program information, version number and copyright\nAbout")},
        {ID_NEXT_PANE, QT_TRANSLATE_NOOP("StringTable", "Switch to the next window pane\nNext Pane")},
        {ID_PREV_PANE, QT_TRANSLATE_NOOP("StringTable", "Switch back to the previous window pane\nPrevious Pane")},
        {ID_PICTURE_RESTORE, QT_TRANSLATE_NOOP("StringTable", "Restore the picture to its original state")},
        //: The status bar's crop pane, before a crop is drawn.
        {ID_INDICATOR_CROP, QT_TRANSLATE_NOOP("StringTable", "CROP")},
        //: The status bar's position pane, before the pointer is over the picture.
        {ID_INDICATOR_POS, QT_TRANSLATE_NOOP("StringTable", "POS")},
    };
    // Handed out as a const reference, so a lookup copies nothing and callers cannot add or change
    // entries.
    return strings;
}

}  // namespace

// Finds the English text by its id and translates it at the time of the call, so the result
// follows the translators installed at that moment; a string kept by the caller does not change
// with the language and has to be loaded again. Placeholders such as %1 and $WIDTH$ come back
// unfilled, for the caller to replace. The web address takes the same path, but as it is not
// marked for translation it normally comes back as written.
QString LoadString(int nId)
{
    // For an id that is not in the table, value() gives a null pointer and adds no entry.
    const char* text = table().value(nId);
    // The null test keeps an unknown id away from translate and gives a null QString instead,
    // which callers see as empty text. For a known id without a translation, translate returns the
    // English text. Translations are found by that English text, so rewording an entry loses its
    // translation until the translation files are brought up to date.
    return text ? QCoreApplication::translate("StringTable", text) : QString();
}

// The caption is the IDR_MAINFRAME text, "Vellumo Image Reduction" in English. The table holds a
// different title under AFX_IDS_APP_TITLE, "Vellumo Image Processing", so the two ids are not
// interchangeable.
QString MainWindowCaption()
{
    return LoadString(IDR_MAINFRAME);
}

// Gives the part of a command's prompt before the line feed: "Set picture processing
// options\nProcessing Options" yields "Set picture processing options". A prompt without a line
// feed, such as that of ID_VIEW_ORIGINALS, is returned whole, and an unknown id gives empty text.
// It is meant for command ids: in a message such as IDS_CANNOT_READ_AGAIN the line feed is an
// ordinary line break, and the text would be cut there.
QString PromptStatusText(int nCommandId)
{
    // The split is made after translation, so a translated prompt must keep the line feed, or its
    // tool tip would run on into the status bar. section() counts fields from 0 and includes both
    // ends, so 0, 0 is the first field alone.
    return LoadString(nCommandId).section('\n', 0, 0);
}

// Gives the part of a command's prompt after the line feed: for ID_EDIT_ROTATE_LEFT that is
// "Rotate Left" in English. Prompts without a second part, such as those of the ID_FILE_MRU
// entries and ID_PICTURE_RESTORE, give empty text, as an unknown id does, so a caller has to be
// ready for a command with no tool tip.
QString PromptToolTip(int nCommandId)
{
    // Field 1 alone: text after a second line feed would appear neither here nor in the status
    // bar.
    return LoadString(nCommandId).section('\n', 1, 1);
}
