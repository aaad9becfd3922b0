#include "window/form_zahyou.h"

#include <stdexcept>
#include <utility>

#include "plane/zahyoukei2.h"
#include "platform/common/form_builder.h"
#include "window/form_zahyou_layout.h"

namespace {

template <class Control>
void Bind(const TForm& form, Control*& field, const char* name) {
  field = dynamic_cast<Control*>(form.FindComponent(name));
  if (field == nullptr) throw std::logic_error(std::string("layout has no ") + name);
}

}  // namespace

TFormZahyou::TFormZahyou() {
  BuildForm(*this, FormZahyouLayout(),
            [this](const std::string& name) { return HandlerNamed(name); });
  Bind(*this, PanelMain, "PanelMain");
  Bind(*this, ButtonJikkou, "ButtonJikkou");
  Bind(*this, ButtonClose, "ButtonClose");
  Bind(*this, ButtonStop, "ButtonStop");
  Bind(*this, Timer, "Timer");
  Bind(*this, PanelTitle, "PanelTitle");
  Bind(*this, PanelFX, "PanelFX");
  Bind(*this, PanelGX, "PanelGX");
  Bind(*this, EditAF, "EditAF");
  Bind(*this, EditBF, "EditBF");
  Bind(*this, EditCF, "EditCF");
  Bind(*this, LabelFX2, "LabelFX2");
  Bind(*this, PanelHX, "PanelHX");
  Bind(*this, LabelHXLine, "LabelHXLine");
  Bind(*this, PopupMenuPlane, "PopupMenuPlane");
  Bind(*this, MenuCopyPicture, "MenuCopyPicture");
  Bind(*this, MenuSavePicture, "MenuSavePicture");
  Bind(*this, MenuSaveAnimation, "MenuSaveAnimation");
  DoCreate();
}

TNotifyEvent TFormZahyou::HandlerNamed(const std::string& name) {
  using Method = void (TFormZahyou::*)(TComponent*);
  static const std::pair<const char*, Method> kHandlers[] = {
      {"FormCreate", &TFormZahyou::FormCreate},
      {"ButtonCloseClick", &TFormZahyou::ButtonCloseClick},
      {"ButtonJikkouClick", &TFormZahyou::ButtonJikkouClick},
      {"EditAFDblClick", &TFormZahyou::EditAFDblClick},
      {"TimerTimer", &TFormZahyou::TimerTimer},
      {"ButtonStopClick", &TFormZahyou::ButtonStopClick},
      {"PanelFXClick", &TFormZahyou::PanelFXClick},
      {"MenuCopyPictureClick", &TFormZahyou::MenuCopyPictureClick},
      {"MenuSavePictureClick", &TFormZahyou::MenuSavePictureClick},
      {"MenuSaveAnimationClick", &TFormZahyou::MenuSaveAnimationClick},
  };
  for (const auto& handler : kHandlers) {
    const Method method = handler.second;
    if (name == handler.first)
      return [this, method](TComponent* sender) { (this->*method)(sender); };
  }
  throw std::logic_error("no handler " + name);
}

void TFormZahyou::FormCreate(TComponent* /*Sender*/) { CreatePlane(); }

void TFormZahyou::CreatePlane() {
  Plane = new TZahyoukei2(this);
  Plane->SetName("Plane");
  Plane->SetBounds(Plane->Left(), Plane->Top(), ClientWidth(), ClientHeight());
  // Created last, it takes the space the two bars leave between them.
  Plane->SetAlign(TAlign::alClient);
  Plane->SetOrigin(Plane->Width() / 2, Plane->Height() / 2, 50);
  // The first drawing also makes the bitmap, at the plane's present size.
  Plane->DrawGrid();
  DescribePlane(/*curvesDrawn=*/false);
  Plane->SetPopupMenu(PopupMenuPlane);
  MenuSaveAnimation->SetVisible(CanSaveAnimation());
}

void TFormZahyou::ButtonCloseClick(TComponent* /*Sender*/) { Close(); }
