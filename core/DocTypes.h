// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small types the document shares with its views, its host and its dialogs. Each value
// name carries the type's prefix, so the names stand unqualified; the types do not mix with
// numbers or with each other. Numbers that are stored (the units) keep their values.

enum class PictureState {
    stateNone = 0,        // a folder with pictures is open, none is selected
    stateOriginal = 1,    // a picture of the Originals folder is loaded
    stateProcessed = 2,   // a picture of the Processed folder is loaded
    stateNoPictures = 4,  // the Originals folder holds no pictures
    stateInvalid = 5,     // the selected file is missing or not a readable picture
};
using enum PictureState;

// What a tree item stands for, and so what SelectPicture shows.
enum class TreeItemKind {
    kindFolder = 0,     // the Originals folder itself: no picture
    kindOriginal = 1,   // a picture of the Originals folder
    kindProcessed = 2,  // a copy in the Processed folder
};
using enum TreeItemKind;

// What changed, as the document tells its views.
enum class UpdateHint {
    hintRedraw = 0,        // the picture or its state: repaint
    hintAddOriginal = 1,   // a file written into the Originals folder, named by the object
    hintAddProcessed = 2,  // a copy written into the Processed folder, named by the object
    hintRefill = 3,        // another folder or list: rebuild the tree
    hintAddOwnCopy = 4,    // a copy written by Resize All, named as in the Processed folder: listed
                           // under the picture that wrote it (m_copyOwners)
    hintFullPicture = 5,   // the full picture of the one shown arrived; its display copy is as it was
    hintCrop = 6,          // only the crop frame changed
    hintColours = 7,       // the screen's colours changed: the same picture, painted anew
};
using enum UpdateHint;

// The unit of the size box's width and height; its number is the "Units" setting and the
// index in the units lists.
enum class SizeUnits {
    unitsInches = 0,
    unitsCentimeters = 1,
    unitsPixels = 2,
};
using enum SizeUnits;
