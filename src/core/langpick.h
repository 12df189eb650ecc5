#pragma once
#include <QString>

// The one picker of paired texts: every text the studio shows in either language is written
// as a Chinese and an English text, Chinese first, and the shown language picks one. A file
// names the catalogue context its texts have always been translated in, so the English
// catalogue keeps finding them; without a context the texts are not translated. The language
// is the studio's (englishUi) unless the picker is bound to another flag, such as the one a
// download takes with its project.
class LangPick
{
public:
    constexpr explicit LangPick(const char *context = nullptr, const bool *english = nullptr)
        : m_context(context), m_english(english)
    {
    }

    QString operator()(const char *chinese, const char *english) const;
    // Texts made at run time (numbers and names filled in) are never translated.
    QString operator()(const QString &chinese, const QString &english) const;
    // The language given, not the bound one.
    QString operator()(bool inEnglish, const char *chinese, const char *english) const;

    // Untranslated, for a caller without a picker of its own.
    static QString pick(bool inEnglish, const QString &chinese, const QString &english)
    {
        return inEnglish ? english : chinese;
    }

private:
    bool inEnglish() const;

    const char *m_context;
    const bool *m_english;
};
