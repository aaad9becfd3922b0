// The desktop around the program: where the page is hosted, the screen,
// the locale and the desktop's app id.
#include "platform/qt/qt_shell.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

#include "platform/components/form.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"

std::optional<std::string> TQtShell::SiteAddress() {
  std::string site;
  // A variable set to an empty string counts as not set.
  if (const char* variable = std::getenv("ZAHYOU_SITE_URL"); variable && *variable)
    site = variable;
  else
    site = ZAHYOU_SITE_URL;
  // Without a '#', find gives npos and substr keeps the whole string.
  site = site.substr(0, site.find('#'));
  if (site.empty()) return std::nullopt;
  return site;
}

int TQtShell::ShorterScreenSide(TForm& owner) {
  const QScreen* screen = QtWidgetOf(owner).screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // 0 stands for no screen at all.
  if (screen == nullptr) return 0;
  const QSize size = screen->geometry().size();
  // Qt's geometry is in logical pixels, so the ratio turns the shorter side into device pixels,
  // any fraction cut off: 1280 x 720 at 1.5 gives 1080.
  return static_cast<int>(std::min(size.width(), size.height()) * screen->devicePixelRatio());
}

std::string TQtShell::DecimalSeparator() { return ToText(QLocale::system().decimalPoint()); }

void TQtShell::SetAppId(const std::string& id) {
  QGuiApplication::setDesktopFileName(ToQString(id));
}
