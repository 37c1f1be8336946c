// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "StringTable.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

void ShowHelpTopics(QWidget* pOwner)
{
    static QPointer<QTextBrowser> help;
    if (!help) {
        help = new QTextBrowser(pOwner);
        help->setObjectName("HelpWindow");
        help->setWindowFlag(Qt::Window);
        help->setAttribute(Qt::WA_DeleteOnClose);
        //: The help window's title; %1 is the program's title.
        help->setWindowTitle(QCoreApplication::translate("HelpWindow", "%1 Help").arg(LoadString(AFX_IDS_APP_TITLE)));
        help->setOpenExternalLinks(true);
        // The pages in the interface's language where there are some, else in English.
        const QString translated = QStringLiteral("/help/%1/index.html").arg(InterfaceLanguage().bcp47Name());
        help->setSource(QUrl(QStringLiteral("qrc:") + (QFile::exists(":" + translated) ? translated : QStringLiteral("/help/index.html"))));
        help->resize(640, 560);
    }
    help->show();
    help->raise();
    help->activateWindow();
}
