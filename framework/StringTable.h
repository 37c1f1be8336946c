// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's string table: every text the program shows by number, in one place.
#include <QString>

enum StringId : int {
    IDR_MAINFRAME = 128,          // the main window's caption
    IDS_SIZE_SUMMARY = 129,
    IDS_NO_PICTURES = 130,
    IDS_SAME_AS_ORIGINALS = 131,
    IDS_CANNOT_SAVE = 132,
    IDS_CANNOT_OVERWRITE = 133,
    IDS_FILE_EXISTS = 134,
    IDS_VERSION = 135,
    IDS_WEB_SITE = 136,
    IDS_DROP_ONE = 137,
    IDS_SELECT_PICTURE = 138,
    IDS_INVALID_NAME = 139,
    IDS_VISIT_SITE = 140,        // %1 the address
    IDS_CANNOT_READ_AGAIN = 141, // %1 the picture's path
    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,
    AFX_IDP_PARSE_INT = 61713,
    AFX_IDP_PARSE_INT_RANGE = 61715,
    AFX_IDP_PARSE_STRING_SIZE = 61716,
};

// The text of a string id, or of a command's prompt (command ids share the table);
// empty when the table has no such id.
QString LoadString(int nId);

// The main window's caption: the first part of the document string.
QString MainWindowCaption();

// The status-bar text and the tool tip of a command's prompt ("text\ntip").
QString PromptStatusText(int nCommandId);
QString PromptToolTip(int nCommandId);
