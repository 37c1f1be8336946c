// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace {

// The language of the program's translation installed.
QLocale& Language()
{
    static QLocale language(QLocale::English);
    return language;
}

// The program's translations and Qt's, installed into the application object, which owns
// them and lets them go when it ends.
QList<QPointer<QTranslator>>& Installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

void Install(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    translator->setParent(QCoreApplication::instance());
    Installed().append(translator.release());
}

}  // namespace

QStringList TranslationFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"), program + QStringLiteral("/../share/vellumo/translations")};
}

void InstallTranslations(const QLocale& locale, const QStringList& folders)
{
    for (QTranslator* translator : std::as_const(Installed())) {
        QCoreApplication::removeTranslator(translator);
        delete translator;  // none when the application object has let it go
    }
    Installed().clear();
    Language() = QLocale(QLocale::English);
    // The first language the user reads that the program has, unless English comes first.
    for (const QString& language : locale.uiLanguages()) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English)
            return;
        for (const QString& folder : folders) {
            auto own = std::make_unique<QTranslator>();
            if (!own->load(QStringLiteral("vellumo_") + wanted.name(), folder))
                continue;
            Install(std::move(own));
            Language() = wanted;
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_") + wanted.name(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                Install(std::move(qt));
            return;
        }
    }
}

QLocale InterfaceLanguage()
{
    return Language();
}
