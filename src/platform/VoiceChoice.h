#pragma once
// Which of the voices a speech engine lists a speaker of the interface's
// language would accept, best first: the language's own region, then the
// language with no region, then another region of it; a voice of the
// language in another script (Mandarin read as Latin letters, Persian
// written in Latin letters) never, and a language another code names
// (Mandarin "cmn" for Chinese "zh", "no" for Norwegian Bokmål "nb") as the
// language itself. Nothing here talks to an engine: the speech module lists
// the voices, this picks one.
#include <QList>
#include <QLocale>
#include <QString>

namespace voicechoice {

struct Offer
{
    // The voice's name as the engine lists it; empty where the engine names
    // voices by language alone.
    QString name;
    // The language as the engine writes it: "pt-BR", "cmn", "en-GB-x-rp",
    // "zh_CN".
    QString tag;
};

// The index in `offers` of the voice for `wanted`, or -1 where none would do.
// Among equally good voices the first listed is taken.
int choose(const QLocale &wanted, const QList<Offer> &offers);

} // namespace voicechoice
