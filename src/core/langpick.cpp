/*
 * Picks the Chinese or English text of a pair. The language flag is read at each call, so a change
 * takes effect at once, and a bound flag must outlive its picker.
 */
#include "core/langpick.h"

#include <QCoreApplication>

#include "core/globals.h"

bool LangPick::inEnglish() const { return m_english ? *m_english : englishUi; }

QString LangPick::operator()(const char *chinese, const char *english) const
{
    return (*this)(inEnglish(), chinese, english);
}

QString LangPick::operator()(const QString &chinese, const QString &english) const
{
    return pick(inEnglish(), chinese, english);
}

QString LangPick::operator()(bool inEnglish, const char *chinese, const char *english) const
{
    const char *text = inEnglish ? english : chinese;
    return m_context ? QCoreApplication::translate(m_context, text) : QString::fromUtf8(text);
}
