#include "widgets/sliced_work.h"

#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/qt_text.h"

namespace {

// The dialog owns the work: freeing it (Cancel, the owner freed, the end)
// frees the work too.
class SlicedWorkDialog : public QProgressDialog {
 public:
  SlicedWorkDialog(TForm& owner, TSlicedWork work)
      : QProgressDialog(ToQString(work.Label), QString(), 0, work.Total, &owner),
        work_(std::move(work)) {
    setWindowTitle(ToQString(work_.Title));
    setWindowModality(Qt::NonModal);
    setMinimumDuration(0);  // shown at once, not after Qt's default 4 s
    setAutoReset(false);
    setAutoClose(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The Cancel button with the translated caption (an empty one would hide it).
    setCancelButtonText(QProgressDialog::tr("Cancel"));
    connect(this, &QProgressDialog::canceled, this, &QObject::deleteLater);
    ScheduleSlice();
  }

 private:
  // One slice per pass of the event loop. The next is asked for only when
  // this one went well: an error report runs an event loop of its own, in
  // which no further slice may run.
  void ScheduleSlice() {
    QTimer::singleShot(0, this, [this] { RunSlice(); });
  }

  void RunSlice() {
    if (wasCanceled()) return;  // freed once the event loop comes round
    bool finished = false;
    bool failed = true;
    DispatchEvent(
        [&](TComponent*) {
          const int done = work_.Slice();
          setValue(std::min(done, work_.Total));
          finished = done >= work_.Total;
          if (finished && work_.Finish) work_.Finish();
          failed = false;
        },
        nullptr);
    if (failed || finished) {
      deleteLater();
    } else {
      ScheduleSlice();
    }
  }

  TSlicedWork work_;
};

}  // namespace

void StartSlicedWork(TForm& owner, TSlicedWork work) {
  auto* dialog = new SlicedWorkDialog(owner, std::move(work));  // owned by owner
  dialog->show();
}
