#pragma once
// The program speaks the desktop's language: its own catalogue and the
// toolkit's (for the standard dialogs' buttons and file dialogs) are
// installed before any window is built, texts run right to left where the
// language does, and the typeface gains the fonts that hold the language's
// script. English needs none of it and costs nothing.
#include <QString>
#include <QStringList>

#include <optional>

namespace languages {

// What start-up chose: the catalogue's language code ("de", "pt_BR"), empty
// for English, and whether texts run right to left.
struct Chosen
{
    QString code;
    bool rightToLeft = false;
};

// The language codes the program has a catalogue for, English excluded.
QStringList available();

// The catalogue a language code asks for ("de-CH" finds "de"), empty for
// English; nothing where the program does not speak the language.
std::optional<QString> match(const QString &asked);

// Installs the catalogues on the running application. `fixed` names one
// language ("de", "pt_BR"); empty follows the desktop (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG), taking the first of its languages the
// program speaks, English included. Called again, it replaces the
// catalogues it installed before (windows already built keep their texts).
Chosen install(const QString &fixed = QString());

} // namespace languages
