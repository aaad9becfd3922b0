#include "widgets/application.h"

#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>

#include "platform/common/event_guard.h"
#include "platform/core/font.h"
#include "widgets/form.h"
#include "widgets/qt_text.h"

namespace {

TApplication* instance = nullptr;

// Qt calls it the program's name when no window title is given; the window
// titles themselves stay exactly what the forms say.
constexpr const char* kTitle = "座標";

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

TApplication::TApplication(int& argc, char** argv) : title_(kTitle) {
  if (QCoreApplication::instance() == nullptr) ownQt_ = std::make_unique<QApplication>(argc, argv);
  qtTexts_ = TranslateQtsTexts();
  UseJapaneseFace();
  instance = this;
}

TApplication::~TApplication() {
  forms_.clear();
  instance = nullptr;
}

void TApplication::SetAppId(const std::string& id) {
  QGuiApplication::setDesktopFileName(ToQString(id));
}

TApplication& TApplication::Instance() {
  if (instance == nullptr) qFatal("TApplication: no application object");
  return *instance;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

int TApplication::Run() {
  if (TForm* form = MainForm()) form->Show();
  return QApplication::exec();
}

void TApplication::HandleEvent(const TNotifyEvent& handler, TComponent* sender) {
  if (!handler) return;
  RunGuarded([&] { handler(sender); }, [this](const std::string& message) { ShowError(message); });
}

void TApplication::ShowError(const std::string& message) {
  ++openReports_;
  // The count must drop however the report ends.
  struct Closed {
    int& count;
    ~Closed() { --count; }
  } closed{openReports_};
  if (errorHook_) {
    errorHook_(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, ToQString(title_), ToQString(message), QMessageBox::Ok,
                  MainForm());
  box.exec();
}

void DispatchEvent(const TNotifyEvent& handler, TComponent* sender) {
  TApplication::Instance().HandleEvent(handler, sender);
}
