#include "data/LocaleMatch.h"

bool LocaleMatch::contains(const QString& text, const QString& search, const QLocale& locale)
{
    return locale.toUpper(text).contains(locale.toUpper(search));
}
