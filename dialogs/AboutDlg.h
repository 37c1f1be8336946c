// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "About Vellumo": logo, version line, a link to the maker's web site and the libraries it is
// built with, each with its licence.
#include "LinkStatic.h"
#include "framework/Dialog.h"

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    CLinkStatic m_link{this};  // the web site link, static 1028

protected:
    bool OnInitDialog() override;
};

// The application's About command: shows the About box.
void OnAbout(QWidget* pParent);
