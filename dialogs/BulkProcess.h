// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Process All Images": confirms Resize All, showing how many pictures it will process and
// whether to ask before a processed copy is replaced.
#include "core/DialogFields.h"
#include "framework/Dialog.h"

class CBulkProcess : public CDialog, public BulkDialogFields {
    Q_OBJECT
public:
    explicit CBulkProcess(QWidget* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
