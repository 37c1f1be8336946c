// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandTable.h"

#include "CommandIds.h"

#include <QCoreApplication>

namespace {

// Holds the menus, tool bar and keys as static tables, each built on the first call of its
// function and handed out by const reference, so later calls return the same objects. Captions
// stay untranslated in them: QT_TRANSLATE_NOOP only marks the text for the context "Menu", and
// MenuText looks up the translation when asked. Menus, buttons and keys are tied together by the
// command identifier alone. The key after a caption's tab is plain text, while the key that acts
// comes from Accelerators, so a changed key must be changed in both. A default-built entry, with
// nID 0, is a separator.
MenuItem separator()
{
    return {};
}

}  // namespace

const std::vector<PopupMenu>& MainMenu()
{
    // The bare values after a caption fill bChecked and then bGrayed: "true" makes Size to Fit
    // start checked, and "false, true" makes Recent File start unchecked and grayed.
    static const std::vector<PopupMenu> menu = {
        //: "&" marks a menu's access key; after a tab comes the key shown at the right of an item.
        {QT_TRANSLATE_NOOP("Menu", "&File"),
         {
             {ID_FILE_SELECT_ORIGINALS, QT_TRANSLATE_NOOP("Menu", "Select &Originals...\tCtrl+O")},
             {ID_FILE_PROCESSING_OPTIONS, QT_TRANSLATE_NOOP("Menu", "&Processing Options...\tCtrl+P")},
             separator(),
             {ID_FILE_CROP_SAVE, QT_TRANSLATE_NOOP("Menu", "&Crop/Save Picture...\tF8")},
             {ID_FILE_RESIZE_ALL, QT_TRANSLATE_NOOP("Menu", "&Resize All...\tShift+F8")},
             separator(),
             {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Menu", "Recent File"), false, true},
             separator(),
             {ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "E&xit")},
         }},
        {QT_TRANSLATE_NOOP("Menu", "&Edit"),
         {
             {ID_EDIT_TRUE_SIZE, QT_TRANSLATE_NOOP("Menu", "&True Size\tF11")},
             {ID_EDIT_SIZE_TO_FIT, QT_TRANSLATE_NOOP("Menu", "&Size to Fit\tShift+F11"), true},
             separator(),
             {ID_EDIT_ROTATE_LEFT, QT_TRANSLATE_NOOP("Menu", "Rotate &Left\tCtrl+L")},
             {ID_EDIT_ROTATE_RIGHT, QT_TRANSLATE_NOOP("Menu", "Rotate Ri&ght\tCtrl+R")},
             {ID_EDIT_ADJUST_ROTATION, QT_TRANSLATE_NOOP("Menu", "&Adjust Rotation...\tCtrl+A")},
             separator(),
             {ID_EDIT_FLIP_HORIZONTAL, QT_TRANSLATE_NOOP("Menu", "Flip &Horizontal")},
             {ID_EDIT_FLIP_VERTICAL, QT_TRANSLATE_NOOP("Menu", "Flip &Vertical")},
         }},
        {QT_TRANSLATE_NOOP("Menu", "&View"),
         {
             {ID_VIEW_NEXT_PICTURE, QT_TRANSLATE_NOOP("Menu", "&Next Picture\tF4")},
             {ID_VIEW_PREVIOUS_PICTURE, QT_TRANSLATE_NOOP("Menu", "Pre&vious Picture\tF3")},
             separator(),
             {ID_VIEW_ORIGINALS, QT_TRANSLATE_NOOP("Menu", "View &Originals")},
             {ID_VIEW_PROCESSED, QT_TRANSLATE_NOOP("Menu", "View &Processed")},
         }},
        {QT_TRANSLATE_NOOP("Menu", "&Help"),
         {
             {ID_HELP_FINDER, QT_TRANSLATE_NOOP("Menu", "&Help Topics\tF1")},
             separator(),
             {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "&About Vellumo...")},
         }},
    };
    return menu;
}

// Ratios such as "4:5" are not marked for translation, since they read the same in each language;
// MenuText hands back a text that has no translation unchanged. ContextMenu copies this list, so a
// shape added here also appears in the picture menu.
const std::vector<MenuItem>& CropShapeItems()
{
    static const std::vector<MenuItem> items = {
        {ID_CROP_SHAPE_FREE, QT_TRANSLATE_NOOP("Menu", "Free")},
        {ID_CROP_SHAPE_ORIGINAL, QT_TRANSLATE_NOOP("Menu", "Original")},
        {ID_CROP_SHAPE_1_1, "1:1"},
        {ID_CROP_SHAPE_4_5, "4:5"},
        {ID_CROP_SHAPE_3_2, "3:2"},
        {ID_CROP_SHAPE_4_3, "4:3"},
        {ID_CROP_SHAPE_16_9, "16:9"},
        {ID_CROP_SHAPE_CUSTOM, QT_TRANSLATE_NOOP("Menu", "Custom...")},
    };
    return items;
}

// The first call builds all three menus, whichever one is asked for.
const PopupMenu& ContextMenu(int nMenuId)
{
    static const PopupMenu tree = {"",
                                   {
                                       {ID_TREE_SELECT_ORIGINALS, QT_TRANSLATE_NOOP("Menu", "Select Originals...")},
                                       {ID_TREE_REFRESH_LIST, QT_TRANSLATE_NOOP("Menu", "Refresh List\tF5")},
                                       {ID_TREE_PROCESSING_OPTIONS, QT_TRANSLATE_NOOP("Menu", "Processing Options...")},
                                   }};
    // Entries with named fields skip those they leave at their defaults. "Crop Shape" sets no nID,
    // so it stays 0, and only its filled submenu tells it from a separator.
    static const PopupMenu picture = {"",
                                      {
                                          {ID_PICTURE_RESTORE, QT_TRANSLATE_NOOP("Menu", "Restore")},
                                          {.nID = ID_FILE_CROP_SAVE, .strCaption = QT_TRANSLATE_NOOP("Menu", "Crop/Save Picture..."), .bDefault = true},
                                          separator(),
                                          {ID_CROP_SIZE, QT_TRANSLATE_NOOP("Menu", "Crop Size...")},
                                          {.strCaption = QT_TRANSLATE_NOOP("Menu", "Crop Shape"), .submenu = [] {
                                               // Works on a copy, because Turn Shape belongs to
                                               // this submenu only and must not enter the shared
                                               // list of shapes. The lambda runs once, while the
                                               // static menu is being built.
                                               std::vector<MenuItem> items = CropShapeItems();
                                               items.push_back(separator());
                                               items.push_back({ID_CROP_SHAPE_TURN, QT_TRANSLATE_NOOP("Menu", "Turn Shape\tX")});
                                               return items;
                                           }()},
                                          {ID_LEVEL_BY_LINE, QT_TRANSLATE_NOOP("Menu", "Level by a Line")},
                                          {ID_CROP_AWAY_CORNERS, QT_TRANSLATE_NOOP("Menu", "Crop Away Corners")},
                                          separator(),
                                          {ID_PICTURE_NEXT, QT_TRANSLATE_NOOP("Menu", "Next Picture")},
                                          {ID_PICTURE_PREVIOUS, QT_TRANSLATE_NOOP("Menu", "Previous Picture")},
                                          separator(),
                                          {ID_EDIT_ROTATE_LEFT, QT_TRANSLATE_NOOP("Menu", "Rotate Left")},
                                          {ID_EDIT_ROTATE_RIGHT, QT_TRANSLATE_NOOP("Menu", "Rotate Right")},
                                      }};
    static const PopupMenu viewProcessed = {QT_TRANSLATE_NOOP("Menu", "View"),
                                            {
                                                {.nID = ID_VIEW_PROCESSED, .strCaption = QT_TRANSLATE_NOOP("Menu", "View Processed"), .bDefault = true},
                                                {ID_VIEW_ORIGINALS, QT_TRANSLATE_NOOP("Menu", "View Originals")},
                                            }};
    // The default branch serves IDR_VIEW_PROCESSED_MENU and also any identifier not listed, so a
    // new menu needs its own case or it silently shows this one.
    switch (nMenuId) {
    case IDR_TREE_MENU: return tree;
    case IDR_PICTURE_MENU: return picture;
    default: return viewProcessed;
    }
}

// Empty entries are separators. The second value is the bare picture name, without folder or
// extension, which ToolBarIconPath completes.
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

// The whole stored caption is the lookup key, "&" and the text after the tab included, so
// rewording a caption or changing its key text also needs a new translation entry.
QString MenuText(const QString& strCaption)
{
    return QCoreApplication::translate("Menu", strCaption.toUtf8().constData());
}

// The leading ":/" makes this a path into Qt's built-in resources, not the disk: "crop-save"
// becomes ":/icons/toolbar/crop-save.svg".
QString ToolBarIconPath(const QString& strImage)
{
    return QStringLiteral(":/icons/toolbar/%1.svg").arg(strImage);
}

// A command may stand here more than once, as Help Topics does, but a key should stand only once,
// or it would be ambiguous which command it sends. The pane commands on F6 and Shift+F6 are in
// none of the menus above, so this table is where their keys can be found.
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
        {QKeySequence(Qt::Key_X), ID_CROP_SHAPE_TURN},
    };
    return keys;
}

// Scans the whole table instead of stopping at the first match, since a command can have several
// keys: ID_HELP_FINDER gives F1, then Shift+F1. A command without a key, such as ID_APP_EXIT,
// gives an empty list.
QList<QKeySequence> AcceleratorKeys(int nID)
{
    QList<QKeySequence> keys;
    for (const Accelerator& accel : Accelerators())
        if (accel.nID == nID)
            keys.append(accel.key);
    return keys;
}

// Size to Fit, one of these two, is also the item MainMenu marks as checked from the start.
bool IsCheckableCommand(int nID)
{
    return nID == ID_EDIT_TRUE_SIZE || nID == ID_EDIT_SIZE_TO_FIT;
}
