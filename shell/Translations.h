// SPDX-License-Identifier: MIT
// The program's texts and Qt's own (Yes, No, the file dialog) in the user's
// language.  English is the source language: it needs no catalogue.
#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace shell {

// While alive, the catalogues of the first language of `locale` that is
// not English and for which one is found are installed on the application.
// Start-up keeps one for the whole run, before any text is made.
class Translations {
public:
    explicit Translations(const QLocale &locale = QLocale::system());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language installed ("de"), or empty for English.
    QString language() const { return language_; }

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
    QString language_;
};

} // namespace shell
