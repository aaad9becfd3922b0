#include "window/form_zahyou.h"

#include <array>

#include "plane/zahyoukei2.h"
#include "platform/components/application.h"
#include "platform/components/form_builder.h"
#include "window/animation_saving.h"
#include "window/audio_trace.h"
#include "window/form_zahyou_layout.h"
#include "window/link_sharing.h"
#include "window/plane_words.h"
#include "window/plane_zoom.h"
#include "window/platform_texts.h"
#include "window/values_panel.h"

TFormZahyou::TFormZahyou() {
  SetClosedNotice(platform_texts::kClosedNotice);
  BuildForm(*this, FormZahyouLayout());
  DoCreate();
}

TFormZahyou::~TFormZahyou() = default;

void TFormZahyou::FormCreate(TComponent* /*Sender*/) {
  CreatePlane();
  // The graph the window was opened with, once it is on the screen.
  link_->Prepare();
}

void TFormZahyou::CreatePlane() {
  Plane = new TZahyoukei2(this);
  Plane->SetName("Plane");
  Plane->SetBounds(Plane->Left(), Plane->Top(), ClientWidth(), ClientHeight());
  // Created last, it takes the space the two bars leave between them.
  Plane->SetAlign(TAlign::alClient);
  Plane->SetOrigin(Plane->Width() / 2, Plane->Height() / 2, TZahyoukei2::kDesignScale);
  // The first drawing also makes the bitmap, at the plane's present size.
  Plane->DrawGrid();
  Plane->SetAccessibleName("座標平面");

  zoom_ = std::make_unique<TPlaneZoom>(*Plane);
  words_ = std::make_unique<TPlaneWords>(*Plane, std::array<TPanel*, 3>{PanelFX, PanelGX, PanelHX});
  Plane->SetPopupMenu(PopupMenuPlane);
  trace_ = std::make_unique<TAudioTrace>(
      *Plane, *MenuTrace,
      std::vector<TControl*>{ButtonJikkou, ButtonClose, ButtonStop, EditAF, EditBF, EditCF, Plane},
      [this] { words_->Speak(); });
  TGraphOpener& opener = *this;
  link_ = std::make_unique<TLinkSharing>(*this, *Plane, opener, *MenuCopyLink, *MenuShowQrCode);
  saving_ = std::make_unique<TAnimationSaving>(*this, *Plane,
                                               std::array<const TEdit*, 3>{EditAF, EditBF, EditCF});
  values_ = std::make_unique<TValuesPanel>(*this, *Plane, *MenuValues);

  // The audio trace: Alt+T wherever the focus is, and the plane's keys.
  Plane->SetAccessKey('T');
  Plane->OnAccessKey = [this](TComponent* sender) { MenuTraceClick(sender); };
  Plane->OnKeyDown = [this](TComponent* sender, const TKeyPress& key) {
    return PlaneKeyDown(sender, key);
  };
  // Last in the tab order: the keyboard reaches the plane's menu (the menu
  // key, Shift+F10) there, and the order before it stays as laid out.
  AppendToTabOrder(Plane);
  ShowStartTexts();
  for (TEdit* edit : {EditAF, EditBF, EditCF})
    edit->OnChange = [this](TComponent* sender) { EditAFChange(sender); };
  // Only where files can be saved from the program.
  MenuSaveAnimation->SetVisible(TApplication::Capabilities().SaveFiles);
  MenuFullScreen->SetVisible(TApplication::Capabilities().FullScreen);
  MenuFullScreen->SetChecked(false);
}

void TFormZahyou::ButtonCloseClick(TComponent* /*Sender*/) { Close(); }

void TFormZahyou::Tell(TPlaneChange change) {
  const TPlaneNews news{change, shown_, shownComplete_, Timer->Enabled()};
  for (TPlaneListener* listener : std::array<TPlaneListener*, 5>{
           zoom_.get(), words_.get(), trace_.get(), link_.get(), values_.get()})
    listener->PlaneChanged(news);
}

void TFormZahyou::Repaint(TPlaneChange change) {
  shown_ = Plane->Graph();
  shownComplete_ = false;
  try {
    Plane->Redraw(*shown_);
  } catch (...) {
    Tell(change);
    throw;
  }
  shownComplete_ = true;
  Tell(change);
}
