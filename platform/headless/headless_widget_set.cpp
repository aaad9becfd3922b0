/*
 * The widget set stands in for the event loop, the dialogs, the clipboard, the files and the sound
 * output by recording each request in a list. Timers, posted work and progress wait there until a
 * test calls FireTimers, RunPosted or StepProgress. Pictures are shown when a handler returns,
 * when Run is called and before an error is reported. Callbacks may call back into the widget set,
 * so several methods take a list or an entry out before calling.
 */
#include "platform/headless/headless_widget_set.h"

#include <algorithm>
#include <utility>

#include "platform/components/control.h"
#include "platform/components/timer.h"

namespace {

// Copies the pixels, so a record keeps what the picture was even if the bitmap is drawn on later.
// A picture 4 wide and 3 high gives 12 words, row after row.
std::vector<std::uint32_t> PixelsOf(const TBitmap& picture) {
  return {picture.Bits(), picture.Bits() + picture.Width() * picture.Height()};
}

class HeadlessTimer final : public TTimerPeer {
 public:
  explicit HeadlessTimer(TTimer& timer) : timer_(timer) {}
  // Takes the timer off the started list, so FireTimers does not reach it once its peer is gone.
  ~HeadlessTimer() override { Stop(); }
  void Start(double /*period*/) override {
    // A second Start must not list the timer twice, or one FireTimers would tick it twice. The
    // period is ignored, as no time passes here.
    if (!started_) Headless().StartedTimers.push_back(&timer_);
    started_ = true;
  }
  void Stop() override {
    if (started_) std::erase(Headless().StartedTimers, &timer_);
    started_ = false;
  }

 private:
  TTimer& timer_;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<TTimerPeer> THeadlessWidgetSet::CreateTimer(TTimer& timer) {
  return std::make_unique<HeadlessTimer>(timer);
}

void THeadlessWidgetSet::End() {
  Errors.clear();
  Copied.clear();
  CopyRefusals.clear();
  Saved.clear();
  PictureSaves.clear();
  SaveAnswers.clear();
  SaveDialogs.clear();
  Progress.clear();
  Sounds.clear();
  SoundStops = 0;
  SoundDevice = true;
}

// Returns at once instead of looping; what follows is driven by the test.
int THeadlessWidgetSet::Run(TForm& /*mainForm*/) {
  ShowPictures();
  return 0;
}

void THeadlessWidgetSet::HandlerReturned() { ShowPictures(); }

void THeadlessWidgetSet::ShowPictures() {
  std::vector<THeadlessImagePeer*> pending;
  // The list is emptied first, so a picture drawn by a PictureShown handler waits for the next
  // call instead of growing the list under the loop.
  pending.swap(PendingPictures);
  for (THeadlessImagePeer* peer : pending) {
    ++peer->PicturesShown;
    peer->Control.HandlePeerEvent({.Kind = TPeerEventKind::PictureShown});
  }
}

void THeadlessWidgetSet::ShowError(TForm* /*owner*/, const std::string& /*title*/,
                                   const std::string& message, std::function<void()> closed) {
  // What was drawn before the error is seen behind the report.
  ShowPictures();
  Errors.push_back(message);
  // Called before ShowError returns, as if the user had closed the report at once.
  closed();
}

void THeadlessWidgetSet::FireTimers() {
  // A handler may start or stop timers.
  const std::vector<TTimer*> timers = StartedTimers;
  // The copy keeps the loop steady, and the search skips what was stopped meanwhile. If A's
  // handler stops B and starts C, neither B nor C ticks in this call.
  for (TTimer* timer : timers)
    if (std::find(StartedTimers.begin(), StartedTimers.end(), timer) != StartedTimers.end())
      timer->Fire();
}

void THeadlessWidgetSet::CopyPicture(const TBitmap& picture, const TRefusalTexts& refused) {
  Copied.push_back(PixelsOf(picture));
  CopyRefusals.push_back(refused);
}

void THeadlessWidgetSet::SavePicture(TForm& /*owner*/, const TBitmap& picture,
                                     const TSaveDialogOptions& options) {
  Saved.push_back({options.FileName, PixelsOf(picture)});
  PictureSaves.push_back(options);
}

void THeadlessWidgetSet::ExecuteSaveDialog(
    TForm& /*owner*/, const TSaveDialogOptions& options,
    std::function<void(const std::filesystem::path&)> chosen) {
  SaveDialogs.push_back(options);
  if (SaveAnswers.empty()) return;
  auto answer = std::move(SaveAnswers.front());
  // Removed before chosen runs, so a dialog opened from within it gets the next answer. An empty
  // queue and an answer of none both mean cancel, and chosen is not called.
  SaveAnswers.pop_front();
  if (answer) chosen(*answer);
}

void THeadlessWidgetSet::StartProgress(TForm& /*owner*/, TProgress progress) {
  Progress.push_back(std::move(progress));
}

bool THeadlessWidgetSet::StepProgress() {
  if (Progress.empty()) return false;
  const TProgress::TStepResult result = Progress.front().Step();
  if (!result.More) Progress.erase(Progress.begin());
  // True also for the step that ends the progress: one of three steps gives true three times, then
  // false.
  return true;
}

void THeadlessWidgetSet::FinishProgress() {
  // The count drops when the oldest progress ends, which stops the loop; with two running, the
  // second is not stepped.
  const std::size_t running = Progress.size();
  while (!Progress.empty() && Progress.size() == running) StepProgress();
}

void THeadlessWidgetSet::CancelProgress() {
  if (!Progress.empty()) Progress.erase(Progress.begin());
}

THeadlessWidgetSet& Headless() {
  // Made at the first call, so it is ready for whichever peer or timer asks first.
  static THeadlessWidgetSet set;
  return set;
}

TWidgetSet& WidgetSet() { return Headless(); }

void THeadlessWidgetSet::ShowPictureDialog(TForm& /*owner*/, const TBitmap& picture,
                                           const TPictureDialogTexts& texts) {
  PictureDialogs.push_back(
      {texts.Title, picture.Width(), picture.Height(), PixelsOf(picture), texts.Text, texts.Close});
}

bool THeadlessWidgetSet::RunPosted() {
  // Work may post more work: that runs at the next call, as the next event.
  std::vector<std::function<void()>> work;
  work.swap(Posted);
  for (const auto& each : work) each();
  return !work.empty();
}

bool THeadlessWidgetSet::Play(const TSoundBuffer& sound) {
  // Without a device the sound is not recorded either.
  if (!SoundDevice) return false;
  Sounds.push_back(sound);
  return true;
}
