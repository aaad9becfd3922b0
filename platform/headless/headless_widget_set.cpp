/*
 * Stands in for a window system by recording what the program asks of it, so that a test can read
 * the records and drive events by hand. The state is shared through the single set that Headless()
 * returns; peers and timers enter themselves in its lists and leave them when destroyed. A shown
 * picture waits in PendingPictures until ShowPictures reports it, which happens when a handler
 * returns, when Run is called and before an error is recorded. Timers, progress and posted work
 * advance only when the matching method is called.
 */
#include "platform/headless/headless_widget_set.h"

#include <algorithm>
#include <utility>

#include "platform/components/control.h"
#include "platform/components/menu_item.h"
#include "platform/components/timer.h"

namespace {

// Copies the pixels, so drawing on the bitmap later does not alter a record. A 3 x 2 picture gives
// 6 values, row after row.
std::vector<std::uint32_t> PixelsOf(const TBitmap& picture) {
  return {picture.Bits(), picture.Bits() + picture.Width() * picture.Height()};
}

class HeadlessTimer final : public TTimerPeer {
 public:
  explicit HeadlessTimer(TTimer& timer) : timer_(timer) {}
  // The list holds a plain pointer to the timer, which must be gone before FireTimers could follow
  // it.
  ~HeadlessTimer() override { Stop(); }
  void Start(double /*period*/) override {
    // A second Start adds no second entry, so the timer fires once per FireTimers. The period is
    // ignored.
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

class HeadlessMenuItem final : public TMenuItemPeer {
 public:
  void SetName(const std::string& /*name*/) override {}
  void SetCaption(const TCaptionParts& /*caption*/, char /*accessKey*/) override {}
  void SetEnabled(bool /*enabled*/) override {}
  void SetVisible(bool /*visible*/) override {}
  void SetChecked(std::optional<bool> /*checked*/) override {}
};

class HeadlessMenu final : public TMenuPeer {
 public:
  void SetName(const std::string& /*name*/) override {}
  void SetAccessibleName(const std::string& /*name*/) override {}
  std::unique_ptr<TMenuItemPeer> CreateItem(TMenuItem& /*item*/) override {
    return std::make_unique<HeadlessMenuItem>();
  }
  // A test chooses an item with TMenuItem::Click, as the open menu would.
  void Popup(TControlPeer& /*over*/, int /*x*/, int /*y*/) override {}
};

}  // namespace

THeadlessPeer::~THeadlessPeer() {
  // No list keeps a freed peer.
  std::erase(Headless().Peers, this);
  std::erase(Headless().PendingPictures, this);
  if (Headless().FocusedPeer == this) Headless().FocusedPeer = nullptr;
}

void THeadlessPeer::SetEnabled(bool enabled) {
  Enabled = enabled;
  // Focus goes to no other peer here; it stays empty until the next successful SetFocus.
  if (!enabled && Focused()) Headless().FocusedPeer = nullptr;
}

void THeadlessPeer::SetVisible(bool visible) {
  Visible = visible;
  if (!visible && Focused()) Headless().FocusedPeer = nullptr;
}

void THeadlessPeer::SetFocus() {
  // A request on a disabled or hidden peer is ignored, and the focus stays where it was.
  if (Enabled && Visible) Headless().FocusedPeer = this;
}

void THeadlessPeer::SetFullScreen(bool on) {
  // At once, as a platform that has done it tells.
  FullScreen = on;
  Control.HandlePeerEvent({.Kind = TPeerEventKind::FullScreenChanged, .X = on ? 1 : 0});
}

bool THeadlessPeer::Focused() const { return Headless().FocusedPeer == this; }

void THeadlessPeer::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void THeadlessPeer::SetCaption(const TCaptionParts& caption) {
  // The access key is kept as a plain letter: "Sa", "v" and "e" give "Save".
  Text_ = caption.Before + caption.Key + caption.After;
}

void THeadlessPeer::SetAccessibleDescription(const std::string& description) {
  AccessibleDescription = description;
  ++DescriptionChanges;
}

void THeadlessPeer::ShowPicture(const TBitmap& bitmap) {
  // Only the address is kept, so the bitmap must live for as long as Picture is read.
  Picture = &bitmap;
  auto& pending = Headless().PendingPictures;
  // Queued once however often it is shown: two calls before ShowPictures lead to one PictureShown
  // event.
  if (std::find(pending.begin(), pending.end(), this) == pending.end()) pending.push_back(this);
}

std::unique_ptr<TControlPeer> THeadlessWidgetSet::CreatePeer(TControl& control, TPeerKind kind,
                                                             TControlPeer* /*parent*/) {
  auto peer = std::make_unique<THeadlessPeer>(control, kind);
  // The caller owns the peer; this plain pointer is erased by the peer's destructor.
  Peers.push_back(peer.get());
  return peer;
}

std::unique_ptr<TTimerPeer> THeadlessWidgetSet::CreateTimer(TTimer& timer) {
  return std::make_unique<HeadlessTimer>(timer);
}

std::unique_ptr<TMenuPeer> THeadlessWidgetSet::CreateMenu(TControlPeer* /*owner*/) {
  return std::make_unique<HeadlessMenu>();
}

// Peers and started timers are not cleared here, as their own destructors take them off the lists.
void THeadlessWidgetSet::EndApplication() {
  Errors.clear();
  Copied.clear();
  Saved.clear();
  SaveAnswers.clear();
  SaveDialogs.clear();
  Progress.clear();
  Sounds.clear();
  SoundStops = 0;
  SoundDevice = true;
}

int THeadlessWidgetSet::Run(TForm& /*mainForm*/) {
  ShowPictures();
  return 0;
}

void THeadlessWidgetSet::HandlerReturned() { ShowPictures(); }

void THeadlessWidgetSet::ShowPictures() {
  std::vector<THeadlessPeer*> pending;
  // Emptied before any event is sent, so a picture shown by a handler waits for the next round
  // instead of changing the list being walked.
  pending.swap(PendingPictures);
  for (THeadlessPeer* peer : pending) {
    ++peer->PicturesShown;
    peer->Control.HandlePeerEvent({.Kind = TPeerEventKind::PictureShown});
  }
}

void THeadlessWidgetSet::ShowError(TForm* /*owner*/, const std::string& /*title*/,
                                   const std::string& message, std::function<void()> closed) {
  // What was drawn before the error is seen behind the report.
  ShowPictures();
  Errors.push_back(message);
  // Called at once, as if the user had closed the report immediately, so closed must hold a
  // function.
  closed();
}

void THeadlessWidgetSet::FireTimers() {
  // A handler may start or stop timers.
  const std::vector<TTimer*> timers = StartedTimers;
  // Walks the copy but checks the live list: a timer stopped by an earlier handler is skipped, and
  // one started meanwhile waits for the next call.
  for (TTimer* timer : timers)
    if (std::find(StartedTimers.begin(), StartedTimers.end(), timer) != StartedTimers.end())
      timer->Fire();
}

void THeadlessWidgetSet::CopyToClipboard(const TBitmap& picture) {
  Copied.push_back(PixelsOf(picture));
}

void THeadlessWidgetSet::SavePicture(TForm& /*owner*/, const TBitmap& picture,
                                     const std::string& defaultName) {
  Saved.push_back({defaultName, PixelsOf(picture)});
}

void THeadlessWidgetSet::ExecuteSaveDialog(
    TForm& /*owner*/, const TSaveDialogOptions& options,
    std::function<void(const std::filesystem::path&)> chosen) {
  SaveDialogs.push_back(options);
  // With no answer queued, chosen is never called; a queued empty answer also leaves it uncalled,
  // but is used up.
  if (SaveAnswers.empty()) return;
  auto answer = std::move(SaveAnswers.front());
  // Removed before chosen runs, so a further dialog opened from there takes the next answer.
  SaveAnswers.pop_front();
  if (answer) chosen(*answer);
}

void THeadlessWidgetSet::StartProgress(TForm& /*owner*/, TProgress progress) {
  Progress.push_back(std::move(progress));
}

// Steps only the oldest progress. The result is true even for its last step, and false only when
// there was nothing to step.
bool THeadlessWidgetSet::StepProgress() {
  if (Progress.empty()) return false;
  const TProgress::TStepResult result = Progress.front().Step();
  if (!result.More) Progress.erase(Progress.begin());
  return true;
}

void THeadlessWidgetSet::FinishProgress() {
  // Ends when the count changes: with two running, the first is stepped until it is removed, and
  // the second remains.
  const std::size_t running = Progress.size();
  while (!Progress.empty() && Progress.size() == running) StepProgress();
}

void THeadlessWidgetSet::CancelProgress() {
  if (!Progress.empty()) Progress.erase(Progress.begin());
}

THeadlessWidgetSet& Headless() {
  static THeadlessWidgetSet set;
  return set;
}

TWidgetSet& WidgetSet() { return Headless(); }

THeadlessPeer& HeadlessPeer(const TControl& control) {
  // The cast holds because CreatePeer makes no other kind of control peer.
  return static_cast<THeadlessPeer&>(control.Peer());
}

// ---- The graph's link

void THeadlessWidgetSet::ShowPictureDialog(TForm& /*owner*/, const std::string& title,
                                           const TBitmap& picture, const std::string& text) {
  PictureDialogs.push_back({title, picture.Width(), picture.Height(), PixelsOf(picture), text});
}

bool THeadlessWidgetSet::RunPosted() {
  // Work may post more work: that runs at the next call, as the next event.
  std::vector<std::function<void()>> work;
  // After the swap, work holds what was posted before this call, so its size still tells at the
  // end whether anything ran.
  work.swap(Posted);
  for (const auto& each : work) each();
  return !work.empty();
}

// ---- The audio trace

bool THeadlessWidgetSet::PlaySound(const TSoundBuffer& sound) {
  // Without a device the sound is refused and leaves no record.
  if (!SoundDevice) return false;
  Sounds.push_back(sound);
  return true;
}
