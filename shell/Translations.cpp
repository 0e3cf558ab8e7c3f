// SPDX-License-Identifier: MIT
#include "Translations.h"

#include "ResourceFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

namespace {

std::unique_ptr<QTranslator> load(const QLocale &language, const QString &catalogue, const QStringList &folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : folders)
        if (translator->load(language, catalogue, "_", folder))
            return translator;
    return nullptr;
}

} // namespace

Translations::Translations(const QLocale &locale)
{
    const QStringList ours = ResourceFolders();
    const QStringList qts{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // The user's languages in order of preference; the first one we can
    // speak wins.  English, the source, ends the search: a later language
    // must not replace it.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            break;
        std::unique_ptr<QTranslator> found[] = {load(language, "quillspan", ours), load(language, "qtbase", qts)};
        for (auto &translator : found)
            if (translator)
                installed_.push_back(std::move(translator));
        if (!installed_.empty()) {
            language_ = QLocale::languageToCode(language.language());
            break;
        }
    }
    for (auto &translator : installed_)
        QCoreApplication::installTranslator(translator.get());
}

Translations::~Translations()
{
    for (auto &translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace shell
