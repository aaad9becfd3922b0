#include "window/form_zahyou.h"

#include "plane/zahyoukei2.h"
#include "platform/components/application.h"
#include "platform/components/form_builder.h"
#include "window/form_zahyou_layout.h"
#include "window/platform_texts.h"

TFormZahyou::TFormZahyou() {
  SetClosedNotice(platform_texts::kClosedNotice);
  BuildForm(*this, FormZahyouLayout());
  DoCreate();
}

void TFormZahyou::FormCreate(TComponent* /*Sender*/) {
  CreatePlane();
  // The graph the window was opened with, once it is on the screen.
  PrepareStartLink();
}

void TFormZahyou::CreatePlane() {
  Plane = new TZahyoukei2(this);
  Plane->SetName("Plane");
  Plane->SetBounds(Plane->Left(), Plane->Top(), ClientWidth(), ClientHeight());
  // Created last, it takes the space the two bars leave between them.
  Plane->SetAlign(TAlign::alClient);
  Plane->SetOrigin(Plane->Width() / 2, Plane->Height() / 2, 50);
  // The first drawing also makes the bitmap, at the plane's present size.
  Plane->DrawGrid();
  Plane->SetAccessibleName("座標平面");
  DescribePlane();
  NamePanels();
  Plane->SetPopupMenu(PopupMenuPlane);
  // The audio trace: Alt+T wherever the focus is, and the plane's keys.
  Plane->SetAccessKey('T');
  Plane->OnAccessKey = [this](TComponent* sender) { MenuTraceClick(sender); };
  Plane->OnKeyDown = [this](TComponent* sender, const TKeyPress& key) {
    return PlaneKeyDown(sender, key);
  };
  MenuTrace->SetChecked(false);
  // Last in the tab order: the keyboard reaches the plane's menu (the menu
  // key, Shift+F10) there, and the order before it stays as laid out.
  AppendToTabOrder(Plane);
  ShowStartTexts();
  // Only where files can be saved from the program.
  MenuSaveAnimation->SetVisible(TApplication::Capabilities().SaveFiles);
  MenuFullScreen->SetVisible(TApplication::Capabilities().FullScreen);
  MenuFullScreen->SetChecked(false);
}

void TFormZahyou::ButtonCloseClick(TComponent* /*Sender*/) { Close(); }
