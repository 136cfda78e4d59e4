#pragma once

// The language the window speaks: German, French or Italian where the user
// asks for one, English otherwise. Asked on the command line (--lang), else by
// the choice remembered from Settings > Language..., else the system's.

#include "outcome.h"

#include <QString>
#include <QStringList>

class QCoreApplication;

// What --lang asks for ("--lang de" or "--lang=de"): empty when not given,
// a refusal when it names no language the window speaks.
Outcome<QString> languageOption(const QStringList &arguments);

// The first of the system's languages (QLocale::uiLanguages(), which follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that the window speaks; English when
// none is.
QString systemLanguage(const QStringList &uiLanguages);

// The command line's language, else the remembered one, else the system's.
QString windowLanguage(
    const QString &option, const QString &remembered, const QStringList &uiLanguages);

// Installs the window's translation and Qt's own (its dialogs' buttons) for a
// language; English installs none, so every text stays as written.
void installTranslations(QCoreApplication &application, const QString &language);

// Whether the language writes a decimal comma, which a typed number may then use.
bool writesDecimalComma(const QString &language);
