// SPDX-License-Identifier: GPL-3.0-or-later
#include "StringTable.h"

#include "CommandIds.h"

#include <QHash>

namespace {

const QHash<int, QString>& table()
{
    static const QHash<int, QString> strings = {
        {IDR_MAINFRAME, "Vellumo Image Reduction"},
        {IDS_SIZE_SUMMARY,
         "Images for use with email or the web will be resized to no larger than $WIDTH$ by $HEIGHT$ or "
         "$HEIGHT$ by $WIDTH$ $UNITS$ depending on orientation."},
        {IDS_NO_PICTURES,
         "There are no pictures in that folder. Please choose another. Picture files must end in jpg, jpeg, heic, heif, png, tif, tiff or webp."},
        {IDS_SAME_AS_ORIGINALS,
         "You cannot set the Processed Folder to the same location as the Originals Folder. "
         "Please choose another location."},
        {IDS_CANNOT_SAVE,
         "Sorry - Cannot save the image.  Try changing the location of your Processed Folder and try again.  "
         "To change the location of your Processed Folder, click 'Processing Options' on the toolbar."},
        {IDS_CANNOT_OVERWRITE, "File exists and cannot be overwritten. Try saving it to a different folder."},
        {IDS_FILE_EXISTS, "File exists. Do you want to replace it?"},
        {IDS_VERSION, "Vellumo Version 1.00"},
        {IDS_WEB_SITE, "https://vellumo.example.org/"},
        {IDS_DROP_ONE,
         "Drag and drop a single file, or drop a single folder containing the pictures you want to process.  "
         "If you drop a single file, all pictures in that file's folder will be used."},
        {IDS_SELECT_PICTURE, "You must select an image to process."},
        {IDS_INVALID_NAME, "Please enter a valid file name"},
        {IDS_VISIT_SITE, "Start your web browser and visit %1"},
        {IDS_CANNOT_READ_AGAIN, "Sorry - Cannot read the picture again from %1\nThe picture was left as it was."},
        {AFX_IDS_APP_TITLE, "Vellumo Image Processing"},
        {AFX_IDS_IDLEMESSAGE, "For Help, press F1"},
        {AFX_IDP_PARSE_INT, "Please enter a number."},
        {AFX_IDP_PARSE_INT_RANGE, "Please enter a number between %1 and %2."},
        {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters."},

        // Command prompts: status-bar text, then the tool tip after a line feed.
        {ID_FILE_SELECT_ORIGINALS, "Select the folder where your Originals are located\nSelect Originals"},
        {ID_FILE_PROCESSING_OPTIONS, "Set picture processing options\nProcessing Options"},
        {ID_FILE_CROP_SAVE, "Save the cropped area or the entire picture\nCrop/Save Picture"},
        {ID_FILE_RESIZE_ALL, "Resize all the pictures in the Originals folder\nResize All"},
        {ID_FILE_MRU_FILE1, "Use this folder for your Originals"},
        {ID_FILE_MRU_FILE2, "Use this folder for your Originals"},
        {ID_FILE_MRU_FILE3, "Use this folder for your Originals"},
        {ID_FILE_MRU_FILE4, "Use this folder for your Originals"},
        {ID_APP_EXIT, "Quit the application; Exit Vellumo\nExit"},
        {ID_EDIT_TRUE_SIZE, "Display picture true size\nTrue Size"},
        {ID_EDIT_SIZE_TO_FIT, "Display the picture sized to fit\nSize to Fit"},
        {ID_EDIT_ROTATE_LEFT, "Rotate picture counter-clockwise 90 degrees\nRotate Left"},
        {ID_EDIT_ROTATE_RIGHT, "Rotate picture clockwise 90 degrees\nRotate Right"},
        {ID_EDIT_ADJUST_ROTATION, "Slightly rotate the picture to level it\nAdjust Rotation"},
        {ID_EDIT_FLIP_HORIZONTAL, "Flip picture horizontally - mirror image\nFlip Horizontal"},
        {ID_EDIT_FLIP_VERTICAL, "Flip picture vertically\nFlip Vertical"},
        {ID_VIEW_NEXT_PICTURE, "View the next picture in the current folder\nNext Picture"},
        {ID_VIEW_PREVIOUS_PICTURE, "View the previous picture in the current folder\nPrevious Picture"},
        {ID_VIEW_ORIGINALS, "View pictures in the Originals folder"},
        {ID_VIEW_PROCESSED, "View pictures in the Processed folder\nView Processed"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
        {ID_PICTURE_RESTORE, "Restore the picture to its original state"},
        {ID_INDICATOR_CROP, "CROP"},
        {ID_INDICATOR_POS, "POS"},
    };
    return strings;
}

}  // namespace

QString LoadString(int nId)
{
    return table().value(nId);
}

QString MainWindowCaption()
{
    return LoadString(IDR_MAINFRAME);
}

QString PromptStatusText(int nCommandId)
{
    return LoadString(nCommandId).section('\n', 0, 0);
}

QString PromptToolTip(int nCommandId)
{
    return LoadString(nCommandId).section('\n', 1, 1);
}
