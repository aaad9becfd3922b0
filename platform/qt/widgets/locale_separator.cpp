// The user's decimal separator on the desktop: Qt reads the locale from the
// environment (LC_ALL, LC_NUMERIC, LANG).
#include <QLocale>

#include "platform/common/locale_numbers.h"
#include "widgets/qt_text.h"

std::string locale_numbers::DecimalSeparator() { return ToText(QLocale::system().decimalPoint()); }
