#pragma once

#include "platform/components/button.h"
#include "platform/components/component.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/label.h"
#include "platform/components/menu_item.h"
#include "platform/components/panel.h"
#include "platform/components/popup_menu.h"
#include "platform/components/timer.h"

class TZahyoukei2;

// The main window: the title bar of function panels, the coordinate plane
// and the button bar. Its controls come from FormZahyouLayout(), which also
// fills the fields below and binds the handlers; the plane is made by
// FormCreate. The controls are owned by their parents.
class TFormZahyou : public TForm {
 public:
  TFormZahyou();

  TPanel* PanelMain = nullptr;
  TButton* ButtonJikkou = nullptr;
  TButton* ButtonClose = nullptr;
  TButton* ButtonStop = nullptr;
  TTimer* Timer = nullptr;
  TPanel* PanelTitle = nullptr;
  TPanel* PanelFX = nullptr;
  TPanel* PanelGX = nullptr;
  TEdit* EditAF = nullptr;
  TEdit* EditBF = nullptr;
  TEdit* EditCF = nullptr;
  TLabel* LabelFX2 = nullptr;
  TPanel* PanelHX = nullptr;
  TLabel* LabelHXLine = nullptr;
  TPopupMenu* PopupMenuPlane = nullptr;
  TMenuItem* MenuCopyPicture = nullptr;
  TMenuItem* MenuSavePicture = nullptr;
  TMenuItem* MenuSaveAnimation = nullptr;

  void FormCreate(TComponent* Sender);
  void ButtonCloseClick(TComponent* Sender);
  void ButtonJikkouClick(TComponent* Sender);
  void EditAFDblClick(TComponent* Sender);
  void TimerTimer(TComponent* Sender);
  void ButtonStopClick(TComponent* Sender);
  void PanelFXClick(TComponent* Sender);
  // The plane's context menu (form_zahyou_export.cpp and
  // form_zahyou_animation_export.cpp).
  void MenuCopyPictureClick(TComponent* Sender);
  void MenuSavePictureClick(TComponent* Sender);
  void MenuSaveAnimationClick(TComponent* Sender);

  void ReadCoefficients();
  void ShowCoefficients();
  void CreatePlane();

 private:
  // Accessible texts that follow the state (form_zahyou_accessibility.cpp):
  // a hidden curve's panel says so, and the plane tells which curves it
  // shows, none until curvesDrawn.
  void NamePanels();
  void DescribePlane(bool curvesDrawn);

  TZahyoukei2* Plane = nullptr;
};
