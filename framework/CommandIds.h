// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command identifiers: one 16-bit number per command, shared by menus, keys, tool bar buttons,
// prompts in the string table and the handlers along the command route.

enum CommandId : int {
    ID_REFRESH_FOLDER_BAR = 102,   // internal: the frame rewrites the folder bar
    ID_FILE_PROCESSING_OPTIONS = 32771,
    ID_EDIT_ROTATE_LEFT = 32773,
    ID_EDIT_ROTATE_RIGHT = 32774,
    ID_FIRST_PICTURE = 32775,      // internal: the tree selects its folder item, then the first picture
    ID_EDIT_FLIP_VERTICAL = 32776,
    ID_VIEW_NEXT_PICTURE = 32777,
    ID_VIEW_PREVIOUS_PICTURE = 32778,
    ID_VIEW_ORIGINALS = 32779,
    ID_VIEW_PROCESSED = 32782,
    ID_EDIT_TRUE_SIZE = 32798,
    ID_EDIT_SIZE_TO_FIT = 32799,
    ID_FILE_RESIZE_ALL = 32803,
    ID_TREE_SELECT_ORIGINALS = 32809,
    ID_TREE_PROCESSING_OPTIONS = 32811,
    ID_TREE_REFRESH_LIST = 32812,
    ID_EDIT_ADJUST_ROTATION = 32821,
    ID_EDIT_FLIP_HORIZONTAL = 32823,
    ID_PICTURE_RESTORE = 32828,
    ID_PICTURE_NEXT = 32829,
    ID_PICTURE_PREVIOUS = 32830,
    ID_FILE_SELECT_ORIGINALS = 57601,
    ID_FILE_CROP_SAVE = 57604,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_INDICATOR_POS = 59142,
    ID_INDICATOR_CROP = 59143,
};
