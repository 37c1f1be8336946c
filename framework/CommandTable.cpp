// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandTable.h"

#include "CommandIds.h"

namespace {

MenuItem separator()
{
    return {};
}

}  // namespace

const std::vector<PopupMenu>& MainMenu()
{
    static const std::vector<PopupMenu> menu = {
        {"&File",
         {
             {ID_FILE_SELECT_ORIGINALS, "Select &Originals...\tCtrl+O"},
             {ID_FILE_PROCESSING_OPTIONS, "&Processing Options...\tCtrl+P"},
             separator(),
             {ID_FILE_CROP_SAVE, "&Crop/Save Picture...\tF8"},
             {ID_FILE_RESIZE_ALL, "&Resize All...\tShift+F8"},
             separator(),
             {ID_FILE_MRU_FILE1, "Recent File", false, true},
             separator(),
             {ID_APP_EXIT, "E&xit"},
         }},
        {"&Edit",
         {
             {ID_EDIT_TRUE_SIZE, "&True Size\tF11"},
             {ID_EDIT_SIZE_TO_FIT, "&Size to Fit\tShift+F11", true},
             separator(),
             {ID_EDIT_ROTATE_LEFT, "Rotate &Left\tCtrl+L"},
             {ID_EDIT_ROTATE_RIGHT, "Rotate Ri&ght\tCtrl+R"},
             {ID_EDIT_ADJUST_ROTATION, "&Adjust Rotation...\tCtrl+A"},
             separator(),
             {ID_EDIT_FLIP_HORIZONTAL, "Flip &Horizontal"},
             {ID_EDIT_FLIP_VERTICAL, "Flip &Vertical"},
         }},
        {"&View",
         {
             {ID_VIEW_NEXT_PICTURE, "&Next Picture\tF4"},
             {ID_VIEW_PREVIOUS_PICTURE, "Pre&vious Picture\tF3"},
             separator(),
             {ID_VIEW_ORIGINALS, "View &Originals"},
             {ID_VIEW_PROCESSED, "View &Processed"},
         }},
        {"&Help",
         {
             {ID_HELP_FINDER, "&Help Topics\tF1"},
             separator(),
             {ID_APP_ABOUT, "&About Vellumo..."},
         }},
    };
    return menu;
}

const PopupMenu& ContextMenu(int nMenuId)
{
    static const PopupMenu tree = {"",
                                   {
                                       {ID_TREE_SELECT_ORIGINALS, "Select Originals..."},
                                       {ID_TREE_REFRESH_LIST, "Refresh List\tF5"},
                                       {ID_TREE_PROCESSING_OPTIONS, "Processing Options..."},
                                   }};
    static const PopupMenu picture = {"",
                                      {
                                          {ID_PICTURE_RESTORE, "Restore"},
                                          {.nID = ID_FILE_CROP_SAVE, .strCaption = "Crop/Save Picture...", .bDefault = true},
                                          separator(),
                                          {ID_PICTURE_NEXT, "Next Picture"},
                                          {ID_PICTURE_PREVIOUS, "Previous Picture"},
                                          separator(),
                                          {ID_EDIT_ROTATE_LEFT, "Rotate Left"},
                                          {ID_EDIT_ROTATE_RIGHT, "Rotate Right"},
                                      }};
    static const PopupMenu viewProcessed = {"View",
                                            {
                                                {.nID = ID_VIEW_PROCESSED, .strCaption = "View Processed", .bDefault = true},
                                                {ID_VIEW_ORIGINALS, "View Originals"},
                                            }};
    switch (nMenuId) {
    case IDR_TREE_MENU: return tree;
    case IDR_PICTURE_MENU: return picture;
    default: return viewProcessed;
    }
}

const std::vector<ToolBarButton>& ToolBarButtons()
{
    static const std::vector<ToolBarButton> buttons = {
        {ID_FILE_SELECT_ORIGINALS, "select-originals"},
        {ID_FILE_PROCESSING_OPTIONS, "processing-options"},
        {},
        {ID_VIEW_NEXT_PICTURE, "next-picture"},
        {ID_VIEW_PREVIOUS_PICTURE, "previous-picture"},
        {},
        {ID_EDIT_TRUE_SIZE, "true-size"},
        {ID_EDIT_SIZE_TO_FIT, "size-to-fit"},
        {},
        {ID_FILE_CROP_SAVE, "crop-save"},
        {},
        {ID_EDIT_ROTATE_RIGHT, "rotate-right"},
        {ID_EDIT_ROTATE_LEFT, "rotate-left"},
        {ID_EDIT_ADJUST_ROTATION, "adjust-rotation"},
        {ID_EDIT_FLIP_VERTICAL, "flip-vertical"},
        {ID_EDIT_FLIP_HORIZONTAL, "flip-horizontal"},
        {},
        {ID_FILE_RESIZE_ALL, "resize-all"},
        {ID_VIEW_PROCESSED, "view-processed"},
        {},
        {ID_HELP_FINDER, "help-topics"},
    };
    return buttons;
}

QString ToolBarIconPath(const QString& strImage)
{
    return QStringLiteral(":/icons/toolbar/%1.svg").arg(strImage);
}

const std::vector<Accelerator>& Accelerators()
{
    static const std::vector<Accelerator> keys = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_SELECT_ORIGINALS},
        {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PROCESSING_OPTIONS},
        {QKeySequence(Qt::Key_F8), ID_FILE_CROP_SAVE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F8), ID_FILE_RESIZE_ALL},
        {QKeySequence(Qt::Key_F11), ID_EDIT_TRUE_SIZE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F11), ID_EDIT_SIZE_TO_FIT},
        {QKeySequence(Qt::CTRL | Qt::Key_L), ID_EDIT_ROTATE_LEFT},
        {QKeySequence(Qt::CTRL | Qt::Key_R), ID_EDIT_ROTATE_RIGHT},
        {QKeySequence(Qt::CTRL | Qt::Key_A), ID_EDIT_ADJUST_ROTATION},
        {QKeySequence(Qt::Key_F4), ID_VIEW_NEXT_PICTURE},
        {QKeySequence(Qt::Key_F3), ID_VIEW_PREVIOUS_PICTURE},
        {QKeySequence(Qt::Key_F5), ID_TREE_REFRESH_LIST},
        {QKeySequence(Qt::Key_F1), ID_HELP_FINDER},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_HELP_FINDER},
        {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
    };
    return keys;
}

QList<QKeySequence> AcceleratorKeys(int nID)
{
    QList<QKeySequence> keys;
    for (const Accelerator& accel : Accelerators())
        if (accel.nID == nID)
            keys.append(accel.key);
    return keys;
}

bool IsCheckableCommand(int nID)
{
    return nID == ID_EDIT_TRUE_SIZE || nID == ID_EDIT_SIZE_TO_FIT;
}
