// The application's side of the widget set: the QApplication, Qt's texts
// in Japanese, the event loop and posted work.
#include "platform/qt/qt_event_loop.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "platform/core/font.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"

namespace {

// The program speaks Japanese whatever the user's language, so Qt's own
// texts do too. The user's locale still gives the decimal separator: only
// the texts are translated, QLocale stays as it was.
std::unique_ptr<QTranslator> TranslateQtsTexts() {
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
    qWarning("zahyou: no qtbase_ja.qm in %s; Qt's own texts stay English", qPrintable(folder));
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

// Menus and standard dialogs take the application's font. The theme's is
// Latin, with Japanese glyphs picked from some other face; the forms' own
// IPA face shows both, at the size the user chose for the desktop. The
// forms' controls set their fonts themselves and are not touched.
void UseJapaneseFace() {
  QFont font = QApplication::font();
  font.setFamilies({ToQString(FontFamilyFor("ＭＳ Ｐゴシック"))});
  QApplication::setFont(font);
}

}  // namespace

TQtEventLoop::TQtEventLoop(TQtWidgetSet& set) : set_(set) {}

TQtEventLoop::~TQtEventLoop() = default;

void TQtEventLoop::Start(int& argc, char** argv) {
  if (QCoreApplication::instance() == nullptr) {
    ownQt_ = std::make_unique<QApplication>(argc, argv);
    // What Qt leaves of the arguments: the program's one, a link.
    if (argc >= 2) set_.QtShell().SetStartLink(argv[1]);
  }
  qtTexts_ = TranslateQtsTexts();
  UseJapaneseFace();
}

void TQtEventLoop::End() {
  set_.ReleaseSound();
  if (qtTexts_) QCoreApplication::removeTranslator(qtTexts_.get());
  qtTexts_.reset();
  ownQt_.reset();
}

int TQtEventLoop::Run(TForm& /*mainForm*/) { return QApplication::exec(); }

void TQtEventLoop::Post(std::function<void()> work) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}
