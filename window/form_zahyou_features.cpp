// The plane's context menu, the zoom and the keys: each handed to the
// feature it belongs to.
#include <string>

#include "plane/zahyoukei2.h"
#include "platform/components/clipboard.h"
#include "platform/components/picture_file.h"
#include "window/animation_saving.h"
#include "window/audio_trace.h"
#include "window/form_zahyou.h"
#include "window/link_sharing.h"
#include "window/plane_zoom.h"
#include "window/platform_texts.h"
#include "window/values_panel.h"

void TFormZahyou::FormZoom(TComponent* /*Sender*/) {
  zoom_->Apply(Zoom());
  Tell(TPlaneChange::Zoomed);
}

void TFormZahyou::FormFullScreen(TComponent* /*Sender*/) {
  MenuFullScreen->SetChecked(FullScreen());
}

void TFormZahyou::MenuFullScreenClick(TComponent* /*Sender*/) { SetFullScreen(!FullScreen()); }

// The picture as it is shown, for worksheets and slides; the window itself
// is not touched.
void TFormZahyou::MenuCopyPictureClick(TComponent* /*Sender*/) {
  CopyPictureToClipboard(Plane->Picture(), platform_texts::kPictureCopyRefused);
}

void TFormZahyou::MenuSavePictureClick(TComponent* /*Sender*/) {
  SavePictureAs(*this, Plane->Picture(), platform_texts::PictureSave());
}

void TFormZahyou::MenuSaveAnimationClick(TComponent* /*Sender*/) { saving_->Save(); }

void TFormZahyou::MenuTraceClick(TComponent* /*Sender*/) {
  if (trace_->On()) {
    trace_->End();
    return;
  }
  // The trace follows a still picture: the animation stops as Stop stops it,
  // and what Stop promises is said before the trace's first point.
  std::string stopped;
  if (Timer->Enabled()) {
    StopAnimation();
    stopped = Plane->AccessibleDescription();
  }
  trace_->Start(stopped);
}

bool TFormZahyou::PlaneKeyDown(TComponent* /*Sender*/, const TKeyPress& key) {
  return trace_->KeyDown(key);
}

void TFormZahyou::MenuValuesClick(TComponent* /*Sender*/) { values_->Toggle(); }

void TFormZahyou::MenuCopyLinkClick(TComponent* /*Sender*/) { link_->Copy(); }

void TFormZahyou::MenuShowQrCodeClick(TComponent* /*Sender*/) { link_->ShowQrCode(); }
