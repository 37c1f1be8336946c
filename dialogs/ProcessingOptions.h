// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's Processing Options command: edits the Processed folder, its automatic
// setting and the size box of the document in "Processing Details", and applies them on OK.
class CTrimletDoc;
class QWidget;

void OnProcessingOptions(CTrimletDoc& doc, QWidget* pParent);
